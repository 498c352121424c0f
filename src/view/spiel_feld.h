#pragma once
// The map view: one window at a time behind `spiel_feld`, created when a game or the editor starts and
// deleted when it ends. It owns the view's state (scroll position, zoom, tool, field under the cursor,
// drag start, building modes), the lists the drawing parts keep, the eight edge zones and the control
// panel, and while the game runs the city list, the building list and the vehicles.
//
// It never redraws on its own: whoever changes what the map shows marks the changed fields
// (Feld::feldchange) and the layers (Spieldaten::landschaft_neu, objekte_neu) and calls
// ansicht_aktualisieren, which redraws the marked layers into their buffers, composes them in the back
// buffer and copies that to the window. Painting only shows the back buffer again.
//
// Files: spiel_feld.cpp (life cycle, painting), ansicht_geometrie.cpp (bars, scroll ranges, zoom),
// trefferprobe.cpp (field under the cursor, marks, previews), ansicht_aktualisieren.cpp (update and
// composition), landschaft_zeichnen.cpp (terrain layer), objekte_zeichnen.cpp and objektmaler.h
// (object layer), schilder.* (plates), uebersicht.cpp (overview), anzeige.cpp (display switches,
// screenshot), umrisse.cpp and umriss.h (outlines, stereo pan), animationen.cpp (tile animations,
// palette), feld_durchlauf.* (the field sweep), zeichenknoten.* (draw nodes), ansicht_level.* (its part
// of saving and reading a level), ansicht_skript.cpp (the harness's view and map commands and its dump).
#include <array>
#include <cstdint>
#include <memory>

#include "controls/kartenansicht_dienste.h"
#include "gfx/animationsarten.h"
#include "platform/core/canvas.h"
#include "platform/core/geometry.h"
#include "platform/core/window.h"
#include "state/sichtbarkeit.h"
#include "state/werkzeug_tabellen.h"
#include "view/feld_animation.h"
#include "view/feld_durchlauf.h"
#include "view/umriss.h"
#include "view/zeichenknoten.h"

class Gebaude_liste;
class HAUPTDIALOG;
class Randscroll_fenster;
class Stadt_liste;
class DEBUG_FENSTER;
class Fahrzeug;
struct Bildrechteck;
struct Fahrzeugsprite;

class SPIEL_FELD : public platform::Window, public Sicht_geometrie {
public:
    // Makes and publishes the city list and the building list; nothing of the window yet.
    SPIEL_FELD();
    // Ends the outlines, animations and vehicles, the edge zones, the city list, the control panel and
    // the building list, in this order, then the window. Clears every global pointer to what it ends.
    ~SPIEL_FELD() override;

    // --- life cycle and painting ---
    // The window at x 162 over the rest of the screen, the view's start values (rotation 0, zoom 1,
    // the pointer tool, scroll (0, -12)), terrain and object buffers black. The main window passes itself.
    bool erzeugen(platform::Window& eltern);
    // The control panel (published as `hauptdialog`), the eight edge zones, the panel's window.
    int OnCreate() override;
    // Shows the back buffer; never redraws a layer.
    void OnPaint() override;
    // Copies a rectangle of the back buffer to the window: left and top raised to 1, right and bottom
    // kept two pixels inside the view, the adjusted edges written back; one pixel of margin is copied
    // around it. The control panel calls it after drawing over the map.
    void rechteck_ausgeben(platform::Rect& rechteck);
    // Called after every change of zoom or rotation; does nothing.
    void zoom_geaendert() {}
    // Nothing routes a message here.
    int on_benutzer_nachricht(uint32_t /*w*/, int32_t /*l*/) { return 0; }

    // --- geometry (ansicht_geometrie.cpp) ---
    // A bar's two bounds, in any order; the position is not clamped again.
    void hbereich_setzen(double erste, double zweite);
    void vbereich_setzen(double erste, double zweite);
    // The bar's position, clamped into its range.
    void hposition_setzen(double p);
    void vposition_setzen(double p);
    double hposition() const { return hbalken_pos; }
    double vposition() const { return vbalken_pos; }
    // Both ranges for the rotation, zoom and screen width; the scroll position clamped into them.
    // Whoever writes scroll_h, scroll_v, zoom or the rotation calls it before the next update.
    void scrollbereich_setzen();
    // The overview: its start position, every buffer black, then drawn and shown.
    void ansicht_1_16();
    // The overview at the scroll position as it is (a read level's): clamped, drawn and shown.
    void uebersicht_zeigen();
    // After a jump of the view (scroll_h, scroll_v, zoom or the rotation written directly): the ranges
    // set, every buffer stale, everything redrawn and shown.
    void nach_sprung();
    // Zoom 1, 2, 4 with everything redrawn at the same position. No code calls them.
    void ansicht_1_1() { zoom_wechseln(1); }
    void ansicht_1_2() { zoom_wechseln(2); }
    void ansicht_1_4() { zoom_wechseln(4); }

    // --- hit test (trefferprobe.cpp) ---
    // The field under client pixel (x, y) for rotation 0..3 (callers choose by Spieldaten::drehung):
    // feld_x, feld_y, then on a new field its marks, the tool's preview and a view update. flags are the
    // mouse message's MK_ bits.
    void maus_feld_0(uint32_t flags, int x, int y) { maus_feld(0, flags, x, y); }
    void maus_feld_1(uint32_t flags, int x, int y) { maus_feld(1, flags, x, y); }
    void maus_feld_2(uint32_t flags, int x, int y) { maus_feld(2, flags, x, y); }
    void maus_feld_3(uint32_t flags, int x, int y) { maus_feld(3, flags, x, y); }

    // --- update (ansicht_aktualisieren.cpp) ---
    // Redraws the marked layers, composes the back buffer, copies it to the window, clears the marks.
    // After a scroll step (nur_fahrzeuge) only the vehicles and outlines are recomposed.
    void ansicht_aktualisieren();
    // Clears the map and redraws the empty view; before a level is read.
    void komplett_neu_zeichnen();

    // --- layers ---
    // The terrain layer: every field whose redraw bit is set, into the terrain buffer
    // (landschaft_zeichnen.cpp).
    void landschaft_zeichnen();
    // The object layer: buildings, houses, trees, portals and bridges of the whole view into the
    // cleared object and bridge buffers, then the plates (objekte_zeichnen.cpp, schilder.cpp).
    void objekte_zeichnen();
    // The vehicle pass (fahrzeuge_zeichnen.cpp): the moved vehicles, wagons and tile animations redrawn
    // in their rectangles of the back buffer; with ausgeben 1 each rectangle is copied to the window.
    void fahrzeuge_zeichnen(int ausgeben);
    // A vehicle's wagons into the pass's nodes (only a train's get one); each keeps its rectangle.
    void waggons_eintragen(Fahrzeug& fahrzeug);

    // --- mouse and map tools (maus.cpp, werkzeuge.cpp, werkzeug_tabellen.*) ---
    // At most one move per 250 ms reaches the hit test and the tool's preview; tools that act only on
    // clicks (pointer, info, back from the overview, the panel's pages) see none.
    void OnMouseMove(uint32_t flags, platform::Point punkt) override;
    // The active tool's press, release and right click. A drag lasts from a press that sets the drag
    // start to the next release, which always ends it.
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void OnLButtonUp(uint32_t flags, platform::Point punkt) override;
    void OnRButtonDown(uint32_t flags, platform::Point punkt) override;
    // The tool's cursor; the arrow for tools without one and for the pointer in the editor.
    bool OnSetCursor(platform::WindowId unter_cursor, uint32_t maus_nachricht) override;
    // A mouse move reached another window: the marks of the tool's preview go if the mouse was here.
    void maus_verlassen();
    // The demolish tool's release: everything that may go in the rectangle between the drag start and
    // the field under the cursor, at most 10 x 10 fields (abriss_rechteck.cpp).
    void abriss_rechteck();

    // --- scrolling (scrollen.cpp, streifen_zeichnen.cpp) ---
    // The edge zones' steps: the position moves by whole steps, the four buffers are shifted and the
    // exposed band drawn; the sender's following update shows it. The overview is redrawn instead.
    void OnVScroll(uint32_t code, uint32_t anzahl) override;
    void OnHScroll(uint32_t code, uint32_t anzahl) override;
    // The band (streifen_*) of the terrain, bridge and object buffers for the new position, in one
    // sweep, every piece clipped to the band; redraw bits and layer flags are left as they are.
    void streifen_zeichnen();

    // --- overview and display switches (uebersicht.cpp, anzeige.cpp) ---
    // The whole overview into the back buffer, filtered by the panel's legend; the caller shows it.
    void uebersicht_zeichnen();
    // Each flips its switch in the game state, reloads what it needs and redraws.
    void gitternetz_umschalten();
    void baeume_umschalten();
    void stadtgebaeude_umschalten();
    void stadtnamen_umschalten();
    void gebaeudenamen_umschalten();
    void produktion_umschalten();
    // 3 x 2 view-sized tiles of the map around the scroll position as "shot.bmp" in the save folder.
    // Nothing calls it.
    void bildschirmfoto();

    // --- outlines of the marked fields (umrisse.cpp) ---
    void umrisse_loeschen();
    void umriss_anhaengen(int x1, int x2, int y1, int y2, int gruppe, int hang, int a, int b, int art);
    // Rebuilt from the fields' marks; drawn at once while no vehicle exists, else by the vehicle pass.
    void umrisse_aufbauen();
    // Onto the window: arrows, corner squares and brush outlines at once, then the field outlines
    // yellow, white, red; at most 1,000 of one colour.
    void umrisse_zeichnen();
    // Stereo pan of a sound at the field: 0 on the view's middle column, negative to its left.
    int stereo_balance(int x, int y) const;

    // --- tile animations and palette (animationen.cpp) ---
    // A record for field (x, y) of kind art at the front of the list (one-shot kinds at rest).
    void animation_neu(int x, int y, int art);
    // Removes the record nearest the front for the field; nothing without one.
    void animation_entfernen(int x, int y);
    void animationen_loeschen();
    // One step of every record; every 144th step the random start of the one-shot kinds.
    void animationen_weiter();
    void animation_zufall();
    bool animationen_vorhanden() const { return animationen != nullptr; }
    // The water colours 238..241 turned one phase on. Nothing calls it.
    void wasser_animieren();
    // Another window changed the shown palette: the view takes the terrain sheet's palette back.
    void OnPaletteChanged(platform::WindowId geaendert_von) override;
    // The main window opened or closed a full-screen page over the map; nothing to do.
    void bildschirm_geoeffnet() {}
    void bildschirm_geschlossen() {}

    // The four view buffers (Spieldaten::sicht_puffer): terrain, back buffer, bridges, objects.
    static constexpr int puffer_gelaende = 0;
    static constexpr int puffer_hinten = 1;
    static constexpr int puffer_bruecken = 2;
    static constexpr int puffer_objekte = 3;

    // --- members in declaration order (scroll_h, scroll_v, zoom, basis, spalten, zeilen come from
    // Sicht_geometrie) ---
    Umriss* umrisse = nullptr;  // outline list, kept by the outline drawing
    int32_t klick_y = 0, klick_x = 0;
    Feld_animation* animationen = nullptr;
    std::array<Animations_art, animationsart_anzahl> animationsarten{};
    double hbalken_pos = 0.0, hbalken_min = 0.0, hbalken_max = 0.0;
    double vbalken_pos = 0.0, vbalken_min = 0.0, vbalken_max = 0.0;
    int32_t maus_bewegt = 1;
    std::array<platform::Point, 15'000> umriss_punkte{};
    std::array<int32_t, 1'000> umriss_anzahl{};
    std::array<std::array<int32_t, 3>, 15> umriss_ecken{};
    int32_t brueckenmodus = 0;
    int32_t bahnsteigmodus = 0;
    int32_t nur_fahrzeuge = 0;
    Zeichenliste zeichenknoten;
    int32_t tunnelmodus = 0;
    int32_t animationstakt = 0;  // animation steps since the last random start
    int32_t wasserphase = 0;
    int32_t baumzeile = 0;       // source y of the tree row
    double v_grenze = 0.0;
    double h_grenze = 0.0;
    DEBUG_FENSTER* debug_fenster = nullptr;  // the debug window has no caller: always null
    int32_t zug_start_x = -1;  // field where a drag began, -1 none
    int32_t zug_start_y = -1;
    int32_t feld_x = -1;  // field under the cursor
    int32_t feld_y = -1;
    int32_t letztes_feld_x = -1;  // field of the last hit test that did work
    int32_t letztes_feld_y = -1;
    int32_t werkzeug = WERKZEUG_ZEIGER;
    // USCROLLBAR, DSCROLLBAR, LSCROLLBAR, RSCROLLBAR, URSCROLLBAR, DRSCROLLBAR, ULSCROLLBAR, DLSCROLLBAR.
    std::array<std::unique_ptr<Randscroll_fenster>, 8> scrollleisten;
    // The band a scroll step exposed, and the clip rectangle of the band renderer.
    int32_t streifen_links = 0, streifen_oben = 0, streifen_rechts = 0, streifen_unten = 0;
    platform::Rect zeichenfenster{};

    // The sweep over the fields the view shows now.
    Felddurchlauf durchlauf() const;
    // Fills the buffers black over the view size.
    static void puffer_schwaerzen(std::initializer_list<int> puffer);
    // The pointer tool's click on the building of field (feld_x, feld_y), no vehicle hit: a station of
    // the player opens its vehicle shop, a production building its page.
    void stationsklick(const Feld& f);

private:
    // What the sound manager and the edge zones ask of the view.
    class Dienste final : public Kartenansicht_dienste {
    public:
        explicit Dienste(SPIEL_FELD& ansicht) : ansicht_(ansicht) {}
        int zoom() const override { return ansicht_.zoom; }
        int stereo_balance(int x, int y) const override { return ansicht_.stereo_balance(x, y); }
        void ansicht_aktualisieren() override { ansicht_.ansicht_aktualisieren(); }

    private:
        SPIEL_FELD& ansicht_;
    };

    void zoom_wechseln(int z);
    void maus_feld(int drehung, uint32_t flags, int x, int y);
    void markieren_und_vorschau(uint32_t flags);
    void gebaeude_vorschau();
    // The hit test of the current rotation.
    void treffer(uint32_t flags, int x, int y) { maus_feld(spieldaten_drehung(), flags, x, y); }
    static int spieldaten_drehung();
    // The cursor's position in the view's client area.
    platform::Point cursor_im_fenster() const;
    // The tools' parts (werkzeuge.cpp).
    Feld* feld_unter_cursor() const;  // null when none or off the map
    bool zug_in_der_ansicht() const;  // a drag begun on a field of the map
    void zug_beenden();
    void klick_merken();              // klick_x, klick_y := the cursor's position
    void an_hauptfenster(uint32_t code, bool posten) const;
    void an_panel(uint32_t code) const;
    void info_klick(uint32_t flags, platform::Point punkt);
    void zeiger_klick(uint32_t flags, platform::Point punkt);
    void heben_senken(bool senken);
    void weg_druecken(uint32_t flags, platform::Point punkt);
    void weg_loslassen();
    void gebaeude_klick(uint32_t flags, platform::Point punkt);
    void zurueck_klick(uint32_t flags, platform::Point punkt);
    void abriss_loslassen(uint32_t flags, platform::Point punkt);
    void loslassen_abschliessen();
    // Scroll steps (scrollen.cpp).
    void scrollen(bool senkrecht, uint32_t code, uint32_t anzahl);
    void verschieben(int richtung, int d);
    void schritt_abschliessen();
    void rechteck_kopieren(platform::Canvas& ziel, platform::Rect& rechteck) const;
    // The frames of the animations under the objects into the terrain buffer, clipped (rotation 0).
    void rotation0_animationen(const Felddurchlauf& lauf, platform::Rect clip);
    // The vehicle pass's parts: a moved picture's node, the animation nodes, the six drawing phases.
    bool bild_eintragen(Bildrechteck& alt, const Fahrzeugsprite& neu, int zeichnen, int vordergrund, bool knoten);
    void animationen_eintragen(const Felddurchlauf& lauf);
    void knoten_zeichnen();
    void schild_umschalten(int32_t& schalter);

    Umriss* umrisse_ende_ = nullptr;
    Dienste dienste_{*this};
    std::unique_ptr<HAUPTDIALOG> panel_;
    std::unique_ptr<Stadt_liste> stadt_liste_;
    std::unique_ptr<Gebaude_liste> gebaude_liste_;
};

// Null while neither a game nor the editor runs.
extern SPIEL_FELD* spiel_feld;

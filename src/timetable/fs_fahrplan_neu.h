#pragma once
// The timetable page of one of the player's vehicles: a minimap of the network the vehicle can reach,
// on which the stations of up to six stops are picked, and a panel with the stops' names, their
// waiting checkboxes and load slots. While the page is open the vehicle stands still; the stops are
// edited in Spieldaten::fahrplan_halte and written back by OK only. From here the vehicle is scrapped
// or sent to its shop for a new model. The main window creates the page on UM_FAHRPLAN_OEFFNEN and
// deletes it on the UM_FAHRPLAN_SCHLIESSEN the page sends.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "frontend/fenster_muster.h"
#include "platform/core/canvas.h"
#include "platform/core/geometry.h"

class Fahrzeug;
class Gebaude_basis;
class POPUP_PRODUKTE;

// A pick rectangle of the minimap: the marker's pixels (both bounds inclusive) and the station's
// building number.
struct Auswahl_rechteck {
    int32_t links = -1;
    int32_t oben = -1;
    int32_t rechts = -1;
    int32_t unten = -1;
    int32_t gebaeude = -1;
};

class FS_FAHRPLAN_NEU : public Vollbild_seite {
public:
    static constexpr int modus_lkw = 19;
    static constexpr int modus_zug = 20;
    static constexpr int modus_schiff = 21;
    static constexpr int modus_flugzeug = 22;
    static constexpr int seiten_halte = 6;
    static constexpr int picker_offen = 10;  // gewaehlter_halt while the picker serves a load slot
    static constexpr int karte_seite = 512;
    static constexpr int fenster_seite = 256;
    static constexpr platform::Point karte_pos{20, 86};
    static constexpr platform::Point tafel_pos{336, 7};
    static constexpr int tafel_breite = 296;
    static constexpr int tafel_hoehe = 452;
    static constexpr size_t auswahl_plaetze = 1024;

    FS_FAHRPLAN_NEU();
    // Gives the vehicle its run flag back when it is still listed, then the picker and the surfaces go.
    ~FS_FAHRPLAN_NEU() override;

    // Opens the page for the vehicle over `eltern` (the main window).
    void fahrzeug_setzen(platform::Window& eltern, Fahrzeug* v);

    int OnCreate() override;
    void OnPaint() override;
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void OnMouseMove(uint32_t flags, platform::Point punkt) override;
    void on_command(uint32_t id) override;
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override;

    // --- minimap window, label (fs_fahrplan_neu.cpp) ---
    void on_hoch();
    void on_runter();
    void on_links();
    void on_rechts();
    void karte_ausgeben();
    void karte_hover(int px, int py);
    // Points (px, py) are page points (window point minus the page origin).
    // The pick entry under page point (px, py); -1 when none.
    int station_suchen(int px, int py) const;
    void stationsname_zeigen(int eintrag);
    void seite_zeichnen();

    // --- panel (fahrplan_tafel.cpp) ---
    void tafel_zeichnen();  // the variant of the modus
    void tafel_zeichnen_lkw();
    void tafel_zeichnen_zug();
    void tafel_zeichnen_schiff();
    void tafel_zeichnen_flugzeug();
    void haltenamen_zeichnen();
    void ladezeile_zeichnen();
    void ladezeile_zeichnen_lkw();
    void ladezeile_zeichnen_schiff();
    void ladeplatz_markieren();
    void haken_umschalten(int zeile);
    void karte_klick(int px, int py);
    void produkte_fuellen();
    int32_t on_produkt_gewaehlt();
    // The name, checkbox and slot rows under page point (px, py).
    void tafel_klick(int px, int py);

    // --- reach (fahrplan_erreichbar.cpp) ---
    // The fill of opening: start field and way kind from the vehicle; aircraft and hidden vehicles none.
    void erreichbar_starten();
    void erreichbar_berechnen(int x, int y, int k);
    int gebaeude_erreichbar(int nummer, int art) const;
    bool erreicht(int x, int y) const;

    // --- minimap (fahrplan_karte.cpp) ---
    void karte_aufbauen();
    void netz_zeichnen_lkw();
    void netz_zeichnen_zug();
    void netz_zeichnen_schiff();
    void netz_zeichnen_flugzeug();
    void auswahl_aktualisieren();
    void auswahl_lkw();
    void auswahl_zug();
    void auswahl_schiff();
    void auswahl_flugzeug();
    // Minimap colours a hover or click reacts to: stop marker, selectable station, stop number.
    static bool karte_hotspot(uint8_t farbe);

    // --- commands (fahrplan_befehle.cpp) ---
    void on_ok();
    void on_abbruch();
    void on_knoten_loeschen();
    void on_neues_fahrzeug();
    void on_verschrotten();

    // Whether the edited vehicle is still in the vehicle list.
    bool fahrzeug_gelistet() const;
    // A working stop is used (the x of its first field is not 255).
    static bool halt_benutzt(int halt);

    int32_t auf_folgende = 0;
    Fahrzeug* fahrzeug = nullptr;
    std::unique_ptr<POPUP_PRODUKTE> produkte;
    int32_t modus = 0;
    int32_t letzter_ladeplatz = 0;
    int32_t halteanzahl = 0;
    int32_t auswahl_letzter = -1;
    int32_t gewaehlter_halt = 0;
    int32_t klick_platz = -1, klick_zeile = -1;
    int32_t markierte_zeile = -1, markierter_platz = -1;
    int32_t vorige_zeile = -1, voriger_platz = -1;
    int8_t karte_schritt_y = 0, karte_schritt_x = 0;
    int32_t aktiv_vorher = 0;
    int32_t schild_links = 0, schild_oben = 0, schild_rechts = 0, schild_unten = 0;
    std::array<platform::Rect, seiten_halte> namen_rect{}, lade_rect{}, haken_rect{};
    std::array<int32_t, 10> halt_haken{};
    std::array<int32_t, 10> halt_wert{};
    std::array<uint8_t, 60> ladeplan{};
    Flaeche tafel;
    Flaeche karte;
    Flaeche schild;
    Flaeche fahrzeugbilder;
    std::array<Auswahl_rechteck, auswahl_plaetze> auswahlliste{};
    // The reach marks of this page, field (x, y) at x * 256 + y: the fill writes them, nothing else
    // does, so a rival's search between two clicks changes nothing here.
    std::array<uint8_t, 256 * 256> marken{};

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    // The screen canvas with the page's palette; empty without a window.
    platform::Canvas leinwand() const;
    // A part of `tafel` (panel coordinates) onto the screen.
    void tafel_zeigen(int x, int y, int w, int h) const;
    // Appends a pick entry; false when the table is full.
    bool auswahl_anhaengen(int x, int y, int gebaeude);
    // The label area restored from the minimap.
    void schild_loeschen();
    // Closing shared by OK, cancel and scrap; nothing of the page is touched after it.
    void schliessen();
    void slot_zeichnen(int zeile, int platz, bool rahmen);
    void ladezeile(int zeile, int plaetze, bool sperren);
    void tafel_variante(int plaetze, bool sperren);
    // The vehicle's picture, model name, number and running costs at the panel's top.
    void fahrzeugangaben();
    void halt_zeichnen(int zeile);
    void dump_anmelden();
    // The minimap's station passes: each station of the modus' kind at its origin, its marker place
    // and whether it counts as reached (with the entrance test of the set-up).
    struct Station {
        Gebaude_basis* b;
        int nummer;
        platform::Point p;
        bool erreichbar;
    };
    struct Netzregeln {
        bool alle_strassen;  // pass A draws every road kind (trucks), else city streets and the own rail
        bool grau;           // pass B runs
    };
    void stationen_durchgehen(const std::function<void(const Station&)>& tun, bool eingang_pruefen) const;
    bool station_erreichbar(int nummer, int code, int x, int y, bool eingang_pruefen) const;
    void netz_zeichnen(const Netzregeln& r);
    void auswahl_durchgang();
    void haltemarken_zeichnen();
    // Opening step 5: a truck bought at the terminal of the remembered timetable starts with it.
    void gedaechtnis_uebernehmen();
    // OK of a truck bought at a terminal: its timetable remembered under the terminal's field.
    void gedaechtnis_schreiben() const;

    platform::WindowId besitzer_;
    bool fuellung_ = false;  // whether the fill ran (else every mark is 0)
};

// The open timetable page; null while none is open. Set and cleared by the main window.
extern FS_FAHRPLAN_NEU* fahrplan_fenster;

#pragma once
// The pattern every full-screen page and every pop-up follows: the page picture "scr_N" and the button
// strip "scb_N", placement on the screen or over the map view, bitmap buttons from a table, the palette
// around each copy, Enter as the default button, and the close message that the owner answers by
// deleting the window. Also the number display rule.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controls/buttons.h"
#include "gfx/flaeche.h"
#include "gfx/grafik_flaeche.h"
#include "platform/core/geometry.h"
#include "platform/core/window.h"

// One bitmap button: command id, place on the page picture, size, and the strip x of its images
// (up image at strip y `v`, down image below it at the window's down-image row unless `v_unten` says).
struct Knopf {
    uint32_t befehl = 0;
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
    int u = 0;
    int v = 0;
    int v_unten = -1;
};

// Shared by pages and pop-ups: the pictures, the buttons, Enter, the report to the owner.
class Fenster_muster : public platform::Window {
public:
    // The buttons go, the pictures are freed, the window is destroyed.
    ~Fenster_muster() override;

    Flaeche seite;  // the page picture; everything the window shows is drawn into it

    // Enter presses the default button (shown down, then its command as if clicked); other keys nothing.
    void OnChar(uint32_t zeichen) override;

    BUTTONS* knopf(uint32_t befehl) const;
    // The buttons drawn again, after a copy of the whole page to the window went over them.
    void knoepfe_zeichnen() const;

protected:
    // The command the Enter key gives; 0 for none.
    virtual uint32_t standardknopf() const { return 0; }

    // Makes the buttons of the table; (x, y) on the page is (versatz + the table's x, y).
    void knoepfe_erzeugen(std::span<const Knopf> knoepfe, platform::Point versatz, int unten_y,
                          const Grafik_flaeche& quelle);
    void knoepfe_erzeugen_flaeche(std::span<const Knopf> knoepfe, int unten_y, const Flaeche& quelle,
                                  const platform::Palette& palette);
    // Sends the close message to the owner. The owner deletes this window inside the send: the caller
    // returns at once and touches nothing of itself afterwards.
    void melden(platform::WindowId besitzer, uint32_t nachricht, uint32_t w, int32_t l);
    // Posts it instead (the quit choice of the start menu).
    void melden_spaeter(platform::WindowId besitzer, uint32_t nachricht, uint32_t w, int32_t l);

private:
    std::vector<std::unique_ptr<BUTTONS>> knoepfe_;
};

class LISTBOX;

// A full-screen page: the page picture (640 x 480 unless the page says otherwise) centred on the screen,
// the rest tiled or black.
class Vollbild_seite : public Fenster_muster {
public:
    enum class Umgebung {
        kachel_beim_oeffnen,  // the background tile, once when the page opens
        kachel_beim_zeichnen,  // the background tile in every paint
        schwarz,              // black in every paint
    };

    Grafik_flaeche knopfleiste;  // the button strip; its palettes are the page's
    int seite_x = 0;
    int seite_y = 0;
    int seite_breite = 640;
    int seite_hoehe = 480;

    // The origin of a page of that size centred on the current screen: (0, 0) for 640 x 480 at 640 x 480.
    static platform::Point seitenursprung(int breite = 640, int hoehe = 480);

    int OnCreate() override;
    void OnPaint() override;

protected:
    // "%s\\scr_N.zbf" and "%s\\scb_N.zbf" and the like, each from its directory row.
    void bilder_laden(int seite_zeile, std::string_view seite_datei, int leiste_zeile, std::string_view leiste_datei);
    // Places the page, creates the window over the whole screen (owned by `besitzer`; the buttons come
    // with it), treats the surroundings where the page leaves screen uncovered and releases the cursor.
    bool fenster_erzeugen(platform::Window& besitzer, Umgebung umgebung);
    // Blackens the whole screen (before the close message).
    void schwaerzen();
    // A list over `feld` of the page: its background from the page picture there, its bar from the
    // strip's light bar; `waehlbar` lists report a click with `nachricht`.
    std::unique_ptr<LISTBOX> seitenliste(platform::Rect feld, int id, int waehlbar, uint32_t nachricht);

    virtual std::span<const Knopf> knopftabelle() const { return {}; }
    // Row of the down images in the strip.
    virtual int unten_y() const { return 40; }
    // The window's changing contents, drawn into `seite` before each copy.
    virtual void inhalt_zeichnen() {}
    // Whether the page leaves part of the screen uncovered.
    bool umgebung_frei() const;

private:
    Umgebung umgebung_ = Umgebung::kachel_beim_oeffnen;
};

// A pop-up: as large as its picture plus a 1-pixel border, centred over the map view, owned by the
// control panel; it confines the cursor to itself while open.
class Popup_fenster : public Fenster_muster {
public:
    Flaeche knopfleiste;
    int pos_x = 0;
    int pos_y = 0;
    int breite = 0;
    int hoehe = 0;

    // Top-left corner of a picture of breite x hoehe centred over the map view's window rectangle.
    static platform::Point platz(platform::Rect kartenansicht, int breite, int hoehe);

    void OnPaint() override;
    // Shown: the cursor is confined to the window (and put at its centre when the pop-up asks so).
    void OnShowWindow(bool sichtbar) override;

protected:
    void bilder_laden(int zeile, std::string_view seite_datei, std::string_view leiste_datei);
    void bilder_laden(int seite_zeile, std::string_view seite_datei, int leiste_zeile, std::string_view leiste_datei);
    // Creates the window over the map view, hidden when `versteckt`, then the buttons.
    bool fenster_erzeugen(platform::Window& besitzer, platform::Rect kartenansicht, bool versteckt);
    // Releases the cursor (before the close message).
    static void cursor_freigeben();

    virtual std::span<const Knopf> knopftabelle() const { return {}; }
    virtual int unten_y() const { return 40; }
    virtual void inhalt_zeichnen() {}

    // Pop-ups that can open hidden put the cursor at their centre when they are shown.
    bool cursor_zur_mitte = false;
};

// The number display rule: groups of three digits separated by dots, a leading "-" below 0, and the
// kind's ending (money ",-", list prices ".-", counts none) after an optional label. Takes 64 bits so
// that sums past the int32 range (graph bounds) keep their groups and their sign.
enum class Zahlart { anzahl, geld, preis };
std::string zahl_text(int64_t wert, Zahlart art = Zahlart::anzahl, std::string_view beschriftung = {});

/*
 * Draws the board's vote as two bars, against and for, with their numbers. `oeffnen` loads the
 * page and keeps an unchanged copy in `sauber`. `inhalt_zeichnen` restores the page from that
 * copy, then fills the bars from `balken` and writes the two counts. `stimmen` clamps the stored
 * vote first, and OK reports `UM_SPIELZIEL_SCHLIESSEN` with 0.
 */
#include "frontend/popup_spielziel.h"

#include <algorithm>
#include <string>

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "frontend/firmen_popup.h"
#include "gfx/fenster_kopie.h"
#include "state/spieldaten.h"

namespace {

constexpr int ordner_grafik = 0;
constexpr int oben = 70;
constexpr int grundlinie = 270;
constexpr int pixel_je_stimme = 2;
constexpr int balkenbreite = 80;
constexpr uint8_t farbe_gegen = 28;
constexpr uint8_t farbe_fuer = 195;
constexpr platform::Point zahl_gegen{172, 277};
constexpr platform::Point zahl_fuer{264, 277};

constexpr Knopf knoepfe[] = {
    {ID_PROD_OK, 128, 311, 108, 40, 0},
};

}  // namespace

std::span<const Knopf> POPUP_SPIELZIEL::knopftabelle() const { return knoepfe; }
uint32_t POPUP_SPIELZIEL::standardknopf() const { return ID_PROD_OK; }

// Clamps to 0..100; -5 becomes 0 and 140 becomes 100.
int32_t POPUP_SPIELZIEL::stimmen(int32_t v) { return std::clamp(v, 0, 100); }

// Both bars end at the base line, since 70 + 2 * 100 = 270. At v = 30 the bar against starts at
// 130 and is 140 high; the bar for starts at 210 and is 60 high. The two heights always add up to
// 200.
std::array<platform::Rect, 2> POPUP_SPIELZIEL::balken(int32_t v) {
    const int s = stimmen(v);
    return {{
        platform::Rect::from_size(96, oben + pixel_je_stimme * s, balkenbreite, pixel_je_stimme * (100 - s)),
        platform::Rect::from_size(192, grundlinie - pixel_je_stimme * s, balkenbreite, pixel_je_stimme * s),
    }};
}

void POPUP_SPIELZIEL::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t, bool sichtbar) {
    bilder_laden(ordner_grafik, "scr_24.zbf", "scb_24.zbf");
    // The clean copy is made only when the page loaded and the surface could be created; otherwise
    // nothing is drawn over the page later.
    if (seite.existiert() && sauber.erzeugen(spieldaten->gelaende_grafik, breite, hoehe))
        wing_kopieren(sauber.surface(), 0, 0, breite, hoehe, seite.surface(), 0, 0);
    ueber_karte_erzeugen(panel, sichtbar);
    firmen_popup::musik_fortsetzen(false);
}

void POPUP_SPIELZIEL::inhalt_zeichnen() {
    if (!sauber.existiert()) return;
    // From the clean page each time, so a vote that changed while open leaves no old bar behind.
    wing_kopieren(seite.surface(), 0, 0, breite, hoehe, sauber.surface(), 0, 0);
    // The vote is read again on every draw, so the bars follow the current value.
    const int32_t v = stimmen(spieldaten->vorstandsstimmen);
    const auto b = balken(v);
    seite.fuellen(b[0].left, b[0].top, b[0].width(), b[0].height(), farbe_gegen);
    seite.fuellen(b[1].left, b[1].top, b[1].width(), b[1].height(), farbe_fuer);
    // The two numbers always add up to 100; at v = 30 they read 70 and 30.
    firmen_popup::text_links(seite, std::to_string(100 - v), zahl_gegen.x, zahl_gegen.y);
    firmen_popup::text_links(seite, std::to_string(v), zahl_fuer.x, zahl_fuer.y);
}

void POPUP_SPIELZIEL::on_command(uint32_t id) {
    if (id == ID_PROD_OK) on_prod_ok();
}

void POPUP_SPIELZIEL::on_prod_ok() { schliessen_melden(UM_SPIELZIEL_SCHLIESSEN, 0); }

std::vector<std::string> POPUP_SPIELZIEL::skriptzeilen() const {
    const int32_t v = stimmen(spieldaten->vorstandsstimmen);
    const auto b = balken(v);
    // The script line carries each bar's top and height, so the geometry from `balken` can be
    // checked.
    return {"spielziel stimmen " + std::to_string(v) + " gegen " + std::to_string(b[0].top) + " " +
            std::to_string(b[0].height()) + " fuer " + std::to_string(b[1].top) + " " + std::to_string(b[1].height())};
}

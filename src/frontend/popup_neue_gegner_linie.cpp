/*
 * Shows the news of a rival's new line. oeffnen keeps the rival index and loads the page, the
 * portrait sheet and a work surface of the page's size. Each paint rebuilds the work surface from
 * the page and adds the portrait, seven text lines and the price line. It then copies the result
 * to the window, frames the portrait and draws the buttons. OK closes with 1. The other button
 * moves the map to the factory of the line at linien.erster and closes with 0, or falls back to a
 * plain close.
 */
#include "frontend/popup_neue_gegner_linie.h"

#include <algorithm>
#include <cstring>

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "frontend/popup_gegner_info.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "rivals/gegner.h"
#include "screens/laden_angaben.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace {

constexpr int ordner_grafik = 0;
constexpr uint8_t textfarbe = 10;
constexpr platform::Point portraet_ort{16, 58};
constexpr int text_x = 96;
// The rows of the seven lines from texte. preis_y continues the 17-pixel step after the last row:
// 174 + 17 = 191.
constexpr std::array<int, 7> text_y{55, 72, 106, 123, 140, 157, 174};
constexpr int preis_y = 191;

constexpr Knopf knoepfe[] = {
    {ID_LOAD_ABBRUCH, 48, 220, 108, 40, 0},
    {ID_PROD_OK, 208, 220, 108, 40, 108},
};

// Shows the price only once gegnerzahlen marks the rival as kaufbar; before that, a fixed text
// without a figure.
std::string preiszeile(const Gegner& g) {
    const Gegnerzahlen z = gegnerzahlen(g);
    return z.kaufbar ? zahl_text(z.preis, Zahlart::geld, "\x1c" "bernahmepreis: ")
                     : std::string("\x1c" "bernahmepreis: Zur Zeit nicht m\x1eglich");
}

}  // namespace

std::span<const Knopf> POPUP_NEUE_GEGNER_LINIE::knopftabelle() const { return knoepfe; }
uint32_t POPUP_NEUE_GEGNER_LINIE::standardknopf() const { return ID_PROD_OK; }

void POPUP_NEUE_GEGNER_LINIE::oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t, bool sichtbar) {
    gegner = w;
    bilder_laden(ordner_grafik, "scr_46.zbf", "scb_46.zbf");
    portraets.laden(spieldaten->pfad(ordner_grafik, "gegner.zbf"));
    // The work surface needs the page's size, so it is made only when the page has loaded. Without
    // it, OnPaint draws nothing.
    if (seite.existiert()) arbeit.erzeugen(spieldaten->gelaende_grafik, breite, hoehe);
    cursor_zur_mitte = true;
    ueber_karte_erzeugen(panel, sichtbar);
}

const Gegner* POPUP_NEUE_GEGNER_LINIE::rivale() const {
    // An out-of-range index gives null, and the paint and the commands then use no rival.
    if (gegner < 0 || gegner >= gegner_anzahl) return nullptr;
    return spieldaten->gegner[static_cast<size_t>(gegner)].get();
}

std::array<std::string, 7> POPUP_NEUE_GEGNER_LINIE::texte(const Gegner& g) {
    // The profile index is clamped so that a bad value still picks a real profile entry.
    const Gegner_profil& profil = spieldaten->gegner_profile[static_cast<size_t>(std::clamp(g.profil, 0, gegner_profil_anzahl - 1))];
    const Gegnerzahlen z = gegnerzahlen(g);
    // The name array need not end in a zero; strnlen stops at the array's size.
    return {std::string(profil.name.data(), strnlen(profil.name.data(), profil.name.size())),
            "hat eine neue Produktion er\x1e" "ffnet.",
            "Statusbericht:",
            zahl_text(z.kapital, Zahlart::geld, "Kapital: "),
            zahl_text(z.vorjahresgewinn, Zahlart::geld, "Vorjahresgewinn: "),
            zahl_text(z.firmenwert, Zahlart::geld, "Firmenwert: "),
            zahl_text(z.punkte, Zahlart::anzahl, "Punkte: ")};
}

void POPUP_NEUE_GEGNER_LINIE::OnPaint() {
    platform::Canvas c = window_system()->begin_paint(id());
    c.use_palette(spieldaten->gelaende_grafik.palette);
    const Gegner* g = rivale();
    if (!arbeit.existiert()) return;
    // Every paint starts from the clean page, so changed figures never show over old ones.
    wing_kopieren(arbeit.surface(), 0, 0, breite, hoehe, seite.surface(), 0, 0);
    if (g != nullptr) {
        if (portraets.existiert())
            wing_kopieren(arbeit.surface(), portraet_ort.x, portraet_ort.y, POPUP_GEGNER_INFO::portraet_breite,
                          POPUP_GEGNER_INFO::portraet_hoehe, portraets.surface(), 0,
                          std::clamp(g->profil, 0, gegner_profil_anzahl - 1) * 2 * POPUP_GEGNER_INFO::portraet_hoehe);
        const std::array<std::string, 7> zeilen = texte(*g);
        for (size_t i = 0; i < zeilen.size(); ++i) laden_angaben::schreiben(arbeit, zeilen[i], text_x, text_y[i], textfarbe);
        laden_angaben::schreiben(arbeit, preiszeile(*g), text_x, preis_y, textfarbe);
    }
    wing_kopieren(c, 0, 0, breite, hoehe, arbeit.surface(), 0, 0);
    // The frame is drawn on the window canvas after the copy, so it never enters the work surface.
    if (g != nullptr) portraetrahmen(c, *g, portraet_ort);
    knoepfe_zeichnen();
}

void POPUP_NEUE_GEGNER_LINIE::on_command(uint32_t id) {
    if (id == ID_PROD_OK) schliessen_melden(UM_NEUE_GEGNER_LINIE_SCHLIESSEN, 1);
    if (id == ID_LOAD_ABBRUCH) zur_baustelle();
}

void POPUP_NEUE_GEGNER_LINIE::zur_baustelle() {
    const Gegner* g = rivale();
    // An inactive rival counts as having no line.
    const Gegner_linie* linie = g != nullptr && g->zustand != Gegner::zustand_inaktiv ? g->linien.erster : nullptr;
    // With no line, a negative factory coordinate or no game field, the pop-up closes with 1, just
    // like OK.
    if (linie == nullptr || linie->fabrik_x < 0 || linie->fabrik_y < 0 || spiel_feld == nullptr) {
        schliessen_melden(UM_NEUE_GEGNER_LINIE_SCHLIESSEN, 1);
        return;
    }
    spiel_feld->feld_x = linie->fabrik_x;
    spiel_feld->feld_y = linie->fabrik_y;
    schliessen_melden(UM_NEUE_GEGNER_LINIE_SCHLIESSEN, 0);
}

std::vector<std::string> POPUP_NEUE_GEGNER_LINIE::skriptzeilen() const {
    std::string zeile = "neue_gegner_linie gegner " + std::to_string(gegner);
    // When the rival exists, the line adds the capital (entry 3 of texte) and the price line.
    if (const Gegner* g = rivale()) zeile += " | " + texte(*g)[3] + " | " + preiszeile(*g);
    return {zeile};
}

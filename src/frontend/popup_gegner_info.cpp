/*
 * Shows the active rivals' portraits and figures and lets the player buy the selected rival.
 * oeffnen lists active rivals in gegner_liste; auswahl is a position in that list and
 * antwort.gewaehlt is the rival's index. gegnerzahlen derives capital, value, points and takeover
 * price from the statistics. Portraits and status lines are drawn into the work page `arbeit`,
 * each line first restored from the clean page `seite`, while the selection frame goes straight
 * onto the window. A takeover books the price and closes with 1; OK closes with 0.
 */
#include "frontend/popup_gegner_info.h"

#include <algorithm>

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "rivals/gegner.h"
#include "screens/laden_angaben.h"
#include "state/spieldaten.h"
#include "state/statistik.h"

namespace {

constexpr int ordner_grafik = 0;
constexpr uint8_t textfarbe = 10;
constexpr int zeilen_hoehe = 16;
constexpr int portraet_y = 44;
constexpr int portraet_breite = POPUP_GEGNER_INFO::portraet_breite;
constexpr int portraet_hoehe = POPUP_GEGNER_INFO::portraet_hoehe;
constexpr int punkte_teiler = 2'000'000;

constexpr Knopf knoepfe[] = {
    {ID_LOAD_ABBRUCH, 48, 270, 108, 40, 0},
    {ID_PROD_OK, 208, 270, 108, 40, 108},
};

// The status lines' places: x, y; each reaches the page's right edge.
constexpr std::array<platform::Point, 8> zeilen{{
    {24, 123}, {76, 147}, {140, 164}, {96, 181}, {156, 198}, {104, 215}, {76, 232}, {192, 249},
}};

// Frame colours of the company colours 0..3.
constexpr std::array<platform::Rgb, 4> rahmenfarben{{{255, 0, 0}, {90, 198, 90}, {0, 90, 231}, {255, 255, 8}}};

// Portraits sit 80 apart from x 68, so positions 0, 1 and 2 start at 68, 148 and 228.
int portraet_x(int position) { return 68 + 80 * position; }

int32_t reihe_laufend(const Reihe& r, int firma) { return r[static_cast<size_t>(firma)][laufend]; }

}  // namespace

int32_t uebernahmepreis(int64_t geld, int32_t wert, int32_t prozent) {
    // Far beyond what int32 can show, and small enough that the product below cannot overflow. The
    // percentage runs from 100 down to 0; one outside (a damaged save) counts as the nearest end.
    constexpr int64_t grenze = int64_t{1} << 40;
    // The money is clamped before the value is added and the sum after it, so 2^40 * 100 stays far
    // inside int64.
    const int64_t summe = std::clamp<int64_t>(std::clamp(geld, -grenze, grenze) + wert, -grenze, grenze);
    // Example: money 1,000,000, value 200,000 and percent 50 give 1,200,000 * 50 / 100 + 600,000 =
    // 1,200,000. Percent 100 gives 1,800,000, and 0 gives 600,000.
    return auf_int32(summe * std::clamp(prozent, 0, 100) / 100 + summe / 2);
}

Gegnerzahlen gegnerzahlen(const Gegner& g) {
    const Spieldaten& s = *spieldaten;
    // The company index is held to 1..firmen_anzahl-1, so a rival never reads company 0's figures.
    const int c = std::clamp(g.spieler, 1, firmen_anzahl - 1);
    const int64_t geld = s.geld[static_cast<size_t>(c)];
    const int32_t wert = reihe_laufend(statistik.wert_monat, c);
    Gegnerzahlen z;
    z.kapital = auf_int32(geld);
    z.vorjahresgewinn = statistik.gewinn_summe[static_cast<size_t>(c)].letztes_jahr;
    z.fahrzeuge = reihe_laufend(statistik.fahrzeuge_monat, c);
    z.netzlaenge = reihe_laufend(statistik.wege_monat, c);
    z.firmenwert = auf_int32(geld + wert);
    // The sum is divided by 2,000,000 and truncated, so 7,000,000 gives 3 points.
    z.punkte = auf_int32((geld + wert) / punkte_teiler);
    z.preis = uebernahmepreis(geld, wert, g.uebernahme_prozent);
    // Buying opens in the rival's takeover year and stays open in every later year.
    z.kaufbar = s.jahr >= g.uebernahme_jahr;
    return z;
}

void portraetrahmen(platform::Canvas& c, const Gegner& g, platform::Point ort) {
    const int firma = std::clamp(g.spieler, 1, firmen_anzahl - 1);
    // Only the low two bits of the company colour pick the frame colour, which is then matched to
    // the nearest entry of the terrain palette.
    const platform::Rgb rgb = rahmenfarben[spieldaten->spielerfarbe[static_cast<size_t>(firma)] & 3u];
    // The frame lies one pixel inside the portrait at the top and left.
    const int l = ort.x + 1, o = ort.y + 1, r = ort.x + portraet_breite - 1, u = ort.y + portraet_hoehe - 1;
    const platform::Point punkte[] = {{l, o}, {r, o}, {r, u}, {l, u}, {l, o}};
    c.polyline(punkte, 2, static_cast<uint8_t>(spieldaten->gelaende_grafik.palette.nearest(rgb)));
}

std::span<const Knopf> POPUP_GEGNER_INFO::knopftabelle() const { return knoepfe; }
uint32_t POPUP_GEGNER_INFO::standardknopf() const { return ID_PROD_OK; }

void POPUP_GEGNER_INFO::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t, bool sichtbar) {
    // auswahl and antwort start at the first listed rival, or antwort is -1 when no rival is
    // active.
    auswahl = 0;
    anzahl = 0;
    for (int i = 0; i < gegner_anzahl; ++i) {
        const auto& g = spieldaten->gegner[static_cast<size_t>(i)];
        if (g && g->zustand != Gegner::zustand_inaktiv) gegner_liste[static_cast<size_t>(anzahl++)] = i;
    }
    antwort.gewaehlt = anzahl > 0 ? gegner_liste[0] : -1;
    bilder_laden(ordner_grafik, "scr_47.zbf", "scb_47.zbf");
    portraets.laden(spieldaten->pfad(ordner_grafik, "gegner.zbf"));
    if (seite.existiert() && arbeit.erzeugen(spieldaten->gelaende_grafik, breite, hoehe))
        wing_kopieren(arbeit.surface(), 0, 0, breite, hoehe, seite.surface(), 0, 0);
    // The cursor is not moved to the window's centre.
    cursor_zur_mitte = false;
    ueber_karte_erzeugen(panel, sichtbar);
}

const Gegner* POPUP_GEGNER_INFO::gewaehlter() const {
    // Returns null when the list is empty or the position is out of range; callers then skip
    // drawing and buying.
    if (auswahl < 0 || auswahl >= anzahl) return nullptr;
    return spieldaten->gegner[static_cast<size_t>(gegner_liste[static_cast<size_t>(auswahl)])].get();
}

int POPUP_GEGNER_INFO::position_bei(platform::Point p, int anzahl) {
    // At most three click areas are tested, fewer when fewer rivals are listed; right and bottom
    // edges are excluded.
    for (int k = 0; k < std::min(anzahl, 3); ++k) {
        const platform::Rect& r = klickflaechen[static_cast<size_t>(k)];
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return k;
    }
    return -1;
}

void POPUP_GEGNER_INFO::portraets_zeichnen() {
    if (!arbeit.existiert() || !portraets.existiert()) return;
    for (int k = 0; k < anzahl; ++k) {
        const Gegner* g = spieldaten->gegner[static_cast<size_t>(gegner_liste[static_cast<size_t>(k)])].get();
        if (g == nullptr) continue;
        // Each profile 0..4 holds two stacked frames, and the selected portrait uses the upper
        // one. Example: profile 2, unselected, starts at 5 * portraet_hoehe.
        const int quelle_y = std::clamp(g->profil, 0, 4) * 2 * portraet_hoehe + (k == auswahl ? 0 : portraet_hoehe);
        wing_kopieren(arbeit.surface(), portraet_x(k), portraet_y, portraet_breite, portraet_hoehe, portraets.surface(),
                      0, quelle_y);
    }
}

void POPUP_GEGNER_INFO::zeilen_zeichnen(platform::Canvas* c) {
    const Gegner* g = gewaehlter();
    if (g == nullptr || !arbeit.existiert() || !seite.existiert()) return;
    const Gegnerzahlen z = gegnerzahlen(*g);
    const std::string texte[] = {
        std::string(spieldaten->spielername_text(std::clamp(g->spieler, 1, firmen_anzahl - 1))),
        zahl_text(z.kapital, Zahlart::geld),
        zahl_text(z.vorjahresgewinn, Zahlart::geld),
        zahl_text(z.fahrzeuge),
        zahl_text(z.netzlaenge),
        zahl_text(z.firmenwert, Zahlart::geld),
        zahl_text(z.punkte),
        z.kaufbar ? zahl_text(z.preis, Zahlart::geld) : std::string("Zur Zeit nicht m\x1eglich"),
    };
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const platform::Point p = zeilen[i];
        // Each strip runs from its x to the page's right edge, so a shorter new text leaves
        // nothing of the old one.
        const int w = breite - p.x;
        wing_kopieren(arbeit.surface(), p.x, p.y, w, zeilen_hoehe, seite.surface(), p.x, p.y);
        laden_angaben::schreiben(arbeit, texte[i], p.x, p.y, textfarbe);
        // With a canvas each strip is also copied to the window at once; without one, only the
        // work page changes.
        if (c != nullptr) wing_kopieren(*c, p.x, p.y, w, zeilen_hoehe, arbeit.surface(), p.x, p.y);
    }
}

void POPUP_GEGNER_INFO::arbeit_ausgeben(platform::Canvas& c) {
    c.use_palette(spieldaten->gelaende_grafik.palette);
    if (arbeit.existiert()) wing_kopieren(c, 0, 0, breite, hoehe, arbeit.surface(), 0, 0);
}

void POPUP_GEGNER_INFO::OnPaint() {
    platform::Canvas c = window_system()->begin_paint(id());
    portraets_zeichnen();
    // The work page goes out before the lines and the frame, because the frame is drawn only on
    // the window and would otherwise be covered.
    arbeit_ausgeben(c);
    zeilen_zeichnen(&c);
    if (const Gegner* g = gewaehlter()) portraetrahmen(c, *g, {portraet_x(auswahl), portraet_y});
    knoepfe_zeichnen();
}

void POPUP_GEGNER_INFO::OnLButtonDown(uint32_t, platform::Point punkt) {
    const int k = position_bei(punkt, anzahl);
    if (k >= 0) {
        auswahl = k;
        antwort.gewaehlt = gegner_liste[static_cast<size_t>(k)];
    }
    platform::Canvas c = window_system()->canvas(id());
    portraets_zeichnen();
    c.use_palette(spieldaten->gelaende_grafik.palette);
    // Lines go into the work page only. The full copy after them puts lines and portraits on
    // screen and wipes the old frame before the new one is drawn.
    zeilen_zeichnen(nullptr);
    arbeit_ausgeben(c);
    if (const Gegner* g = gewaehlter()) portraetrahmen(c, *g, {portraet_x(auswahl), portraet_y});
    knoepfe_zeichnen();
}

void POPUP_GEGNER_INFO::zeichnen() {
    // Without a window only the work page is updated.
    if (window_system() == nullptr || !id().valid()) {
        zeilen_zeichnen(nullptr);
        return;
    }
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(spieldaten->gelaende_grafik.palette);
    zeilen_zeichnen(&c);
}

void POPUP_GEGNER_INFO::on_command(uint32_t id) {
    // The cancel id serves as the takeover button here.
    if (id == ID_LOAD_ABBRUCH) uebernehmen();
    if (id == ID_PROD_OK) schliessen();
}

void POPUP_GEGNER_INFO::uebernehmen() {
    const Gegner* g = gewaehlter();
    if (g == nullptr) return;
    const Gegnerzahlen z = gegnerzahlen(*g);
    // The player needs strictly more money than the price.
    if (!z.kaufbar || spieldaten->geld[0] <= z.preis) return;
    // The price is booked as company 0's expense in the demolition row.
    ausgabe_buchen(0, z.preis, Bilanzzeile::abriss);
    // From here auswahl holds the rival's index, not its list position, and both it and antwort
    // report that rival with lParam 1.
    auswahl = gegner_liste[static_cast<size_t>(auswahl)];
    antwort.gewaehlt = auswahl;
    schliessen_melden(UM_GEGNER_INFO_SCHLIESSEN, 1);
}

void POPUP_GEGNER_INFO::schliessen() { schliessen_melden(UM_GEGNER_INFO_SCHLIESSEN, 0); }

// Gives one script line with the listed rival indices and the selection. For a selected rival it
// adds the price ("-" when not buyable), capital, value and points.
std::vector<std::string> POPUP_GEGNER_INFO::skriptzeilen() const {
    std::string liste;
    for (int k = 0; k < anzahl; ++k) liste += " " + std::to_string(gegner_liste[static_cast<size_t>(k)]);
    std::string zeile = "gegnerinfo liste" + liste + " auswahl " + std::to_string(auswahl);
    if (const Gegner* g = gewaehlter()) {
        const Gegnerzahlen z = gegnerzahlen(*g);
        zeile += " preis " + (z.kaufbar ? std::to_string(z.preis) : std::string("-")) + " kapital " +
                 std::to_string(z.kapital) + " wert " + std::to_string(z.firmenwert) + " punkte " +
                 std::to_string(z.punkte);
    }
    return {zeile};
}

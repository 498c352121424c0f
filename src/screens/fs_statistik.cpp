/*
 * Draws the statistics page: a list of statistic series, a choice of 12 years or 12 months, a line
 * graph with one line per active company and a legend of names and colours. OnCreate fills both
 * lists; a choice in either arrives as a list message, sets reihe or zeitraum and redraws the
 * graph and lists. graph_zeichnen derives the axis bounds from the series' extremes, renders the
 * labels into the off-screen graph surface and computes the screen points that both the polylines
 * and the script dump use. Periods before 1960 are overwritten in the stored series.
 */
#include "screens/fs_statistik.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "platform/headless/script.h"
#include "rivals/gegner.h"
#include "state/katalog.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

namespace graph = statistik_graph;

constexpr Knopf knoepfe[] = {
    {ID_PROD_OK, 268, 431, 108, 40, 0},
};

constexpr int ordner_grafik = 0;
constexpr int liste_statistik_id = 1020;
constexpr int liste_zeitraum_id = 1021;
constexpr platform::Rect statistikliste_feld{28, 109, 224, 381};
constexpr platform::Rect zeitraumliste_feld{252, 347, 388, 381};
constexpr uint8_t schriftfarbe = 10;
constexpr int legende_x = 412;
constexpr int legende_y = 316;
constexpr int legende_name_x = 428;
constexpr int legende_name_y = 313;
constexpr int legende_abstand = 17;
constexpr int quadrat = 12;
constexpr int linienbreite = 3;

// Four company colours; firmenfarbe picks one by the player's colour number masked to 0..3.
constexpr platform::Rgb firmenfarben[] = {{255, 0, 0}, {90, 198, 90}, {0, 90, 231}, {255, 255, 8}};
// Single letters indexed 0..11; zeitmarken_zeichnen rotates them by the current month.
constexpr const char* monatskuerzel[] = {"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
constexpr const char* abschnitt = "statistik_seite";

platform::Rgb firmenfarbe(int firma) {
    return firmenfarben[spieldaten->spielerfarbe[static_cast<size_t>(firma)] & 3];
}

}  // namespace

FS_STATISTIK::~FS_STATISTIK() {
    platform::script::remove_dump_section(abschnitt);
    statistikliste.reset();
    zeitraumliste.reset();
    graph.freigeben();
}

std::span<const Knopf> FS_STATISTIK::knopftabelle() const { return knoepfe; }

uint32_t FS_STATISTIK::standardknopf() const { return ID_PROD_OK; }

bool FS_STATISTIK::firma_aktiv(int firma) {
    // Company 0 is the player and always shown. Any other company f is rival f-1 and counts only
    // if it exists and is not inactive.
    if (firma == 0) return true;
    const auto& g = spieldaten->gegner[static_cast<size_t>(firma - 1)];
    return g != nullptr && g->zustand != Gegner::zustand_inaktiv;
}

void FS_STATISTIK::oeffnen(platform::Window& eltern, platform::Window& besitzer) {
    besitzer_ = besitzer.id();
    bilder_laden(ordner_grafik, "scr_stat.zbf", ordner_grafik, "scb_stat.zbf");
    graph.erzeugen(knopfleiste, graph::breite, graph::hoehe);
    platform::script::set_dump_section(abschnitt, [this] {
        std::vector<std::string> z{"statistik_seite reihe " + std::to_string(reihe),
                                   "statistik_seite zeitraum " + std::to_string(zeitraum),
                                   "statistik_seite obergrenze " + std::to_string(obergrenze),
                                   "statistik_seite untergrenze " + std::to_string(untergrenze)};
        // Points are dumped relative to the graph's top-left corner; a point still at the -1 fill
        // shows as -.
        const platform::Point o{seite_x + graph_x, seite_y + graph_y};
        for (int f = 0; f < firmen_anzahl; ++f) {
            std::string zeile = "statistik_seite punkte " + std::to_string(f);
            for (const platform::Point& p : linienpunkte[static_cast<size_t>(f)])
                zeile += p.x < 0 ? " -" : " " + std::to_string(p.x - o.x) + "," + std::to_string(p.y - o.y);
            z.push_back(zeile);
        }
        return z;
    });
    fenster_erzeugen(eltern, Umgebung::kachel_beim_oeffnen);
}

int FS_STATISTIK::OnCreate() {
    Vollbild_seite::OnCreate();
    // The two lists report choices with different messages, which on_message tells apart.
    statistikliste = seitenliste(statistikliste_feld, liste_statistik_id, 1, UM_LISTE_GEWAEHLT);
    zeitraumliste = seitenliste(zeitraumliste_feld, liste_zeitraum_id, 1, UM_STATISTIK_LISTE_GEWAEHLT);
    reihen_fuellen();
    zeitraum_fuellen();
    return 0;
}

void FS_STATISTIK::reihen_fuellen() {
    statistikliste->leeren();
    zeilen = 0;
    for (int n = 0; n < statistik_anzahl; ++n) {
        // A series tied to a shop type is left out while that type is not yet on offer at the
        // current date; a negative type is always listed.
        const int laden = statistikreihe(n).laden_typ;
        if (laden >= 0 && !katalog::gebaude_typ_im_angebot(spieldaten->gebaeudetypen[static_cast<size_t>(laden)],
                                                           spieldaten->jahr, spieldaten->monat))
            continue;
        statistikliste->zeile_anhaengen(statistikart(n).text);
        // zeilenreihe maps a visible row back to its series, since skipped series leave gaps.
        zeilenreihe[static_cast<size_t>(zeilen++)] = static_cast<int8_t>(n);
    }
    statistikliste->waehlen(0);
}

void FS_STATISTIK::zeitraum_fuellen() {
    zeitraumliste->leeren();
    zeitraumliste->zeile_anhaengen("12 Jahre");
    zeitraumliste->zeile_anhaengen("12 Monate");
    zeitraumliste->waehlen(0);
}

void FS_STATISTIK::legende_zeichnen(platform::Canvas& c) {
    // k counts only active companies, so names and squares stack 17 pixels apart without gaps.
    int k = 0;
    for (int f = 0; f < firmen_anzahl; ++f) {
        if (!firma_aktiv(f)) continue;
        // Names are written onto the page background itself, which is then copied whole to the
        // window; the colour squares are filled straight onto the window afterwards.
        if (spieldaten->schrift_1.existiert() && vorgaben != nullptr)
            seite.text(spieldaten->spielername_text(f), vorgaben->breiten_schrift_1, legende_name_x,
                       legende_name_y + legende_abstand * k, spieldaten->schrift_1, 16, 16, schriftfarbe);
        ++k;
    }
    wing_kopieren(c, seite_x, seite_y, seite_breite, seite_hoehe, seite.surface(), 0, 0);
    k = 0;
    for (int f = 0; f < firmen_anzahl; ++f) {
        if (!firma_aktiv(f)) continue;
        c.fill(platform::Rect::from_size(seite_x + legende_x, seite_y + legende_y + legende_abstand * k, quadrat,
                                         quadrat),
               c.resolve(firmenfarbe(f)));
        ++k;
    }
}

void FS_STATISTIK::listen_zeichnen() {
    statistikliste->zeichnen(1);
    zeitraumliste->zeichnen(1);
}

void FS_STATISTIK::OnPaint() {
    // The legend comes first because it copies the whole page, which would cover a graph or lists
    // drawn before it.
    platform::Canvas c = window_system()->begin_paint(id());
    c.use_palette(knopfleiste.palette);
    legende_zeichnen(c);
    graph_zeichnen(c);
    listen_zeichnen();
}

void FS_STATISTIK::vor_1960_leeren(int64_t boden) {
    const bool monate = zeitraum == 1;
    // Writes into the stored series itself, so the cleared cells persist for later drawings and
    // for the dump.
    Reihe& r = statistik_reihe(reihe, monate);
    for (int j = 0; j < graph::werte; ++j)
        if (graph::vor_1960(j, monate, spieldaten->jahr, spieldaten->monat))
            // A bound past the int32 range (from a saturated cell) is stored as the range's end.
            for (auto& firma : r) firma[static_cast<size_t>(j)] = auf_int32(boden);
}

void FS_STATISTIK::punkte_berechnen() {
    const Reihe& r = statistik_reihe(reihe, zeitraum == 1);
    // Points are in window coordinates (page offset plus graph offset), which the polylines use
    // directly.
    for (int f = 0; f < firmen_anzahl; ++f)
        for (int j = 0; j < graph::werte; ++j)
            linienpunkte[static_cast<size_t>(f)][static_cast<size_t>(j)] = {
                seite_x + graph_x + graph::punkt_x(j),
                seite_y + graph_y +
                    graph::punkt_y(r[static_cast<size_t>(f)][static_cast<size_t>(j)], obergrenze, untergrenze)};
}

void FS_STATISTIK::wertmarken_zeichnen() {
    if (!spieldaten->schrift_1.existiert() || vorgaben == nullptr) return;
    const bool vorzeichen = statistikart(reihe).mit_vorzeichen;
    for (int k = 0; k < graph::marken; ++k) {
        const std::string text = zahl_text(graph::wertmarke(k, obergrenze, untergrenze, vorzeichen));
        // Value labels are right-aligned on x 100 and spaced 20 pixels apart from y 3.
        graph.text(text, vorgaben->breiten_schrift_1, 100 - vorgaben->textbreite_1(text), 3 + 20 * k,
                   spieldaten->schrift_1, 16, 16, schriftfarbe);
    }
}

void FS_STATISTIK::zeitmarken_zeichnen() {
    if (vorgaben == nullptr) return;
    for (int k = 0; k < graph::werte; ++k) {
        const int x = 115 + 20 * k;
        if (zeitraum == 1) {
            if (spieldaten->schrift_1.existiert())
                graph.text(monatskuerzel[(spieldaten->monat + k) % 12], vorgaben->breiten_schrift_1, x, 218,
                           spieldaten->schrift_1, 16, 16, schriftfarbe);
        } else if (spieldaten->schrift_2.existiert()) {
            // A two-digit year without a leading zero: in 2005 the first label is 1993 % 100 = 93
            // and the last is 4; the added 100 keeps the result non-negative.
            graph.text_bild(std::to_string(((spieldaten->jahr - 12 + k) % 100 + 100) % 100),
                            vorgaben->breiten_schrift_2, x, 218, spieldaten->schrift_2, 8, 8, schriftfarbe);
        }
    }
}

void FS_STATISTIK::graph_zeichnen(platform::Canvas& c) {
    const bool vorzeichen = statistikart(reihe).mit_vorzeichen;
    const Reihe& r = statistik_reihe(reihe, zeitraum == 1);
    // Both extremes start at zero, so the plotted range always includes zero; series without a
    // sign keep 0 as the lower bound.
    int64_t groesster = 0;
    int64_t kleinster = 0;
    for (const auto& firma : r)
        for (int j = 0; j < graph::werte; ++j) {
            groesster = std::max<int64_t>(groesster, firma[static_cast<size_t>(j)]);
            kleinster = std::min<int64_t>(kleinster, firma[static_cast<size_t>(j)]);
        }
    for (auto& firma : linienpunkte) firma.fill({-1, -1});
    obergrenze = graph::obergrenze(groesster);
    untergrenze = vorzeichen ? graph::untergrenze(kleinster) : 0;
    // The graph surface starts each time from the matching part of the page background.
    graph.surface().copy(seite.surface(), platform::Rect::from_size(graph_x, graph_y, graph::breite, graph::hoehe),
                         {0, 0});
    // Signed series clear the early periods to the lower bound before the points are computed,
    // then put those points on the bottom line. Other series compute points from the stored values
    // first and zero the early cells afterwards, so this drawing still shows the old values and
    // later drawings do not.
    if (vorzeichen) {
        // The cleared periods lie on the bottom line of this very drawing.
        zeitmarken_zeichnen();
        vor_1960_leeren(untergrenze);
        punkte_berechnen();
        // On the bottom line even when L lies past what a cell holds.
        for (auto& firma : linienpunkte)
            for (int j = 0; j < graph::werte; ++j)
                if (graph::vor_1960(j, zeitraum == 1, spieldaten->jahr, spieldaten->monat))
                    firma[static_cast<size_t>(j)].y = seite_y + graph_y + graph::unten;
        wertmarken_zeichnen();
    } else {
        punkte_berechnen();
        wertmarken_zeichnen();
        zeitmarken_zeichnen();
        vor_1960_leeren(0);
    }
    wing_kopieren(c, seite_x + graph_x, seite_y + graph_y, graph::breite, graph::hoehe, graph.surface(), 0, 0);
    // Lines are drawn from the last company to the first, so the player's line ends on top;
    // inactive companies get no line.
    for (int f = firmen_anzahl - 1; f >= 0; --f)
        if (firma_aktiv(f))
            c.polyline(linienpunkte[static_cast<size_t>(f)], linienbreite, c.resolve(firmenfarbe(f)));
}

void FS_STATISTIK::on_liste_gewaehlt() {
    const int zeile = statistikliste->auswahl;
    // The list row is mapped through zeilenreihe; a row outside the filled count is ignored.
    if (zeile < 0 || zeile >= zeilen) return;
    reihe = zeilenreihe[static_cast<size_t>(zeile)];
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(knopfleiste.palette);
    graph_zeichnen(c);
    listen_zeichnen();
}

void FS_STATISTIK::on_zeitraum_gewaehlt() {
    const int zeile = zeitraumliste->auswahl;
    // Only rows 0 (12 years) and 1 (12 months) exist; zeitraum 1 selects the monthly series.
    if (zeile < 0 || zeile > 1) return;
    zeitraum = zeile;
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(knopfleiste.palette);
    graph_zeichnen(c);
    listen_zeichnen();
}

int32_t FS_STATISTIK::on_message(uint32_t code, uint32_t /*w*/, int32_t /*l*/) {
    if (code == UM_LISTE_GEWAEHLT) on_liste_gewaehlt();
    else if (code == UM_STATISTIK_LISTE_GEWAEHLT) on_zeitraum_gewaehlt();
    return 0;
}

void FS_STATISTIK::on_command(uint32_t id) {
    if (id == ID_PROD_OK) on_prod_ok();
}

void FS_STATISTIK::on_prod_ok() {
    // Blacks out the page and asks the owner window to close it.
    schwaerzen();
    melden(besitzer_, UM_STATISTIK_SCHLIESSEN, 0, 0);
}

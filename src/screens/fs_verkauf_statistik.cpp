/*
 * Shows one shop's monthly history for one product as bars: either profit, or demand beside
 * delivered units, chosen in a two-row list. Each drawing copies the clean page into a page-sized
 * buffer and writes the product and its profit figures. The chart is built on its own surface (the
 * page's chart area, ten value labels, the period and the bars), and that surface is copied into
 * the buffer before the buffer goes to the window. The scale comes from the largest value shown,
 * through statistik_graph::obergrenze. OK and cancel both report UM_VERKAUF_STATISTIK_SCHLIESSEN,
 * and nothing is written into the building.
 */
#include "screens/fs_verkauf_statistik.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "platform/headless/script.h"
#include "screens/laden_angaben.h"
#include "screens/statistik_graph.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

namespace la = laden_angaben;

// Each row starts with the command id that on_command dispatches.
constexpr Knopf knoepfe[] = {
    {ID_PROD_OK, 516, 324, 108, 40, 0},
    {ID_PROD1_ABBRUCH, 516, 374, 108, 40, 108},
    {ID_STATISTIK, 516, 424, 108, 40, 216},
};

constexpr int liste_ansicht_id = 1020;
constexpr int picker_blatt = 3;
constexpr platform::Rect ansichtsliste_feld{20, 389, 216, 423};
constexpr int balken_y = 80;
constexpr uint8_t schwarz = 0;
constexpr uint8_t hell = 10;
// The demand and delivered bars share these colours with their legend squares.
constexpr uint8_t farbe_bedarf = 195;
constexpr uint8_t farbe_geliefert = 28;
// Bar colours, indexed by a player's colour number mod 4; see besitzerfarbe.
constexpr std::array<uint8_t, 4> firmenbalken{28, 195, 234, 141};
// Ten value labels, right-aligned at x 123 on the chart surface and 20 apart from y 5.
constexpr int marken = 10;
constexpr int marke_rechts = 123;
constexpr int quadrat = 8;

constexpr const char* abschnitt = "verkauf_statistik";

}  // namespace

// The dump section goes first, since its callback reads the bars and the picker.
FS_VERKAUF_STATISTIK::~FS_VERKAUF_STATISTIK() {
    platform::script::remove_dump_section(abschnitt);
    ansichtsliste.reset();
    produktwahl.reset();
    graph.freigeben();
    puffer.freigeben();
}

std::span<const Knopf> FS_VERKAUF_STATISTIK::knopftabelle() const { return knoepfe; }

uint32_t FS_VERKAUF_STATISTIK::standardknopf() const { return ID_PROD_OK; }

// monat is a month index. The span starts one month after it, at index (monat + 1) mod monate, in
// the previous year; when that wraps to 0 (monat is the last month), it starts in jahr itself.
std::string FS_VERKAUF_STATISTIK::zeitraum_text(int jahr, int monat) {
    const int erster = (monat + 1) % monate;
    return std::string(monatsnamen[static_cast<size_t>(erster)]) + " " + std::to_string(erster == 0 ? jahr : jahr - 1) +
           " - " + monatsnamen[static_cast<size_t>(monat % monate)] + " " + std::to_string(jahr);
}

// -1 marks a maximum the labels cannot hold; chart_zeichnen then keeps its previous chart and
// bound.
int64_t FS_VERKAUF_STATISTIK::grenze(int64_t groesster) {
    return groesster > hoechste_grenze ? -1 : statistik_graph::obergrenze(groesster);
}

// Pixels for a value are value * 200 / bound, truncated: 300 under a bound of 1000 gives 60. A
// bound of 0 or less gives 0, and a negative value gives a negative height that saeule skips.
int FS_VERKAUF_STATISTIK::hoehe(int64_t wert, int64_t grenze) {
    return grenze <= 0 ? 0 : static_cast<int>(wert * 200 / grenze);
}

// The owner number mod 4 picks the player's colour entry, and that entry mod 4 picks the bar
// colour. A vanished building falls back to owner 0.
uint8_t FS_VERKAUF_STATISTIK::besitzerfarbe() const {
    const Gebaude_basis* g = gebaeude.gebaeude();
    const size_t besitzer = g != nullptr ? g->besitzer % 4u : 0;
    return firmenbalken[spieldaten->spielerfarbe[besitzer] % 4u];
}

// The product is clamped into the product table, because it indexes the history, the names and the
// pictures. The graph surface is chart-sized and the buffer page-sized.
void FS_VERKAUF_STATISTIK::oeffnen(platform::Window& besitzer, int nummer, int p) {
    besitzer_ = besitzer.id();
    gebaeude = Gebaeude_griff(nummer);
    ladentyp = gebaeude.typ();
    const la::Seitenbilder b = la::seitenbilder(ladentyp, 35, 77, 76);
    bilder_laden(b.zeile, b.seite, b.zeile, b.leiste);
    graph.erzeugen(knopfleiste, chart_breite, chart_hoehe);
    puffer.erzeugen(knopfleiste, seite_breite, seite_hoehe);
    produkt = std::clamp(p, 0, produkt_anzahl - 1);
    // The callback lists the bar heights of the last drawing; bars the current view does not draw
    // read 0.
    platform::script::set_dump_section(abschnitt, [this] {
        std::string a = "verkauf_statistik balken";
        for (int h : balken) a += " " + std::to_string(h);
        std::string g = "verkauf_statistik geliefert";
        for (int h : balken_geliefert) g += " " + std::to_string(h);
        return std::vector<std::string>{"verkauf_statistik gebaeude " + std::to_string(gebaeude.nummer()) +
                                            " produkt " + std::to_string(produkt) + " ansicht " +
                                            std::to_string(ansicht) + " obergrenze " + std::to_string(obergrenze),
                                        a, g,
                                        "verkauf_statistik " + (produktwahl ? produktwahl->dumpzeile()
                                                                            : std::string("produktwahl fehlt"))};
    });
    fenster_erzeugen(besitzer, Umgebung::kachel_beim_zeichnen);
}

// The picker gets the flag saying whether the shop type's factory can be built. List row 0 is
// profit and row 1 is demand/delivered, matching ansicht.
int FS_VERKAUF_STATISTIK::OnCreate() {
    produktwahl = std::make_unique<POPUP_PRODUKTE>();
    produktwahl->oeffnen(*this, picker_blatt, knopfleiste.palette);
    la::picker_fuellen(*produktwahl, ladentyp, la::fabrik_baubar(ladentyp));
    Vollbild_seite::OnCreate();
    ansichtsliste = std::make_unique<LISTBOX>();
    ansichtsliste->erzeugen(0, ansichtsliste_feld.offset(seite_x, seite_y), *this, liste_ansicht_id, &seite.surface(),
                            &knopfleiste, ansichtsliste_feld.left, ansichtsliste_feld.top, 1, UM_LISTE_GEWAEHLT);
    ansichtsliste->balken_y = balken_y;
    ansichtsliste->zeile_anhaengen("Gewinn");
    ansichtsliste->zeile_anhaengen("Bedarf/Gelieferte Einh.");
    ansichtsliste->waehlen(0);
    ansichtsliste->markieren(0, 1);
    // The main window paused the CD before the pictures were read from it.
    if (spieldaten->installation == 0 && sound_verwaltung != nullptr) sound_verwaltung->cd_titel_4_fortsetzen();
    return 0;
}

// Callers return on true, because the drawing code dereferences the building without a check.
bool FS_VERKAUF_STATISTIK::gebaeude_weg() {
    if (gebaeude.gebaeude() != nullptr) return false;
    window_system()->post(id(), platform::msg::command, ID_PROD1_ABBRUCH);
    return true;
}

// Draws a black shadow first, 2 pixels right and down and 2 shorter, then the bar over it; both
// rise from grundlinie. With h 60 the bar covers grundlinie - 60 to grundlinie, and only a 2-pixel
// strip of shadow shows at its right. A height of 0 or less draws nothing.
void FS_VERKAUF_STATISTIK::saeule(int x, int breite, int h, uint8_t farbe) {
    if (h <= 0) return;
    graph.fuellen(x + 2, grundlinie + 2 - h, breite, h - 2, schwarz);
    graph.fuellen(x, grundlinie - h, breite, h, farbe);
}

// One bar per history row, 8 wide and every 12 pixels from x 136, in the owner's colour.
void FS_VERKAUF_STATISTIK::gewinn_zeichnen() {
    Gebaude_basis& g = *gebaeude.gebaeude();
    for (int i = 0; i < monate; ++i) {
        balken[static_cast<size_t>(i)] = hoehe(g.gewinn_verlauf(i, produkt), obergrenze);
        saeule(136 + 12 * i, 8, balken[static_cast<size_t>(i)], besitzerfarbe());
    }
}

// Two 4-pixel bars per row side by side: demand at 136 + 12i and delivered at 140 + 12i, both on
// the same bound.
void FS_VERKAUF_STATISTIK::bedarf_zeichnen() {
    Gebaude_basis& g = *gebaeude.gebaeude();
    for (int i = 0; i < monate; ++i) {
        balken[static_cast<size_t>(i)] = hoehe(g.bedarf_verlauf(i, produkt), obergrenze);
        balken_geliefert[static_cast<size_t>(i)] = hoehe(g.geliefert_verlauf(i, produkt), obergrenze);
        saeule(136 + 12 * i, 4, balken[static_cast<size_t>(i)], farbe_bedarf);
        saeule(140 + 12 * i, 4, balken_geliefert[static_cast<size_t>(i)], farbe_geliefert);
    }
}

// The maximum starts at 0, so negative profits never raise it. In the demand view it also covers
// the delivered units, so both bar sets share one scale.
void FS_VERKAUF_STATISTIK::chart_zeichnen() {
    Gebaude_basis& g = *gebaeude.gebaeude();
    int64_t groesster = 0;
    for (int i = 0; i < monate; ++i) {
        if (ansicht == 0) {
            groesster = std::max<int64_t>(groesster, g.gewinn_verlauf(i, produkt));
        } else {
            groesster = std::max<int64_t>(groesster, g.bedarf_verlauf(i, produkt));
            groesster = std::max<int64_t>(groesster, g.geliefert_verlauf(i, produkt));
        }
    }
    const int64_t u = grenze(groesster);
    // Past what the labels hold the chart keeps what it showed.
    if (u < 0) return;
    obergrenze = u;
    // Bars are reset, so the dump shows 0 for the set this view does not draw.
    balken.fill(0);
    balken_geliefert.fill(0);
    // The chart surface starts from the clean page's chart area, which wipes earlier bars and
    // labels.
    graph.surface().copy(seite.surface(), platform::Rect::from_size(chart_x, chart_y, chart_breite, chart_hoehe),
                         {0, 0});
    // Labels are skipped when vorgaben is null, since their widths come from it. Each label is
    // right-aligned by subtracting its width from x 123.
    for (int k = 0; k < marken && vorgaben != nullptr; ++k) {
        const std::string text = zahl_text(statistik_graph::wertmarke(k, u, 0, false));
        la::schreiben(graph, text, marke_rechts - vorgaben->textbreite_1(text), 5 + 20 * k, hell);
    }
    la::schreiben(graph, zeitraum_text(spieldaten->jahr, spieldaten->monat), 140, 223, hell);
    if (ansicht == 0)
        gewinn_zeichnen();
    else
        bedarf_zeichnen();
}

// Precondition: the building exists; OnPaint and on_liste_gewaehlt check it first. The page shows
// the shop's total profit and the current month's row for the product.
void FS_VERKAUF_STATISTIK::seite_zeichnen(platform::Canvas& c) {
    Gebaude_basis& g = *gebaeude.gebaeude();
    puffer.surface().copy(seite.surface(), platform::Rect::from_size(0, 0, seite_breite, seite_hoehe), {0, 0});
    la::produktbild(puffer, produktwahl->bilder.surface(), produkt, 24, 57);
    la::schreiben(puffer, la::produktname(produkt), 32, 335, schwarz);
    la::schreiben(puffer, la::produktname(produkt), 24, 126, hell);
    la::schreiben(puffer, zahl_text(g.gewinn_gesamt(), Zahlart::geld), 24, 230, hell);
    // This month's row of the history: the shop's per-product profit counts from the day it was built.
    la::schreiben(puffer, zahl_text(g.gewinn_verlauf(monate - 1, produkt), Zahlart::geld), 24, 263, hell);
    // The chart is finished before it is copied into the buffer at chart_x, chart_y; the legend
    // follows only in the demand view.
    chart_zeichnen();
    puffer.surface().copy(graph.surface(), platform::Rect::from_size(0, 0, chart_breite, chart_hoehe),
                          {chart_x, chart_y});
    if (ansicht == 1) {
        puffer.fuellen(176, 294, quadrat, quadrat, farbe_bedarf);
        la::schreiben(puffer, "Bedarf", 190, 289, hell);
        puffer.fuellen(176, 311, quadrat, quadrat, farbe_geliefert);
        la::schreiben(puffer, "Gelieferte Einheiten", 190, 306, hell);
    }
    wing_kopieren(c, seite_x, seite_y, seite_breite, seite_hoehe, puffer.surface(), 0, 0);
    ansichtsliste->zeichnen(1);
    knoepfe_zeichnen();
}

void FS_VERKAUF_STATISTIK::OnPaint() {
    Vollbild_seite::OnPaint();
    if (gebaeude_weg()) return;
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(knopfleiste.palette);
    seite_zeichnen(c);
}

// Only rows 0 and 1 count. The whole page is redrawn at once in the new view, which also
// recomputes the bound.
void FS_VERKAUF_STATISTIK::on_liste_gewaehlt() {
    const int zeile = ansichtsliste->auswahl;
    if (zeile < 0 || zeile > 1 || gebaeude_weg()) return;
    ansicht = zeile;
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(knopfleiste.palette);
    seite_zeichnen(c);
}

// Statistik on this page goes back to the sales page by reporting UM_VERKAUF_OEFFNEN.
void FS_VERKAUF_STATISTIK::on_statistik() {
    schwaerzen();
    melden(besitzer_, UM_VERKAUF_OEFFNEN, 0, 0);
}

void FS_VERKAUF_STATISTIK::on_prod_ok() {
    schwaerzen();
    melden(besitzer_, UM_VERKAUF_STATISTIK_SCHLIESSEN, 0, 0);
}

// Cancel reports the same code as OK and differs only in its last argument, 1.
void FS_VERKAUF_STATISTIK::on_prod1_abbruch() {
    schwaerzen();
    melden(besitzer_, UM_VERKAUF_STATISTIK_SCHLIESSEN, 0, 1);
}

void FS_VERKAUF_STATISTIK::OnLButtonDown(uint32_t /*flags*/, platform::Point punkt) {
    if (!produktfeld.contains({punkt.x - seite_x, punkt.y - seite_y})) return;
    // Refilled each time: the factory may have become buildable while the page was open.
    la::picker_fuellen(*produktwahl, ladentyp, la::fabrik_baubar(ladentyp));
    if (produktwahl->anzahl[0] > 0) produktwahl->mittig_zeigen(produkt);
}

// A negative choice keeps the current product; this method itself requests no redraw.
void FS_VERKAUF_STATISTIK::on_produkt_gewaehlt() {
    if (produktwahl->wahl >= 0) produkt = produktwahl->wahl;
    produktwahl->verbergen();
}

// The two checks are independent; any other code is ignored and 0 is returned.
int32_t FS_VERKAUF_STATISTIK::on_message(uint32_t code, uint32_t /*w*/, int32_t /*l*/) {
    if (code == UM_LISTE_GEWAEHLT) on_liste_gewaehlt();
    if (code == UM_PRODUKT_GEWAEHLT) on_produkt_gewaehlt();
    return 0;
}

void FS_VERKAUF_STATISTIK::on_command(uint32_t id) {
    switch (id) {
    case ID_PROD_OK: on_prod_ok(); break;
    case ID_PROD1_ABBRUCH: on_prod1_abbruch(); break;
    case ID_STATISTIK: on_statistik(); break;
    default: break;
    }
}

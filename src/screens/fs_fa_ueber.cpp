/*
 * Builds and shows the overview of the player's factories. When the page opens, eintraege_aufbauen
 * walks the building list once and records each of the player's factories with its nearest city,
 * its product and up to twelve positive stocks. It also fills two index orders, one keyed by
 * product and one by city. Drawing and the dump reach entries only through eintrag_in_zeile, which
 * turns a visible row into an entry by way of the order in sortierung and the scroll offset erste.
 * The sort list switches sortierung and scrolls back to the top. Details and Karte report to the
 * owning window, and closing writes the chosen order back into spieldaten.
 */
#include "screens/fs_fa_ueber.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "cities/stadt.h"
#include "cities/stadt_liste.h"
#include "platform/headless/script.h"
#include "screens/laden_angaben.h"
#include "screens/uebersicht_teile.h"
#include "state/spieldaten.h"

namespace {

namespace la = laden_angaben;

// The Details and Karte buttons of the three rows sit 116 apart (58, 174, 290), the same distance
// as zeilenhoehe, so button k lines up with row k.
constexpr Knopf knoepfe[] = {
    {ID_PROD_OK, 476, 418, 108, 40, 72}, {ID_LEFT, 592, 200, 36, 24, 0},  {ID_RI, 592, 225, 36, 24, 36},
    {ID_D1, 500, 58, 68, 20, 180},       {ID_D2, 500, 174, 68, 20, 180}, {ID_D3, 500, 290, 68, 20, 180},
    {ID_S1, 500, 84, 68, 20, 248},       {ID_S2, 500, 200, 68, 20, 248}, {ID_S3, 500, 316, 68, 20, 248},
};

// The row index must equal sortierung: row 0 is reihenfolge[0], keyed by product, and row 1 is
// reihenfolge[1], keyed by city.
constexpr const char* sortierzeilen[] = {"Produktion", "Standort"};
constexpr int liste_sortierung_id = 1020;
constexpr platform::Rect sortierfeld{160, 421, 288, 455};
constexpr int ordner_erweiterung = 9;
constexpr uint8_t hell = 10;

constexpr platform::Rect eintragsfeld = platform::Rect::from_size(20, 51, 548, 345);
constexpr platform::Rect datumsfeld = platform::Rect::from_size(20, 30, 200, 17);
// Row k's text starts at oben + 116 * k, so the third row (k = 2) starts at y = 229.
constexpr int zeilenhoehe = 116;
constexpr int oben = -3;
constexpr int symbol_x = 76;
// Stock slot j is drawn at symbol_x + 40 * j, so the last slot (j = 11) is at x = 516, still
// inside the 548-wide entry area.
constexpr int lager_abstand = 40;

// The centre of a city's 27 x 27 square lies 13 fields from its origin.
constexpr int stadtmitte = 13;

constexpr const char* abschnitt = "fa_ueber";

// Whole-number square root rounded down. The double estimate can be off by one for large q, and
// the two loops move r until r*r <= q < (r+1)*(r+1). For example, q = 50 gives 7.
int wurzel(int64_t q) {
    auto r = static_cast<int64_t>(std::sqrt(static_cast<double>(q)));
    while (r * r > q) --r;
    while ((r + 1) * (r + 1) <= q) ++r;
    return static_cast<int>(r);
}

}  // namespace

// Removes the dump section whose lambda captures this, so that it is no longer called after the
// page is gone.
FS_FA_UEBER::~FS_FA_UEBER() {
    platform::script::remove_dump_section(abschnitt);
    sortierliste.reset();
}

std::span<const Knopf> FS_FA_UEBER::knopftabelle() const { return knoepfe; }

uint32_t FS_FA_UEBER::standardknopf() const { return ID_PROD_OK; }

// The entries are built before the dump section is registered and before the window is created, so
// the first paint and the first dump already see the full list.
void FS_FA_UEBER::oeffnen(platform::Window& eltern, platform::Window& besitzer) {
    besitzer_ = besitzer.id();
    bilder_laden(ordner_erweiterung, "scr_uefa.zbf", ordner_erweiterung, "scb_uefa.zbf");
    bereiche_anlegen(eintragsfeld, datumsfeld);
    eintraege_aufbauen();
    // Any stored value other than 1 counts as product order.
    sortierung = spieldaten->fa_sortierung == 1 ? 1 : 0;
    // The dump gives the whole current order by building number, then, for each visible row, its
    // fields and its stocks.
    platform::script::set_dump_section(abschnitt, [this] {
        std::string reihe = "fa_ueber reihenfolge";
        for (int i = 0; i < anzahl; ++i)
            reihe += " " + std::to_string(eintraege[static_cast<size_t>(reihenfolge[static_cast<size_t>(sortierung)]
                                                                                    [static_cast<size_t>(i)])].gebaeude);
        std::vector<std::string> z{"fa_ueber anzahl " + std::to_string(anzahl) + " sortierung " +
                                       std::to_string(sortierung) + " erste " + std::to_string(erste),
                                   reihe};
        for (int k = 0; k < sichtbar; ++k) {
            const int e = eintrag_in_zeile(k);
            if (e < 0) continue;
            const Fabrik_eintrag& f = eintraege[static_cast<size_t>(e)];
            std::string zeile = "fa_ueber zeile " + std::to_string(k) + " gebaeude " + std::to_string(f.gebaeude) +
                                " stadt " + std::to_string(f.stadt) + " produkt " + std::to_string(f.produkt) +
                                " spanne " + std::to_string(spanne(f)) + " lager";
            // Stocks fill the slots from the front, so the first -1 ends them.
            for (int j = 0; j < Fabrik_eintrag::plaetze && f.bestand_produkt[static_cast<size_t>(j)] >= 0; ++j)
                zeile += " " + std::to_string(f.bestand_produkt[static_cast<size_t>(j)]) + ":" +
                         std::to_string(f.menge[static_cast<size_t>(j)]);
            z.push_back(zeile);
        }
        return z;
    });
    fenster_erzeugen(eltern, Umgebung::kachel_beim_zeichnen);
}

int FS_FA_UEBER::OnCreate() {
    Vollbild_seite::OnCreate();
    // The list needs the created window, so it is built here rather than in oeffnen. Its rows
    // follow sortierzeilen, which makes the row index equal to sortierung. It is selected and
    // marked from the stored order in the same way as oeffnen.
    sortierliste = seitenliste(sortierfeld, liste_sortierung_id, 1, UM_LISTE_GEWAEHLT);
    for (const char* z : sortierzeilen) sortierliste->zeile_anhaengen(z);
    const int32_t s = spieldaten->fa_sortierung == 1 ? 1 : 0;
    sortierliste->waehlen(s);
    sortierliste->markieren(s, 1);
    return 0;
}

// Distances run from a city's centre (its origin + 13) and are rounded down. The strict < keeps
// the lowest slot on ties, including ties made by the rounding: 7.1 and 7.9 both count as 7.
int FS_FA_UEBER::naechste_stadt(int x, int y) {
    if (stadt_liste == nullptr) return -1;
    int beste = -1;
    int beste_d = 0;
    for (int i = 0; i < Stadt_liste::plaetze; ++i) {
        const Stadt* s = stadt_liste->staedte[static_cast<size_t>(i)].get();
        if (s == nullptr) continue;
        const int64_t dx = s->ursprung_x + stadtmitte - x;
        const int64_t dy = s->ursprung_y + stadtmitte - y;
        const int d = wurzel(dx * dx + dy * dy);
        if (beste < 0 || d < beste_d) {
            beste = i;
            beste_d = d;
        }
    }
    return beste;
}

// Both arrays are reset to -1 first, so a building that is not found leaves no stocks. Products
// are asked in order, and only positive amounts take a slot. Once all twelve slots are full, later
// products are left out.
void FS_FA_UEBER::bestaende_lesen(Fabrik_eintrag& e) {
    e.menge.fill(-1);
    e.bestand_produkt.fill(-1);
    Gebaude_basis* g = gebaude_liste != nullptr ? gebaude_liste->bei(e.gebaeude) : nullptr;
    if (g == nullptr) return;
    size_t j = 0;
    for (int p = 0; p < produkt_anzahl && j < Fabrik_eintrag::plaetze; ++p) {
        int32_t z = 0;
        int32_t n = 1;
        const int menge = g->bestand(p, z, n);
        if (menge <= 0) continue;
        e.menge[j] = menge;
        e.bestand_produkt[j++] = p;
    }
}

// Resets the count and both orders, then takes at most 1024 factories in ascending building
// number. Each order starts as 0..n-1 and is sorted by its own keys: the product, or the city
// slot. An entry without a product or city is keyed -1.
void FS_FA_UEBER::eintraege_aufbauen() {
    anzahl = 0;
    for (auto& r : reihenfolge) r.fill(-1);
    if (gebaude_liste == nullptr) return;
    for (int nummer = 0; nummer <= Gebaude_liste::hoechste_nummer && anzahl < hoechste_eintraege; ++nummer) {
        Gebaude_basis* g = gebaude_liste->bei(nummer);
        if (g == nullptr || g->besitzer != besitzer_spieler || !ist_fabrik(g->typ)) continue;
        Fabrik_eintrag& e = eintraege[static_cast<size_t>(anzahl)];
        e.typ = g->typ;
        e.gebaeude = nummer;
        e.stadt = naechste_stadt(g->x, g->y);
        e.produkt = g->produkt();
        bestaende_lesen(e);
        ++anzahl;
    }
    const auto n = static_cast<size_t>(anzahl);
    // One key array serves both orders. Its first n keys are refilled on each pass before sorting.
    std::array<int32_t, hoechste_eintraege> schluessel{};
    for (size_t art = 0; art < reihenfolge.size(); ++art) {
        for (size_t i = 0; i < n; ++i) {
            reihenfolge[art][i] = static_cast<int32_t>(i);
            schluessel[i] = art == 0 ? eintraege[i].produkt : eintraege[i].stadt;
        }
        uebersicht::sortieren(std::span(reihenfolge[art]).first(n), std::span(schluessel).first(n));
    }
}

// Returns -1 past the end. For example, with erste = 2 and anzahl = 3, row 1 gives i = 3 and
// therefore -1.
int FS_FA_UEBER::eintrag_in_zeile(int zeile) const {
    const int i = erste + zeile;
    return i >= 0 && i < anzahl ? reihenfolge[static_cast<size_t>(sortierung)][static_cast<size_t>(i)] : -1;
}

int64_t FS_FA_UEBER::spanne(const Fabrik_eintrag& e) {
    return e.produkt >= 0 && e.produkt < produkt_anzahl ? la::spanne(spieldaten->produkte[static_cast<size_t>(e.produkt)])
                                                        : 0;
}

std::string FS_FA_UEBER::titel(const Fabrik_eintrag& e) const {
    const std::string typ = uebersicht::typname(e.typ);
    return e.stadt < 0 ? typ : typ + " bei " + la::stadtname(e.stadt);
}

// Rows without an entry stay empty. Cost and margin are written only for a valid product. Stock
// symbols go at y + 64 and their amounts at y + 97.
void FS_FA_UEBER::eintraege_zeichnen() {
    puffer_leeren();
    for (int k = 0; k < sichtbar; ++k) {
        const int e = eintrag_in_zeile(k);
        if (e < 0) continue;
        const Fabrik_eintrag& f = eintraege[static_cast<size_t>(e)];
        const int y = oben + zeilenhoehe * k;
        la::schreiben(puffer, titel(f), 0, y, hell);
        if (f.produkt >= 0 && f.produkt < produkt_anzahl) {
            const Produkt& p = spieldaten->produkte[static_cast<size_t>(f.produkt)];
            la::schreiben(puffer, zahl_text(p.herstellkosten, Zahlart::geld), 228, y + 21, hell);
            la::schreiben(puffer, zahl_text(spanne(f), Zahlart::geld), 264, y + 37, hell);
        }
        la::symbol_zeichnen(puffer, f.produkt, symbol_x, y + 24);
        for (int j = 0; j < Fabrik_eintrag::plaetze; ++j) {
            const auto i = static_cast<size_t>(j);
            if (f.bestand_produkt[i] < 0) continue;
            la::symbol_zeichnen(puffer, f.bestand_produkt[i], symbol_x + lager_abstand * j, y + 64);
            la::schreiben(puffer, zahl_text(f.menge[i]), symbol_x + lager_abstand * j, y + 97, hell);
        }
    }
    bereiche_zeigen();
}

// Re-reads only the entry opened by on_d. Its product may have changed, but the orders are not
// rebuilt, so the entry keeps its place.
void FS_FA_UEBER::eintrag_aktualisieren() {
    if (offener_eintrag < 0 || offener_eintrag >= anzahl) return;
    Fabrik_eintrag& e = eintraege[static_cast<size_t>(offener_eintrag)];
    if (Gebaude_basis* g = gebaude_liste != nullptr ? gebaude_liste->bei(e.gebaeude) : nullptr) e.produkt = g->produkt();
    bestaende_lesen(e);
}

void FS_FA_UEBER::bestaende_aktualisieren() {
    for (int i = 0; i < anzahl; ++i) bestaende_lesen(eintraege[static_cast<size_t>(i)]);
    eintraege_zeichnen();
}

// Marks only the chosen row even when the order stays the same. A real switch scrolls back to the
// first entry before redrawing.
void FS_FA_UEBER::on_liste_gewaehlt() {
    const int zeile = sortierliste->auswahl;
    if (zeile < 0 || zeile > 1) return;
    for (int z = 0; z < 2; ++z) sortierliste->markieren(z, z == zeile ? 1 : 0);
    if (zeile == sortierung) return;
    sortierung = zeile;
    sortierliste->zeichnen(1);
    erste = 0;
    eintraege_zeichnen();
}

// Remembers the entry and its building for the owner, hides the page and asks the owner to open
// the production page.
void FS_FA_UEBER::on_d(int zeile) {
    const int e = eintrag_in_zeile(zeile);
    if (e < 0) return;
    offener_eintrag = e;
    offenes_gebaeude = eintraege[static_cast<size_t>(e)].gebaeude;
    schwaerzen();
    melden(besitzer_, UM_PRODUKTION_OEFFNEN, 0, 0);
}

// Closes toward the map only when karte_vorbereiten succeeds; otherwise the page stays open.
void FS_FA_UEBER::on_s(int zeile) {
    const int e = eintrag_in_zeile(zeile);
    if (e < 0 || !uebersicht::karte_vorbereiten(eintraege[static_cast<size_t>(e)].gebaeude)) return;
    schliessen(1);
}

// Stores the order for the next opening and reports l: 0 from OK, 1 from Karte.
void FS_FA_UEBER::schliessen(int32_t l) {
    schwaerzen();
    spieldaten->fa_sortierung = sortierung;
    melden(besitzer_, UM_FA_UEBER_SCHLIESSEN, 0, l);
}

void FS_FA_UEBER::on_prod_ok() { schliessen(0); }

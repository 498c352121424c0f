/*
 * Builds and shows the overview of the player's shops. oeffnen loads the pictures, copies the
 * saved type filters into `filter`, registers a script dump and creates the window. It then builds
 * `eintraege` from the building list, reads their figures and applies the filters. `reihenfolge`
 * holds the entries' display order (by city, then type), `gefiltert` the ones in that order that
 * pass the filters, and `erste` is the position in `gefiltert` shown in column 0. The filters
 * return to the game state only through filter_speichern.
 */
#include "screens/fs_kh_ueber.h"

#include <string>
#include <vector>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaeude_liste.h"
#include "platform/headless/script.h"
#include "screens/laden_angaben.h"
#include "screens/uebersicht_teile.h"
#include "state/katalog.h"
#include "state/spieldaten.h"

namespace {

namespace la = laden_angaben;

// OK, the two arrows, and for each of the three columns its sales (D) and map (S) button. The
// columns' D buttons share one last value, and so do their S buttons.
constexpr Knopf knoepfe[] = {
    {ID_PROD_OK, 24, 427, 108, 40, 0}, {ID_LEFT, 272, 427, 108, 40, 108}, {ID_RI, 420, 427, 108, 40, 216},
    {ID_D1, 168, 392, 68, 20, 324},    {ID_S1, 244, 392, 68, 20, 392},    {ID_D2, 324, 392, 68, 20, 324},
    {ID_S2, 400, 392, 68, 20, 392},    {ID_D3, 480, 392, 68, 20, 324},    {ID_S3, 556, 392, 68, 20, 392},
};

// Row texts in the order of laden_angaben::typen: text k, filter k and typen[k] always belong
// together.
constexpr const char* filterzeilen[] = {"Spielwarenladen", "Sportgesch\x1d" "ft", "M\x1e" "belhaus", "Juwelier",
                                        "Elektrohandel",   "Autohaus",          "Baumarkt",        "Papierwaren"};
constexpr int liste_filter_id = 1020;
// Page coordinates. OnCreate shifts the rectangle by seite_x/seite_y to place the list window, and
// passes its own left/top as the list's place on the page surface.
constexpr platform::Rect filterliste_feld{16, 261, 144, 397};
constexpr int balken_y = 80;
constexpr int ordner_erweiterung = 9;
constexpr uint8_t hell = 10;

// The entries are drawn into this area. Its width 628 - 160 = 468 holds exactly the three columns
// of 156.
constexpr platform::Rect eintragsfeld{160, 52, 628, 392};
constexpr platform::Rect datumsfeld{20, 30, 220, 47};
constexpr int spaltenbreite = 156;
constexpr int spalte_x = 8;
constexpr int zeilenabstand = 17;
// Grid of the nine product places: three per row, 48 apart, with rows 85 apart starting at y 86.
constexpr int produkt_y = 86;
constexpr int produkt_zeile = 85;
constexpr int produkt_spalte = 48;

constexpr const char* abschnitt = "kh_ueber";

// Position of a building type in laden_angaben::typen, or -1 for any type that is not one of the
// eight filtered shop types.
int filterindex(int typ) {
    for (size_t k = 0; k < la::typen.size(); ++k)
        if (la::typen[k] == typ) return static_cast<int>(k);
    return -1;
}

}  // namespace

// The dump section is removed first, because its lambda captures `this`.
FS_KH_UEBER::~FS_KH_UEBER() {
    platform::script::remove_dump_section(abschnitt);
    filterliste.reset();
}

std::span<const Knopf> FS_KH_UEBER::knopftabelle() const { return knoepfe; }

uint32_t FS_KH_UEBER::standardknopf() const { return ID_PROD_OK; }

void FS_KH_UEBER::oeffnen(platform::Window& eltern, platform::Window& besitzer) {
    // Kept so that melden can report to the main window after the page is gone from view.
    besitzer_ = besitzer.id();
    bilder_laden(ordner_erweiterung, "scr_uevk.zbf", ordner_erweiterung, "scb_uevk.zbf");
    bereiche_anlegen(eintragsfeld, datumsfeld);
    // A working copy of the saved filters. Changes in the list touch only this copy.
    for (int k = 0; k < filteranzahl; ++k) filter[static_cast<size_t>(k)] = spieldaten->laden_filter[static_cast<size_t>(k)];
    // One line each for the counts, the filtered building numbers and the filters, then one per
    // visible column with each product as product:demand/delivered/stock.
    platform::script::set_dump_section(abschnitt, [this] {
        std::string reihe = "kh_ueber gefiltert";
        for (int i = 0; i < gefiltert_anzahl; ++i)
            reihe += " " + std::to_string(eintraege[static_cast<size_t>(gefiltert[static_cast<size_t>(i)])].gebaeude);
        std::string f = "kh_ueber filter";
        for (int32_t v : filter) f += " " + std::to_string(v);
        std::vector<std::string> z{"kh_ueber anzahl " + std::to_string(anzahl) + " erste " + std::to_string(erste),
                                   reihe, f};
        for (int s = 0; s < sichtbar; ++s) {
            const int e = eintrag_in_spalte(s);
            if (e < 0) continue;
            const Laden_eintrag& l = eintraege[static_cast<size_t>(e)];
            std::string zeile = "kh_ueber spalte " + std::to_string(s) + " gebaeude " + std::to_string(l.gebaeude) +
                                " typ " + std::to_string(l.typ) + " stadt " + std::to_string(l.stadt) + " kunden " +
                                std::to_string(l.kundenstock) + " gewinn " + std::to_string(l.gewinn_gesamt) +
                                " vormonat " + std::to_string(l.gewinn_vormonat);
            // eintrag_lesen fills the places from 0 without gaps, so the first -1 ends the
            // products.
            for (int j = 0; j < Laden_eintrag::plaetze && l.produkte[static_cast<size_t>(j)] >= 0; ++j)
                zeile += " " + std::to_string(l.produkte[static_cast<size_t>(j)]) + ":" +
                         std::to_string(l.bedarf[static_cast<size_t>(j)]) + "/" +
                         std::to_string(l.geliefert[static_cast<size_t>(j)]) + "/" +
                         std::to_string(l.bestand[static_cast<size_t>(j)]);
            z.push_back(zeile);
        }
        return z;
    });
    fenster_erzeugen(eltern, Umgebung::kachel_beim_zeichnen);
    eintraege_aufbauen();
    filtern();
}

int FS_KH_UEBER::OnCreate() {
    Vollbild_seite::OnCreate();
    // A multi-select list: each row is one filter's check mark, and a click is reported with
    // UM_LISTE_GEWAEHLT.
    filterliste = std::make_unique<LISTBOX>();
    filterliste->erzeugen(LISTBOX::stil_mehrfach, filterliste_feld.offset(seite_x, seite_y), *this, liste_filter_id,
                          &seite.surface(), &knopfleiste, filterliste_feld.left, filterliste_feld.top, 1,
                          UM_LISTE_GEWAEHLT);
    filterliste->balken_y = balken_y;
    filterliste_fuellen();
    return 0;
}

// Only types the catalogue offers in the current year and month get a row, so rows and filters can
// differ. zeilentyp maps each row to its filter index and holds -1 past the last row. Example: if
// type 1 is not yet on offer, row 1 holds filter 2.
void FS_KH_UEBER::filterliste_fuellen() {
    filterliste->leeren();
    zeilentyp.fill(-1);
    int zeile = 0;
    for (int k = 0; k < filteranzahl; ++k) {
        const Gebaude_typ& t = spieldaten->gebaeudetypen[static_cast<size_t>(la::typen[static_cast<size_t>(k)])];
        if (!katalog::gebaude_typ_im_angebot(t, spieldaten->jahr, spieldaten->monat)) continue;
        filterliste->zeile_anhaengen(filterzeilen[k]);
        filterliste->markieren(zeile, filter[static_cast<size_t>(k)] == 1 ? 1 : 0);
        zeilentyp[static_cast<size_t>(zeile++)] = k;
    }
    // The selection and the window of three start again from the top.
    filterliste->auswahl = 0;
    erste = 0;
}

// Without a building list or building, the entry keeps its old figures. The product places take
// the available products of this shop type in product order, at most nine; any further products
// are dropped.
void FS_KH_UEBER::eintrag_lesen(Laden_eintrag& e, bool alles, bool versorgung_steht) {
    Gebaude_basis* g = gebaude_liste != nullptr ? gebaude_liste->bei(e.gebaeude) : nullptr;
    if (g == nullptr) return;
    e.kundenstock = la::kunden_zaehlen(*g, e.typ, versorgung_steht);
    if (alles) {
        e.gewinn_gesamt = g->gewinn_gesamt();
        // Cleared because the loop below adds up last month's profit product by product.
        e.gewinn_vormonat = 0;
    }
    // A type's products all lie in its category's range.
    const la::Kategorie* k = la::kategorie(e.typ);
    if (k == nullptr) return;
    int j = 0;
    for (int p = k->erstes; p < k->erstes + k->anzahl && j < Laden_eintrag::plaetze; ++p) {
        const Produkt& pr = spieldaten->produkte[static_cast<size_t>(p)];
        if (pr.laden_typ != e.typ || pr.verfuegbar != 1) continue;
        const auto i = static_cast<size_t>(j++);
        int32_t z = 0;
        int32_t n = 1;
        e.produkte[i] = p;
        e.bedarf[i] = g->bedarf_verlauf(11, p);
        e.bestand[i] = g->bestand(p, z, n);
        // A partial read leaves the deliveries and profit from the last full read.
        if (!alles) continue;
        e.geliefert[i] = g->geliefert(0, p);
        e.gewinn_vormonat += g->gewinn_verlauf(10, p);
    }
}

// Every buffer is cleared to -1 first. Then each building number from 0 to hoechste_nummer that
// belongs to the player and has a filtered shop type becomes one entry, in building order.
void FS_KH_UEBER::eintraege_aufbauen() {
    anzahl = 0;
    gefiltert_anzahl = 0;
    reihenfolge.fill(-1);
    gefiltert.fill(-1);
    for (Laden_eintrag& e : eintraege) {
        e.produkte.fill(-1);
        e.bedarf.fill(-1);
        e.bestand.fill(-1);
        e.geliefert.fill(-1);
    }
    if (gebaude_liste == nullptr) return;
    for (int nummer = 0; nummer <= Gebaude_liste::hoechste_nummer; ++nummer) {
        const Gebaude_basis* g = gebaude_liste->bei(nummer);
        if (g == nullptr || g->besitzer != besitzer_spieler || filterindex(g->typ) < 0) continue;
        Laden_eintrag& e = eintraege[static_cast<size_t>(anzahl)];
        e.typ = g->typ;
        e.gebaeude = nummer;
        e.stadt = la::stadtindex_bei(g->x, g->y);
        reihenfolge[static_cast<size_t>(anzahl)] = anzahl;
        ++anzahl;
    }
    // By city, then by type.
    std::array<int32_t, hoechste_eintraege> schluessel{};
    for (int i = 0; i < anzahl; ++i) {
        const Laden_eintrag& e = eintraege[static_cast<size_t>(i)];
        // Example: city -1, type 5 gives 5, and city 0, type 5 gives 261. Shops without a city
        // therefore sort first, and the type only orders within one city while it stays below 256.
        schluessel[static_cast<size_t>(i)] = (e.stadt + 1) * 256 + e.typ;
    }
    const auto n = static_cast<size_t>(anzahl);
    // Only reihenfolge (at first 0..anzahl-1) is reordered. eintraege stay in building order, so
    // gefiltert and offener_eintrag index eintraege directly.
    uebersicht::sortieren(std::span(reihenfolge).first(n), std::span(schluessel).first(n));
    alle_lesen();
}

// Because the entries are read in display order, shops of the same city and type are adjacent.
// Example: for three toy shops in one city, the first rebuilds the coverage and the next two reuse
// it.
void FS_KH_UEBER::alle_lesen() {
    const Laden_eintrag* vorher = nullptr;
    for (int i = 0; i < anzahl; ++i) {
        Laden_eintrag& e = eintraege[static_cast<size_t>(reihenfolge[static_cast<size_t>(i)])];
        eintrag_lesen(e, true, vorher != nullptr && vorher->stadt == e.stadt && vorher->typ == e.typ);
        vorher = &e;
    }
}

// Keeps the display order. An entry passes when some listed row has its filter at 1 and its type
// equals the entry's type. Unlisted types (row -1) never pass, even when their saved filter is 1.
void FS_KH_UEBER::filtern() {
    gefiltert_anzahl = 0;
    gefiltert.fill(-1);
    for (int i = 0; i < anzahl; ++i) {
        const int e = reihenfolge[static_cast<size_t>(i)];
        const int typ = eintraege[static_cast<size_t>(e)].typ;
        bool passt = false;
        for (int32_t k : zeilentyp)
            passt = passt || (k >= 0 && filter[static_cast<size_t>(k)] == 1 && la::typen[static_cast<size_t>(k)] == typ);
        if (passt) gefiltert[static_cast<size_t>(gefiltert_anzahl++)] = e;
    }
}

int FS_KH_UEBER::eintrag_in_spalte(int spalte) const {
    const int i = erste + spalte;
    // Past gefiltert_anzahl the -1 fill answers, so columns after the last shop stay empty.
    // Example: with 4 matches and erste 3, column 0 is gefiltert[3] and columns 1 and 2 give -1.
    return i >= 0 && i < hoechste_eintraege ? gefiltert[static_cast<size_t>(i)] : -1;
}

void FS_KH_UEBER::eintraege_zeichnen() {
    puffer_leeren();
    for (int r = 0; r < sichtbar; ++r) {
        const int e = eintrag_in_spalte(r);
        if (e < 0) continue;
        const Laden_eintrag& l = eintraege[static_cast<size_t>(e)];
        // Columns start at x 8, 164 and 320. The five text rows below lie 17 apart from y -1.
        const int x0 = spalte_x + spaltenbreite * r;
        la::schreiben(puffer, uebersicht::typname(l.typ), x0, -1, hell);
        la::schreiben(puffer, la::stadtname(l.stadt), x0, -1 + zeilenabstand, hell);
        la::schreiben(puffer, zahl_text(l.kundenstock), x0, -1 + 2 * zeilenabstand, hell);
        la::schreiben(puffer, zahl_text(l.gewinn_gesamt, Zahlart::geld), x0, -1 + 3 * zeilenabstand, hell);
        la::schreiben(puffer, zahl_text(l.gewinn_vormonat, Zahlart::geld), x0, -1 + 4 * zeilenabstand, hell);
        for (int platz = 0; platz < Laden_eintrag::plaetze; ++platz) {
            const auto i = static_cast<size_t>(platz);
            if (l.produkte[i] < 0) continue;
            // Example: place 4 lies in grid column 1, row 1, so x0 + 56, y 171. Demand, deliveries
            // and stock follow under the symbol at +33, +50 and +67.
            const int x = x0 + 8 + produkt_spalte * (platz % 3);
            const int y = produkt_y + produkt_zeile * (platz / 3);
            la::symbol_zeichnen(puffer, l.produkte[i], x, y);
            la::schreiben(puffer, std::to_string(l.bedarf[i]), x, y + 33, hell);
            la::schreiben(puffer, std::to_string(l.geliefert[i]), x, y + 50, hell);
            la::schreiben(puffer, std::to_string(l.bestand[i]), x, y + 67, hell);
        }
    }
    bereiche_zeigen();
}

void FS_KH_UEBER::eintrag_aktualisieren() {
    // Only the entry whose sales page was opened, and without the profits and deliveries.
    if (offener_eintrag < 0 || offener_eintrag >= anzahl) return;
    eintrag_lesen(eintraege[static_cast<size_t>(offener_eintrag)], false);
}

void FS_KH_UEBER::monat_aktualisieren() {
    alle_lesen();
    eintraege_zeichnen();
}

// Called only from on_s and on_prod_ok, so opening a sales page leaves the saved filters as they
// were.
void FS_KH_UEBER::filter_speichern() {
    for (int k = 0; k < filteranzahl; ++k) spieldaten->laden_filter[static_cast<size_t>(k)] = filter[static_cast<size_t>(k)];
}

void FS_KH_UEBER::on_liste_gewaehlt() {
    const int zeile = filterliste->auswahl;
    if (zeile < 0 || zeile >= filteranzahl || zeilentyp[static_cast<size_t>(zeile)] < 0) return;
    // The row's mark becomes its filter's value, found through zeilentyp.
    filter[static_cast<size_t>(zeilentyp[static_cast<size_t>(zeile)])] = filterliste->ist_markiert(zeile) != 0 ? 1 : 0;
    filterliste->zeichnen(1);
    // The view starts again at the first match, because the old `erste` may lie past the new list.
    erste = 0;
    filtern();
    eintraege_zeichnen();
}

void FS_KH_UEBER::on_d(int spalte) {
    const int e = eintrag_in_spalte(spalte);
    if (e < 0) return;
    // Remembered so that eintrag_aktualisieren can re-read this entry once the sales page closes.
    offener_eintrag = e;
    gebaeude = eintraege[static_cast<size_t>(e)].gebaeude;
    schwaerzen();
    melden(besitzer_, UM_VERKAUF_OEFFNEN, 0, 0);
}

void FS_KH_UEBER::on_s(int spalte) {
    const int e = eintrag_in_spalte(spalte);
    // When the map cannot be prepared for the building, nothing happens and the page stays open.
    if (e < 0 || !uebersicht::karte_vorbereiten(eintraege[static_cast<size_t>(e)].gebaeude)) return;
    schwaerzen();
    filter_speichern();
    // Last value 1, where OK sends 0, so the main window can tell the map jump from a plain close.
    melden(besitzer_, UM_KH_UEBER_SCHLIESSEN, 0, 1);
}

void FS_KH_UEBER::on_prod_ok() {
    schwaerzen();
    filter_speichern();
    melden(besitzer_, UM_KH_UEBER_SCHLIESSEN, 0, 0);
}

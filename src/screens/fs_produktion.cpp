/*
 * Shows and edits one factory's production. oeffnen resolves the building, picks the page graphics
 * by factory type, takes the building's current product and loads its picture. OnCreate then
 * builds the product picker, the cost list and the stock list. Clicking the product field of the
 * player's own factory opens the picker, whose choice arrives as UM_PRODUKT_GEWAEHLT and refreshes
 * the picture and both lists, but only OK writes the product to the building. Painting and each
 * choice first check that the building still stands; if it is gone, the page is cancelled.
 */
#include "screens/fs_produktion.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "platform/headless/script.h"
#include "screens/laden_angaben.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "view/spiel_feld.h"

namespace {

namespace la = laden_angaben;

constexpr Knopf knoepfe[] = {
    {ID_LAGER_UP, 360, 359, 36, 24, 0},
    {ID_LAGER_DOWN, 360, 384, 36, 24, 36},
    {ID_PROD_OK, 516, 373, 108, 40, 72},
    {ID_PROD_ABBRUCH, 516, 423, 108, 40, 180},
};

// Control ids of the two lists OnCreate creates.
constexpr int liste_kosten_id = 1021;
constexpr int liste_lager_id = 1022;
constexpr platform::Rect kostenfeld{8, 162, 256, 281};
constexpr platform::Rect lagerfeld{8, 332, 344, 434};
// Clicks inside this rectangle, in page coordinates, open the product picker.
constexpr platform::Rect produktfeld{16, 95, 260, 112};
constexpr platform::Point name_ort{28, 95};
constexpr platform::Point bild_ort{276, 84};
constexpr int bildgroesse = 200;
constexpr uint8_t schwarz = 0;

constexpr int ordner_grafik = 0;
constexpr int ordner_erweiterung = 9;
// Pictures of products from this index on are read from the extension directory.
constexpr int erstes_erweitertes_produkt = 44;
// Loaded for a factory without production, though not drawn.
constexpr int bild_ohne_produkt = 9;

constexpr int picker_blatt = 2;

// The picker's category by the factory's building group.
struct Kategorie {
    int gruppe;
    const char* name;
};
// A group missing here gives the picker an empty category name.
constexpr Kategorie kategorien[] = {{9, "Autos"},    {10, "Holzindustrie"}, {11, "Elektronik"},
                                    {12, "Sportartikel"}, {13, "Spielwaren"}, {14, "Schmuck"},
                                    {20, "Baubedarf"}, {21, "Papier"},        {22, "Druck"}};

// Caps on the marks drawn per row; the number in the text still shows the full quantity.
constexpr int max_eingangsmarken = 24;
constexpr int max_lagermarken = 39;

constexpr const char* abschnitt = "produktion";

// The page number of a factory type and its directory row.
struct Seitennummer {
    int typ, nummer, zeile;
};
// A factory type not listed falls back to the first entry in oeffnen.
constexpr Seitennummer seiten[] = {{14, 7, ordner_grafik},  {15, 8, ordner_grafik},  {16, 9, ordner_grafik},
                                   {17, 10, ordner_grafik}, {18, 11, ordner_grafik}, {19, 12, ordner_grafik},
                                   {37, 68, ordner_erweiterung}, {38, 67, ordner_erweiterung},
                                   {39, 69, ordner_erweiterung}};

// A count of zero or below gives an empty string.
std::string marken(int anzahl) { return std::string(static_cast<size_t>(std::max(anzahl, 0)), FS_PRODUKTION::marke); }

// The advance of a row's marks: wide for few, tighter as they grow.
int abstand(int menge, int bis_16, int bis_8) { return menge <= bis_16 ? 16 : menge <= bis_8 ? 8 : 4; }

// A row without its marks, then their count and spacing: what the dump shows of a list.
std::string zeilen_dump(const LISTBOX& l, int zeile) {
    std::string t = l.zeilentext(zeile);
    // Example: a row with five marks stored with advance 16 dumps as its text followed by [5 x
    // 16]; the advance is the value kept with the row.
    const auto n = std::count(t.begin(), t.end(), FS_PRODUKTION::marke);
    t.erase(std::remove(t.begin(), t.end(), FS_PRODUKTION::marke), t.end());
    if (n > 0) t += " [" + std::to_string(n) + " x " + std::to_string(l.werte[static_cast<size_t>(zeile)]) + "]";
    return t;
}

}  // namespace

FS_PRODUKTION::~FS_PRODUKTION() {
    // The dump callback captures this, so it is removed first.
    platform::script::remove_dump_section(abschnitt);
    kostenliste.reset();
    lagerliste.reset();
    produktwahl.reset();
    puffer.freigeben();
    produktbild.freigeben();
    if (sound_verwaltung != nullptr) sound_verwaltung->cd_weiter_stop();
}

std::span<const Knopf> FS_PRODUKTION::knopftabelle() const { return knoepfe; }

uint32_t FS_PRODUKTION::standardknopf() const { return ID_PROD_OK; }

void FS_PRODUKTION::oeffnen(platform::Window& besitzer, int nummer) {
    besitzer_ = besitzer.id();
    gebaeude = Gebaeude_griff(nummer);
    typ = gebaeude.typ();
    const auto* s = std::find_if(std::begin(seiten), std::end(seiten), [this](const Seitennummer& e) { return e.typ == typ; });
    const Seitennummer seite_nr = s != std::end(seiten) ? *s : seiten[0];
    const std::string n = std::to_string(seite_nr.nummer);
    bilder_laden(seite_nr.zeile, "scr_" + n + ".zbf", seite_nr.zeile, "scb_" + n + ".zbf");
    // Without a standing building, produkt stays -1, which the page shows as no production.
    if (Gebaude_basis* g = gebaeude.gebaeude()) produkt = g->produkt();
    produktbild_laden();
    puffer.erzeugen(knopfleiste, seite_breite, seite_hoehe);
    platform::script::set_dump_section(abschnitt, [this] {
        std::vector<std::string> z{"produktion gebaeude " + std::to_string(gebaeude.nummer()) + " typ " +
                                       std::to_string(typ) + " produkt " + std::to_string(produkt),
                                   "produktion angebot"};
        for (int p : angebot()) z[1] += " " + std::to_string(p);
        if (kostenliste)
            for (int i = 0; i < kostenliste->anzahl; ++i) z.push_back("produktion kosten " + zeilen_dump(*kostenliste, i));
        if (lagerliste) {
            z.push_back("produktion lager zeilen " + std::to_string(lagerliste->anzahl) + " erste " +
                        std::to_string(lagerliste->erste_zeile));
            for (int i = 0; i < lagerliste->anzahl; ++i) z.push_back("produktion lager " + zeilen_dump(*lagerliste, i));
        }
        if (produktwahl) z.push_back("produktion " + produktwahl->dumpzeile());
        return z;
    });
    fenster_erzeugen(besitzer, Umgebung::kachel_beim_zeichnen);
}

int FS_PRODUKTION::OnCreate() {
    produktwahl = std::make_unique<POPUP_PRODUKTE>();
    // The picker opens on this window with the button bar's palette and is filled with the
    // factory's products under one category.
    produktwahl->oeffnen(*this, picker_blatt, knopfleiste.palette);
    produkte_fuellen();
    Vollbild_seite::OnCreate();
    kostenliste = seitenliste(kostenfeld, liste_kosten_id, 0, 0);
    lagerliste = seitenliste(lagerfeld, liste_lager_id, 0, 0);
    // Both lists get the same symbol settings before any rows are added.
    for (LISTBOX* l : {kostenliste.get(), lagerliste.get()}) {
        l->symbolmodus = 1;
        l->symbole_rechts = 1;
    }
    kosten_fuellen();
    lager_fuellen();
    if (sound_verwaltung != nullptr) sound_verwaltung->cd_titel_3();
    return 0;
}

std::vector<int> FS_PRODUKTION::angebot() const {
    std::vector<int> p;
    const int gruppe = Vorgabedaten::gebaude_gruppe(typ);
    for (int k = 0; k < produkt_anzahl; ++k) {
        const Produkt& pr = spieldaten->produkte[static_cast<size_t>(k)];
        // Only available products of the factory's group are offered. k rises, so the list is
        // ascending; an empty result leaves the picker with only the choice of no production.
        if (pr.hersteller == gruppe && pr.verfuegbar == 1) p.push_back(k);
    }
    return p;
}

const char* FS_PRODUKTION::kategoriename(int typ) {
    const int gruppe = Vorgabedaten::gebaude_gruppe(typ);
    for (const Kategorie& k : kategorien)
        if (k.gruppe == gruppe) return k.name;
    return "";
}

void FS_PRODUKTION::produkte_fuellen() {
    produktwahl->leeren();
    produktwahl->kategorie_hinzufuegen(0, kategoriename(typ));
    for (int p : angebot()) produktwahl->produkt_hinzufuegen(0, p);
    // Lets the picker return no production as a choice.
    produktwahl->ohne_erlaubt = 1;
}

bool FS_PRODUKTION::eigene_fabrik() const {
    const Gebaude_basis* g = gebaeude.gebaeude();
    // False both for a building that is gone and for a rival's factory.
    return g != nullptr && g->besitzer == besitzer_spieler;
}

bool FS_PRODUKTION::gebaeude_weg() {
    if (gebaeude.gebaeude() != nullptr) return false;
    // Posting the cancel instead of calling it lets the current handler finish before the page
    // closes; every caller returns at once on true.
    window_system()->post(id(), platform::msg::command, ID_PROD_ABBRUCH);
    return true;
}

FS_PRODUKTION::Zeile FS_PRODUKTION::eingangszeile(int menge, int eingang) {
    // The text is the formatted quantity, the quantity again in brackets, the input's name, then
    // up to 24 marks: 30 units still show 24 marks, with advance 4.
    return {zahl_text(menge) + " (" + std::to_string(menge) + ") " + la::produktname(eingang) +
                marken(std::min(menge, max_eingangsmarken)),
            abstand(menge, 6, 12)};
}

FS_PRODUKTION::Zeile FS_PRODUKTION::lagerzeile(int menge, int p) {
    // Stock rows cap at 39 marks and space them 16 up to 10 units, 8 up to 19 and 4 beyond.
    return {zahl_text(menge) + " " + la::produktname(p) + marken(std::min(menge, max_lagermarken)),
            abstand(menge, 10, 19)};
}

std::vector<FS_PRODUKTION::Zeile> FS_PRODUKTION::kostenzeilen(int p) {
    // An out-of-range product, such as -1 for none, gives zero cost and profit and the heading
    // with no input rows under it.
    const bool da = p >= 0 && p < produkt_anzahl;
    const Produkt* pr = da ? &spieldaten->produkte[static_cast<size_t>(p)] : nullptr;
    const int64_t kosten = da ? pr->herstellkosten : 0;
    const int64_t gewinn = da ? la::spanne(*pr) : 0;
    std::vector<Zeile> z{{zahl_text(kosten, Zahlart::geld, "Kosten / Einheit: ")},
                         {zahl_text(gewinn, Zahlart::geld, "Erw.Gewinn / Einheit: ")},
                         {""},
                         {"Ben\x1etigte Produkte / Einheit:"}};
    if (!da) return z;
    // Three inputs at most; an empty slot ends them.
    for (size_t i = 0; i < pr->eingaenge.size() && pr->eingaenge[i] != kein_produkt; ++i)
        z.push_back(eingangszeile(pr->eingangsmengen[i], pr->eingaenge[i]));
    return z;
}

void FS_PRODUKTION::kosten_fuellen() {
    kostenliste->leeren();
    // Each row's advance is stored as its value, which zeilen_dump reads back.
    for (const Zeile& z : kostenzeilen(produkt)) kostenliste->zeile_mit_wert_anhaengen(z.text, z.abstand);
    // Scrolls to the top and clears the selection, so a refill never keeps a stale row.
    kostenliste->erste_zeile_setzen(0);
    kostenliste->auswahl = -1;
}

void FS_PRODUKTION::lager_fuellen() {
    lagerliste->leeren();
    if (Gebaude_basis* g = gebaeude.gebaeude()) {
        for (int k = 0; k < produkt_anzahl; ++k) {
            int32_t zaehler = 0, nenner = 1;
            // Only products with a positive stock get a row, in product-index order.
            const int n = g->bestand(k, zaehler, nenner);
            if (n <= 0) continue;
            const Zeile z = lagerzeile(n, k);
            lagerliste->zeile_mit_wert_anhaengen(z.text, z.abstand);
        }
    }
    lagerliste->erste_zeile_setzen(0);
    lagerliste->auswahl = -1;
}

void FS_PRODUKTION::produktbild_laden() {
    const bool erweitert = produkt >= erstes_erweitertes_produkt;
    // Picture files count from 1: product 0 loads fps_1.zbf, and product 44 loads fps_45.zbf from
    // the extension directory; no product loads file 9 from the graphics directory.
    const int nummer = produkt >= 0 && produkt < produkt_anzahl ? produkt + 1 : bild_ohne_produkt;
    const std::string datei = "fps_" + std::to_string(nummer) + ".zbf";
    produktbild.neu_laden(spieldaten->pfad(erweitert ? ordner_erweiterung : ordner_grafik, datei));
}

void FS_PRODUKTION::seite_zeichnen() {
    puffer.surface().copy(seite.surface(), platform::Rect::from_size(0, 0, seite_breite, seite_hoehe), {0, 0});
    // With no production, only the text is shown; otherwise the picture, if it loaded, and the
    // product name.
    if (produkt < 0 || produkt >= produkt_anzahl) {
        la::schreiben(puffer, "Keine Produktion", name_ort.x, name_ort.y, schwarz);
    } else {
        if (produktbild.existiert())
            puffer.surface().copy(produktbild.surface(), platform::Rect::from_size(0, 0, bildgroesse, bildgroesse),
                                  bild_ort);
        la::schreiben(puffer, la::produktname(produkt), name_ort.x, name_ort.y, schwarz);
    }
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(knopfleiste.palette);
    // The whole page is copied first, so the lists and buttons must be drawn after it to stay on
    // top.
    wing_kopieren(c, seite_x, seite_y, seite_breite, seite_hoehe, puffer.surface(), 0, 0);
    kostenliste->zeichnen(1);
    lagerliste->zeichnen(1);
    knoepfe_zeichnen();
}

void FS_PRODUKTION::OnPaint() {
    Vollbild_seite::OnPaint();
    // A vanished building skips drawing; the posted cancel then closes the page.
    if (gebaeude_weg()) return;
    seite_zeichnen();
}

void FS_PRODUKTION::OnLButtonDown(uint32_t /*flags*/, platform::Point punkt) {
    const platform::Point p{punkt.x - seite_x, punkt.y - seite_y};
    // Clicks outside the product field, and any click on a rival's factory, are ignored. The page
    // is redrawn before the picker shows, centred on the current product.
    if (!produktfeld.contains(p) || !eigene_fabrik()) return;
    seite_zeichnen();
    produktwahl->mittig_zeigen(produkt);
}

int32_t FS_PRODUKTION::on_message(uint32_t code, uint32_t /*w*/, int32_t /*l*/) {
    if (code != UM_PRODUKT_GEWAEHLT) return 0;
    // The choice is read before the picker is hidden; keine_wahl means it was closed without a
    // pick.
    const int32_t wahl = produktwahl->wahl;
    produktwahl->verbergen();
    if (wahl != POPUP_PRODUKTE::keine_wahl) on_produkt_gewaehlt(wahl);
    return 0;
}

void FS_PRODUKTION::on_produkt_gewaehlt(int32_t wahl) {
    if (gebaeude_weg()) return;
    // An unchanged choice or a rival's factory only redraws. Otherwise the picture and both lists
    // follow the new product, while the building itself changes only on OK.
    if (wahl != produkt && eigene_fabrik()) {
        produkt = wahl;
        produktbild_laden();
        if (sound_verwaltung != nullptr) sound_verwaltung->cd_fortsetzen();
        kosten_fuellen();
        lager_fuellen();
    }
    seite_zeichnen();
}

void FS_PRODUKTION::lager_zeichnen() {
    if (gebaeude_weg()) return;
    lagerliste->zeichnen(1);
}

void FS_PRODUKTION::on_lager_down() {
    // Scrolls one row while rows remain below the six visible ones: with 9 rows, the first row
    // goes from 0 up to 3.
    if (lagerliste->erste_zeile + lager_zeilen >= lagerliste->anzahl) return;
    lagerliste->erste_zeile_setzen(lagerliste->erste_zeile + 1);
    lager_zeichnen();
}

void FS_PRODUKTION::on_lager_up() {
    // Six rows or fewer never scroll.
    if (lagerliste->anzahl <= lager_zeilen || lagerliste->erste_zeile <= 0) return;
    lagerliste->erste_zeile_setzen(lagerliste->erste_zeile - 1);
    lager_zeichnen();
}

void FS_PRODUKTION::on_prod_ok() {
    if (eigene_fabrik()) {
        Gebaude_basis& g = *gebaeude.gebaeude();
        // The building is written only when its product actually changes, and only then is the map
        // told to redraw its object signs.
        if (g.produkt() != produkt) {
            g.produkt_setzen(produkt);
            // The map shows each factory's product sign.
            spieldaten->objekte_neu = 1;
            if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
        }
    }
    schwaerzen();
    melden(besitzer_, UM_PRODUKTION_SCHLIESSEN, 0, 0);
}

void FS_PRODUKTION::on_prod_abbruch() {
    // Cancel leaves the building as it is but reports the same close message as OK.
    schwaerzen();
    melden(besitzer_, UM_PRODUKTION_SCHLIESSEN, 0, 0);
}

void FS_PRODUKTION::on_command(uint32_t id) {
    switch (id) {
    case ID_LAGER_UP: on_lager_up(); break;
    case ID_LAGER_DOWN: on_lager_down(); break;
    case ID_PROD_OK: on_prod_ok(); break;
    case ID_PROD_ABBRUCH: on_prod_abbruch(); break;
    default: break;
    }
}

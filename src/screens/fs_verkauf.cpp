/*
 * Shows and edits one shop's selling terms. oeffnen takes the building handle, loads the page
 * pictures and reads the shop's product and advertising level. OnCreate builds the product picker,
 * copies the price steps of the shop's category and draws the stock column into the clean page.
 * Painting copies that clean page into a page-sized buffer, adds the product picture, name and
 * changing value lines, then copies the buffer to the window. The price buttons, the advertising
 * list and the picker change only the page's own copies, and on_prod_ok writes them into the
 * building only when it is the player's.
 */
#include "screens/fs_verkauf.h"

#include <string>
#include <vector>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "buildings/laden.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "platform/headless/script.h"
#include "screens/laden_angaben.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"

namespace {

namespace la = laden_angaben;

// Each row starts with the command id that on_command dispatches; knopftabelle hands this table to
// the base page.
constexpr Knopf knoepfe[] = {
    {ID_PREIS_UP, 224, 134, 36, 24, 0},     {ID_PREIS_DOWN, 224, 159, 36, 24, 36},
    {ID_PROD_OK, 516, 324, 108, 40, 72},    {ID_PROD_ABBRUCH, 516, 374, 108, 40, 180},
    {ID_STATISTIK, 516, 424, 108, 40, 288},
};

// One row per advertising level, in level order: the row index is the value stored in werbung, so
// on_liste_gewaehlt accepts rows 0 to 3 only.
constexpr const char* werbezeilen[] = {"Keine Werbung", "Wenig (15.000,- / Monat)", "Mittel (30.000,- / Monat)",
                                       "Viel (45.000,- / Monat)"};
constexpr int liste_werbung_id = 1021;
constexpr int picker_blatt = 3;
constexpr platform::Rect werbeliste_feld{20, 373, 216, 445};
constexpr int balken_y = 80;
constexpr uint8_t schwarz = 0;
constexpr uint8_t hell = 10;

// A rectangle of one changing line in page coordinates, zeilenhoehe high. werte_schreiben restores
// each from the clean page before writing into it, and werte_zeichnen copies only these rectangles
// to the window, so a price change does not redraw the whole page.
struct Zeile {
    int x, y, breite;
};
// The changing lines: step label, price, profit, demand, the two delivery lines.
constexpr Zeile stufenzeile{32, 151, 184};
constexpr Zeile preiszeile{80, 249, 136};
constexpr Zeile gewinnzeile{72, 266, 144};
constexpr Zeile bedarfszeile{100, 283, 116};
constexpr Zeile vormonatszeile{16, 300, 200};
constexpr Zeile aktuellzeile{16, 317, 200};
constexpr Zeile wertezeilen[] = {stufenzeile, preiszeile, gewinnzeile, bedarfszeile, vormonatszeile, aktuellzeile};
// The lines from price to current delivery lie exactly this far apart: 249, 266, 283, 300, 317.
constexpr int zeilenhoehe = 17;

constexpr int bild_x = 16;
constexpr int bild_y = 180;
constexpr int name_x = 32;
constexpr int name_y = 84;
constexpr int bestand_x = 280;
constexpr int bestand_text_x = 320;
constexpr int bestand_y = 85;
// A stock entry shows its amount at y and its name 17 below, so entries follow each other 34
// apart, starting at y 85.
constexpr int bestand_abstand = 34;

// Name of the dump section that oeffnen registers with the headless script and the destructor
// removes.
constexpr const char* abschnitt = "verkauf";

}  // namespace

// The dump section goes first, since its callback reads this page's members and the picker; the
// sound is stopped only when a sound manager exists.
FS_VERKAUF::~FS_VERKAUF() {
    platform::script::remove_dump_section(abschnitt);
    werbeliste.reset();
    produktwahl.reset();
    puffer.freigeben();
    if (sound_verwaltung != nullptr) sound_verwaltung->cd_weiter_stop_2();
}

std::span<const Knopf> FS_VERKAUF::knopftabelle() const { return knoepfe; }

uint32_t FS_VERKAUF::standardknopf() const { return ID_PROD_OK; }

// Everything OnCreate reads (handle, shop type, pictures, buffer, product and level) is set before
// fenster_erzeugen. When the building is already gone, product and level keep their defaults of 0.
void FS_VERKAUF::oeffnen(platform::Window& besitzer, int nummer) {
    besitzer_ = besitzer.id();
    gebaeude = Gebaeude_griff(nummer);
    ladentyp = gebaeude.typ();
    const la::Seitenbilder b = la::seitenbilder(ladentyp, 29, 71, 70);
    bilder_laden(b.zeile, b.seite, b.zeile, b.leiste);
    puffer.erzeugen(knopfleiste, seite_breite, seite_hoehe);
    if (Gebaude_basis* g = gebaeude.gebaeude()) {
        produkt = g->produkt();
        werbung = g->werbung();
    }
    // The callback calls verkaufspreis and gewinn, which index the product table with produkt, and
    // it names a missing picker instead of dereferencing it.
    platform::script::set_dump_section(abschnitt, [this] {
        std::string s = "verkauf stufen";
        for (int32_t v : preisstufen) s += " " + std::to_string(v);
        return std::vector<std::string>{
            "verkauf gebaeude " + std::to_string(gebaeude.nummer()) + " typ " + std::to_string(ladentyp),
            "verkauf produkt " + std::to_string(produkt) + " werbung " + std::to_string(werbung), s,
            "verkauf preis " + std::to_string(verkaufspreis()) + " gewinn " + std::to_string(gewinn()) +
                " bedarf " + std::to_string(angezeigter_bedarf),
            "verkauf " + (produktwahl ? produktwahl->dumpzeile() : std::string("produktwahl fehlt"))};
    });
    fenster_erzeugen(besitzer, Umgebung::kachel_beim_zeichnen);
}

// The picker is created before the base OnCreate and before produkte_fuellen, which fills it. The
// advertising list is bound to the page surface at its field shifted by the page origin, and it
// reports UM_VERKAUF_LISTE_GEWAEHLT, which on_message routes to on_liste_gewaehlt.
int FS_VERKAUF::OnCreate() {
    produktwahl = std::make_unique<POPUP_PRODUKTE>();
    produktwahl->oeffnen(*this, picker_blatt, knopfleiste.palette);
    Vollbild_seite::OnCreate();
    produkte_fuellen();
    werbeliste = std::make_unique<LISTBOX>();
    werbeliste->erzeugen(0, werbeliste_feld.offset(seite_x, seite_y), *this, liste_werbung_id, &seite.surface(),
                         &knopfleiste, werbeliste_feld.left, werbeliste_feld.top, 1, UM_VERKAUF_LISTE_GEWAEHLT);
    werbeliste->balken_y = balken_y;
    werbung_fuellen();
    // The stock column is drawn once, into the clean page itself, so every later copy of the page
    // carries it.
    bestand_zeichnen();
    if (sound_verwaltung != nullptr) sound_verwaltung->cd_titel_4();
    return 0;
}

void FS_VERKAUF::produkte_fuellen() {
    // Steps are cleared first, so with no category or no building all nine stay 0 and stufe
    // returns 0. Otherwise step i is the building's price step of product erstes + i.
    preisstufen.fill(0);
    la::picker_fuellen(*produktwahl, ladentyp);
    const la::Kategorie* k = la::kategorie(ladentyp);
    Gebaude_basis* g = gebaeude.gebaeude();
    if (k == nullptr || g == nullptr) {
        produkt = 0;
        return;
    }
    erstes_produkt = k->erstes;
    for (int i = 0; i < k->anzahl; ++i) preisstufen[static_cast<size_t>(i)] = g->preis(k->erstes + i);
    // A remembered product outside the range (a damaged file) would index no step: the first is shown.
    if (produkt < k->erstes || produkt >= k->erstes + k->anzahl) produkt = k->erstes;
}

// The row index equals the level, so the shop's level is both selected and marked.
void FS_VERKAUF::werbung_fuellen() {
    werbeliste->leeren();
    for (const char* z : werbezeilen) werbeliste->zeile_anhaengen(z);
    werbeliste->waehlen(werbung);
    werbeliste->markieren(werbung, 1);
}

// Walks the nine products from erstes_produkt and stops at the end of the product table. It skips
// any product that is not available, belongs to another shop type or has no stock, and only drawn
// entries advance y. Example: with stock only in the first and third products, they land at y 85
// and 119.
void FS_VERKAUF::bestand_zeichnen() {
    Gebaude_basis* g = gebaeude.gebaeude();
    if (g == nullptr) return;
    int y = bestand_y;
    for (int k = 0; k < stufen; ++k) {
        const int p = erstes_produkt + k;
        if (p >= produkt_anzahl) break;
        const Produkt& pr = spieldaten->produkte[static_cast<size_t>(p)];
        int32_t z = 0;
        int32_t n = 1;
        const int menge = g->bestand(p, z, n);
        if (pr.verfuegbar != 1 || pr.laden_typ != ladentyp || menge <= 0) continue;
        la::schreiben(seite, zahl_text(menge), bestand_text_x, y, hell);
        la::schreiben(seite, la::produktname(p), bestand_text_x, y + 17, hell);
        la::symbol_zeichnen(seite, p, bestand_x, y);
        y += bestand_abstand;
    }
}

// The index is relative to the category's first product. Outside 0..8 the step is 0, just as after
// produkte_fuellen found no category.
int FS_VERKAUF::stufe() const {
    const int i = produkt - erstes_produkt;
    return i >= 0 && i < stufen ? preisstufen[static_cast<size_t>(i)] : 0;
}

int64_t FS_VERKAUF::preis() const {
    return la::aktueller_preis(spieldaten->produkte[static_cast<size_t>(produkt)], spieldaten->jahr);
}

int64_t FS_VERKAUF::verkaufspreis() const { return la::verkaufspreis(preis(), stufe()); }

// Profit per unit is the selling price at the page's step minus the product's unit cost.
int64_t FS_VERKAUF::gewinn() const {
    return verkaufspreis() - spieldaten->produkte[static_cast<size_t>(produkt)].stueckkosten;
}

// The result follows the page's current step and level, not the building's stored ones.
// werte_schreiben keeps the drawn value in angezeigter_bedarf, so the dump reports what the page
// shows.
int FS_VERKAUF::bedarf() {
    Gebaude_basis* g = gebaeude.gebaeude();
    if (g == nullptr) return 0;
    const int einwohner = la::kunden_zaehlen(*g, ladentyp);
    return Laden::bedarf_aus(einwohner, stufe(), werbung,
                             spieldaten->produkte[static_cast<size_t>(produkt)].einwohner_je_einheit);
}

// Five percent per step, with the sign taken from the step: -3 takes the minus branch and gives 5
// * 3, so "Richtpreis - 15%".
std::string FS_VERKAUF::stufentext() const {
    const int s = stufe();
    if (s == 0) return "Richtpreis";
    return (s > 0 ? "Richtpreis + " : "Richtpreis - ") + std::to_string(5 * (s > 0 ? s : -s)) + "%";
}

bool FS_VERKAUF::eigener_laden() const {
    const Gebaude_basis* g = gebaeude.gebaeude();
    return g != nullptr && g->besitzer == besitzer_spieler;
}

// Callers return at once on true, because the code after them dereferences the building without a
// check.
bool FS_VERKAUF::gebaeude_weg() {
    if (gebaeude.gebaeude() != nullptr) return false;
    window_system()->post(id(), platform::msg::command, ID_PROD_ABBRUCH);
    return true;
}

// Precondition: the building exists, since g is dereferenced for the delivery lines; both painting
// paths check gebaeude_weg first. Argument 0 of geliefert gives the previous month's line and 1
// the current one, as the labels say.
void FS_VERKAUF::werte_schreiben() {
    Gebaude_basis* g = gebaeude.gebaeude();
    for (const Zeile& z : wertezeilen)
        puffer.surface().copy(seite.surface(), platform::Rect::from_size(z.x, z.y, z.breite, zeilenhoehe), {z.x, z.y});
    la::schreiben(puffer, stufentext(), stufenzeile.x, stufenzeile.y, hell);
    la::schreiben(puffer, zahl_text(verkaufspreis(), Zahlart::geld), preiszeile.x, preiszeile.y, hell);
    la::schreiben(puffer, zahl_text(gewinn(), Zahlart::geld), gewinnzeile.x, gewinnzeile.y, hell);
    angezeigter_bedarf = bedarf();
    la::schreiben(puffer, zahl_text(angezeigter_bedarf), bedarfszeile.x, bedarfszeile.y, hell);
    la::schreiben(puffer, "Im Vormonat geliefert: " + std::to_string(g->geliefert(0, produkt)), vormonatszeile.x,
                  vormonatszeile.y, hell);
    la::schreiben(puffer, "Aktuell geliefert: " + std::to_string(g->geliefert(1, produkt)), aktuellzeile.x,
                  aktuellzeile.y, hell);
}

// Order matters: the clean page, the picture from the picker's pictures, the name and the values
// go into the buffer, then one copy goes to the window at the page origin. The list is drawn
// afterwards, since that copy would cover it.
void FS_VERKAUF::inhalt_kopieren(platform::Canvas& c) {
    puffer.surface().copy(seite.surface(), platform::Rect::from_size(0, 0, seite_breite, seite_hoehe), {0, 0});
    la::produktbild(puffer, produktwahl->bilder.surface(), produkt, bild_x, bild_y);
    la::schreiben(puffer, la::produktname(produkt), name_x, name_y, schwarz);
    werte_schreiben();
    wing_kopieren(c, seite_x, seite_y, seite_breite, seite_hoehe, puffer.surface(), 0, 0);
    werbeliste->zeichnen(1);
}

void FS_VERKAUF::OnPaint() {
    Vollbild_seite::OnPaint();
    if (gebaeude_weg()) return;
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(knopfleiste.palette);
    inhalt_kopieren(c);
    knoepfe_zeichnen();
}

// Redraws only the changing lines. Buffer coordinates equal page coordinates, so each rectangle is
// copied to the window shifted by the page origin.
void FS_VERKAUF::werte_zeichnen() {
    if (gebaeude_weg()) return;
    werte_schreiben();
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(knopfleiste.palette);
    for (const Zeile& z : wertezeilen)
        wing_kopieren(c, seite_x + z.x, seite_y + z.y, z.breite, zeilenhoehe, puffer.surface(), z.x, z.y);
}

// Works only in the player's shop, only for a product inside the category, and only up to +5: at
// step 5 a click does nothing.
void FS_VERKAUF::on_preis_up() {
    const int i = produkt - erstes_produkt;
    if (!eigener_laden() || i < 0 || i >= stufen || preisstufen[static_cast<size_t>(i)] >= hoechste_stufe) return;
    ++preisstufen[static_cast<size_t>(i)];
    werte_zeichnen();
}

// Mirror of on_preis_up, going down to -5.
void FS_VERKAUF::on_preis_down() {
    const int i = produkt - erstes_produkt;
    if (!eigener_laden() || i < 0 || i >= stufen || preisstufen[static_cast<size_t>(i)] <= -hoechste_stufe) return;
    --preisstufen[static_cast<size_t>(i)];
    werte_zeichnen();
}

// Rows outside 0..3 are ignored. In the player's shop the row becomes the level. Either way the
// list and the value lines are redrawn, so the shown demand follows the level.
void FS_VERKAUF::on_liste_gewaehlt() {
    const int zeile = werbeliste->auswahl;
    if (zeile < 0 || zeile > 3) return;
    if (eigener_laden()) {
        werbung = zeile;
    } else {
        // A rival's shop: the list snaps back to no advertising.
        werbung = 0;
        for (int z = 0; z < 4; ++z) werbeliste->markieren(z, z == 0 ? 1 : 0);
        werbeliste->waehlen(0);
    }
    werbeliste->zeichnen(1);
    werte_zeichnen();
}

// The page is blanked first. Only the player's shop is written, which also means the building
// exists before it is dereferenced. All nine steps go back by product number erstes_produkt + k.
void FS_VERKAUF::on_prod_ok() {
    schwaerzen();
    if (eigener_laden()) {
        Gebaude_basis& g = *gebaeude.gebaeude();
        g.produkt_setzen(produkt);
        g.werbung_setzen(werbung);
        for (int k = 0; k < stufen; ++k) g.preis_setzen(erstes_produkt + k, preisstufen[static_cast<size_t>(k)]);
    }
    melden(besitzer_, UM_VERKAUF_SCHLIESSEN, 0, 0);
}

void FS_VERKAUF::on_prod_abbruch() {
    schwaerzen();
    melden(besitzer_, UM_VERKAUF_SCHLIESSEN, 0, 0);
}

// A vanished building ends the page as cancel instead of opening the statistics.
void FS_VERKAUF::on_statistik() {
    if (gebaeude_weg()) return;
    schwaerzen();
    melden(besitzer_, UM_VERKAUF_STATISTIK_OEFFNEN, 0, 0);
}

// The click is converted to page coordinates. With no products in the picker nothing opens;
// otherwise the picker opens centred on the current product.
void FS_VERKAUF::OnLButtonDown(uint32_t /*flags*/, platform::Point punkt) {
    if (!produktfeld.contains({punkt.x - seite_x, punkt.y - seite_y}) || produktwahl->anzahl[0] == 0) return;
    produktwahl->mittig_zeigen(produkt);
}

void FS_VERKAUF::on_produkt_gewaehlt() {
    // The field for no product is off: only a product ends the picker.
    if (produktwahl->wahl >= 0) produkt = produktwahl->wahl;
    produktwahl->verbergen();
}

// The two checks are independent; any other code is ignored and 0 is returned.
int32_t FS_VERKAUF::on_message(uint32_t code, uint32_t /*w*/, int32_t /*l*/) {
    if (code == UM_VERKAUF_LISTE_GEWAEHLT) on_liste_gewaehlt();
    if (code == UM_PRODUKT_GEWAEHLT) on_produkt_gewaehlt();
    return 0;
}

// Any other id is ignored.
void FS_VERKAUF::on_command(uint32_t id) {
    switch (id) {
    case ID_PREIS_UP: on_preis_up(); break;
    case ID_PREIS_DOWN: on_preis_down(); break;
    case ID_PROD_OK: on_prod_ok(); break;
    case ID_PROD_ABBRUCH: on_prod_abbruch(); break;
    case ID_STATISTIK: on_statistik(); break;
    default: break;
    }
}

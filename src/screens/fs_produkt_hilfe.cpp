/*
 * Builds the product reference page. oeffnen snapshots every product's price, with a running
 * event's products reset to their normal price. It then loads the page graphics and product
 * pictures, registers a script dump and opens the window. zeichnen renders everything into the
 * off-screen arbeit surface, starting from the page background, then copies only the content
 * rectangle to the window; painting, a list click and the scroll buttons all end in it. The
 * selected product (produkt) and the first list row (erster) are the only state the handlers
 * change, and produkt_in_zeile decides which products the rows may show.
 */
#include "screens/fs_produkt_hilfe.h"

#include <cstring>
#include <string>
#include <vector>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "platform/headless/script.h"
#include "screens/laden_angaben.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace {

namespace la = laden_angaben;

constexpr Knopf knoepfe[] = {
    {ID_LAGER_OK, 268, 422, 108, 40, 72},
    {ID_LISTE_UP, 596, 189, 36, 24, 0},
    {ID_LISTE_DOWN, 596, 214, 36, 24, 36},
};

// Indexed by the shifted group number herstellername computes, not by the group itself.
constexpr const char* hersteller[] = {
    "Mine",          "S\x1dgewerk",         "Stahlwerk",          "Chemiewerk",       "Autoindustrie",
    "Holzfabrik",    "Elektronikindustrie", "Sportindustrie",     "Spielwarenindustrie", "Schmuckindustrie",
    "Baubedarfindustrie", "Papierindustrie", "Druckerei",
};

constexpr int ordner_grafik = 0;
constexpr uint8_t schwarz = 0;
constexpr uint8_t hell = 10;
constexpr uint8_t grau = 28;
constexpr uint8_t herstellerfarbe = 243;
constexpr int letztes_produkt = produkt_anzahl - 1;
// Products above this index appear in the list only when spieldaten->erweitert is 1.
constexpr int letztes_grundprodukt = 43;
constexpr int liste_x = 352;
constexpr int liste_rechts = 588;
constexpr int liste_y = 74;
// Row k of the list starts at y = 74 + 34 * k; drawing and click hit-testing both use these
// numbers, so they change together.
constexpr int zeilenabstand = 34;
// Only this part of the page is copied to the window after each redraw; it holds the inputs,
// picture, text lines and list.
constexpr platform::Rect bereich{40, 70, 592, 400};
constexpr const char* abschnitt = "produkt_hilfe";

// Callers keep p within 0..produkt_anzahl-1: the loop bounds, produkt_in_zeile and the input-slot
// checks ensure it.
const Produkt& produkt_von(int p) { return spieldaten->produkte[static_cast<size_t>(p)]; }

}  // namespace

FS_PRODUKT_HILFE::~FS_PRODUKT_HILFE() {
    // The dump callback captures this, so it is removed before the surfaces are freed.
    platform::script::remove_dump_section(abschnitt);
    arbeit.freigeben();
    bilder.freigeben();
}

std::span<const Knopf> FS_PRODUKT_HILFE::knopftabelle() const { return knoepfe; }

uint32_t FS_PRODUKT_HILFE::standardknopf() const { return ID_LAGER_OK; }

std::string FS_PRODUKT_HILFE::herstellername(int gruppe) {
    // Groups 5..14 map to entries 0..9; from 15 the index drops by 5 more, so group 20 gives 10
    // and 22 gives 12. Anything landing outside the table, such as a group below 5, gives an empty
    // name.
    int i = gruppe - 5;
    if (i > 9) i -= 5;
    return i >= 0 && i < static_cast<int>(std::size(hersteller)) ? hersteller[i] : "";
}

void FS_PRODUKT_HILFE::oeffnen(platform::Window& eltern, platform::Window& besitzer) {
    besitzer_ = besitzer.id();
    // Prices are copied once here, so the profit shown stays the one from opening time even if
    // prices change while the page is open.
    for (int p = 0; p < produkt_anzahl; ++p) preise[static_cast<size_t>(p)] = produkt_von(p).preis;
    // A running event's products at the price its end restores.
    const int e = spieldaten->ereignis_aktiv;
    // Only an active event id within range is read, and event products outside the product table
    // are skipped.
    if (e >= 0 && e < ereignis_anzahl) {
        const Ereignis& ereignis = spieldaten->ereignisse[static_cast<size_t>(e)];
        for (size_t i = 0; i < ereignis.produkte.size(); ++i)
            if (ereignis.produkte[i] < produkt_anzahl) preise[ereignis.produkte[i]] = ereignis.normalpreise[i];
    }
    bilder_laden(ordner_grafik, "scr_43.zbf", ordner_grafik, "scb_43.zbf");
    // Sized like the whole page because zeichnen copies the full background into it before every
    // redraw.
    arbeit.erzeugen(knopfleiste, seite_breite, seite_hoehe);
    la::produktbilder_laden(bilder);
    platform::script::set_dump_section(abschnitt, [this] {
        std::vector<std::string> z{"produkt_hilfe produkt " + std::to_string(produkt) + " erster " +
                                   std::to_string(erster)};
        std::string zeilen_text = "produkt_hilfe zeilen";
        for (int k = 0; k < zeilen; ++k) zeilen_text += " " + std::to_string(produkt_in_zeile(k));
        z.push_back(zeilen_text);
        for (const std::string& a : angaben()) z.push_back("produkt_hilfe angabe " + platform::script::printable(a));
        return z;
    });
    fenster_erzeugen(eltern, Umgebung::kachel_beim_oeffnen);
}

int FS_PRODUKT_HILFE::produkt_in_zeile(int zeile) const {
    const int e = erster + zeile;
    // A row is empty when it lies outside 0..7, past the last product, or past product 43 in a
    // game that is not extended. Example: erster 40 in such a game fills rows 0..3 with products
    // 40..43 and leaves four rows empty.
    if (zeile < 0 || zeile >= zeilen || e > letztes_produkt) return -1;
    if (e > letztes_grundprodukt && spieldaten->erweitert != 1) return -1;
    return e;
}

std::array<std::string, 5> FS_PRODUKT_HILFE::angaben() const {
    const Produkt& p = produkt_von(produkt);
    // Taken in 64 bits so that price minus unit cost cannot overflow; the price is the snapshot
    // from oeffnen.
    const int64_t gewinn = int64_t{preise[static_cast<size_t>(produkt)]} - p.stueckkosten;
    // Integer division: 250 inhabitants per unit gives 4; a count below 1 shows 0 instead of
    // dividing by zero.
    const int bedarf = p.einwohner_je_einheit >= 1 ? 1000 / p.einwohner_je_einheit : 0;
    std::string verkauf = "Verkauf nicht m\x1eglich";
    // Components, and products whose shop type lies outside the building table, keep the
    // not-possible text.
    if (produkt != la::bauteile && p.laden_typ < gebaude_typ_anzahl) {
        const Gebaude_typ& t = spieldaten->gebaeudetypen[p.laden_typ];
        // strnlen keeps the copy within the fixed-size name field even when no terminator is
        // present.
        verkauf = "Verkauf in " + std::string(t.name, strnlen(t.name, sizeof t.name));
    }
    return {"Hergestellt in " + herstellername(p.hersteller),
            zahl_text(p.herstellkosten, Zahlart::geld, "Herstellungskosten: "),
            zahl_text(gewinn, Zahlart::geld, "Erw. Gewinn / Verkaufseinheit: "),
            zahl_text(bedarf, Zahlart::anzahl, "Bedarf / 1000 Einwohner: "), verkauf};
}

void FS_PRODUKT_HILFE::zeichnen() {
    arbeit.surface().copy(seite.surface(), platform::Rect::from_size(0, 0, seite_breite, seite_hoehe), {0, 0});
    const Produkt& p = produkt_von(produkt);
    // Up to three input slots, drawn 80 pixels apart from y 70. A slot holding no valid product is
    // skipped, not taken as the end.
    for (int j = 0; j < 3; ++j) {
        const int q = p.eingaenge[static_cast<size_t>(j)];
        if (q >= produkt_anzahl) continue;
        la::produktbild(arbeit, bilder.surface(), q, 40, 70 + 80 * j);
        la::schreiben(arbeit, la::produktname(q) + " (" + std::to_string(p.eingangsmengen[static_cast<size_t>(j)]) + ")",
                      108, 85 + 80 * j, hell);
        la::schreiben(arbeit, "(" + herstellername(produkt_von(q).hersteller) + ")", 108, 102 + 80 * j,
                      herstellerfarbe);
    }
    la::produktbild(arbeit, bilder.surface(), produkt, 240, 150);
    const std::array<std::string, 5> zeilen_text = angaben();
    for (size_t i = 0; i < zeilen_text.size(); ++i)
        la::schreiben(arbeit, zeilen_text[i], 40, 314 + 17 * static_cast<int>(i), hell);
    for (int k = 0; k < zeilen; ++k) {
        const int e = produkt_in_zeile(k);
        if (e < 0) continue;
        const int y = liste_y + zeilenabstand * k;
        const bool gewaehlt = e == produkt;
        la::symbol_zeichnen(arbeit, e, liste_x, y);
        if (gewaehlt) arbeit.fuellen(388, y, 200, 17, hell);
        // The selected row gets a bright bar and black text; an unavailable product is grey
        // whether or not it is selected.
        const uint8_t farbe = produkt_von(e).verfuegbar != 1 ? grau : gewaehlt ? schwarz : hell;
        la::schreiben(arbeit, la::produktname(e), 392, y, farbe);
    }
    // Without a window system, the drawing stays in arbeit and nothing is copied.
    if (window_system() == nullptr) return;
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(knopfleiste.palette);
    wing_kopieren(c, seite_x + bereich.left, seite_y + bereich.top, bereich.width(), bereich.height(),
                  arbeit.surface(), bereich.left, bereich.top);
}

void FS_PRODUKT_HILFE::OnPaint() {
    Vollbild_seite::OnPaint();
    zeichnen();
}

void FS_PRODUKT_HILFE::OnLButtonDown(uint32_t /*flags*/, platform::Point punkt) {
    const int x = punkt.x - seite_x;
    const int y = punkt.y - seite_y;
    if (x < liste_x || x > liste_rechts || y < liste_y) return;
    // Row from the page y: y 150 gives (150 - 74) / 34 = 2. Rows past 7 or empty come back as -1
    // and are ignored, and so is a click on the product already selected.
    const int e = produkt_in_zeile((y - liste_y) / zeilenabstand);
    if (e < 0 || e == produkt) return;
    produkt = e;
    zeichnen();
}

void FS_PRODUKT_HILFE::on_liste_up() {
    // Scrolls back by one page of eight rows and never above product 8.
    if (erster <= erstes_verkaufsprodukt) return;
    erster -= zeilen;
    zeichnen();
}

void FS_PRODUKT_HILFE::on_liste_down() {
    // erster steps 8, 16, 24, ...; it stops once it reaches 39 (that is, at 40), or 55 in the
    // extended game (at 56).
    const int grenze = spieldaten->erweitert == 1 ? 55 : 39;
    if (erster >= grenze) return;
    erster += zeilen;
    zeichnen();
}

void FS_PRODUKT_HILFE::on_lager_ok() {
    schwaerzen();
    // Hands the map back to the pointer tool before reporting the close to the owner window.
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    melden(besitzer_, UM_PRODUKT_HILFE_SCHLIESSEN, 0, 0);
}

void FS_PRODUKT_HILFE::on_command(uint32_t id) {
    switch (id) {
    case ID_LAGER_OK: on_lager_ok(); break;
    case ID_LISTE_UP: on_liste_up(); break;
    case ID_LISTE_DOWN: on_liste_down(); break;
    default: break;
    }
}

// The layouts of the info area, one per kind of selected object, and the two build previews.
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/abriss_vorschau.h"
#include "app/infoblatt.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "gfx/schrift.h"
#include "land/karte.h"
#include "land/wegpreise.h"
#include "platform/core/game_random.h"
#include "sites/bauregeln.h"
#include "state/katalog.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "vehicles/fahrzeug.h"

namespace {

constexpr int leeres_symbol = 0;
// This is the icon size. A product's icon starts at symbol_x(p) = 32 * (p + 1) in the strip, so
// product 2 starts at 96 while x 0 holds the empty icon. Load slots and grid cells also step by
// 32.
constexpr int symbol = 32;
// Palette index for a delivered amount above demand; farbe_gedeckt is used for anything else.
constexpr int farbe_mehr_geliefert = 28;
constexpr int farbe_gedeckt = 195;
constexpr int umbenennen_stadt = 0;
constexpr int umbenennen_terminal = 1;

int symbol_x(int produkt) { return symbol * (produkt + 1); }

Spieldaten& daten() { return *spieldaten; }

std::string typname(int code) {
    // Out-of-range codes give an empty name, for example the -2 that stadtfeld passes when there
    // are no build rules.
    if (code < 0 || code >= gebaude_typ_anzahl) return {};
    return daten().gebaeudetypen[static_cast<size_t>(code)].name;
}

// A company's name; nothing for an owner outside the four companies.
std::string firmenname(int besitzer) {
    // Only owners 0 to 3 have names; for example, -1 or 4 give an empty string.
    if (besitzer < 0 || besitzer > 3) return {};
    return std::string(daten().spielername_text(besitzer));
}

// Factories and stations: a tenth of the type's price, or nothing to demolish for another company.
std::string abrisszeile(const Gebaude_basis& b) {
    // A building owned by another company shows the refusal text instead of a price.
    if (b.besitzer != besitzer_spieler) return std::string("Abriss: ") + "Nicht m\x1eglich";
    // The type is reduced modulo the type count, so any stored type indexes the table. For
    // example, a type price of 25000 shows a demolition cost of 2500.
    const uint32_t preis = static_cast<uint32_t>(daten().gebaeudetypen[static_cast<size_t>(b.typ) % gebaude_typ_anzahl].preis);
    return "Abriss: " + geld_text_32(static_cast<int32_t>(preis / 10));
}

// Without a city list there is no city; otherwise the field's city number is looked up.
Stadt* stadt_von(const Feld& f) { return stadt_liste != nullptr ? stadt_liste->stadt_nummer(f.stadtnum()) : nullptr; }

// ---- vehicle

constexpr int ladung_y = 251;
constexpr int box_x = 46;

// Slot k lies 32 px below slot k - 1, starting at y 251. Its icon is drawn only when produkt holds
// a value, and a negative product draws the empty icon. The box is a 12 x 12 outline of four 2-px
// bars at x 46, and a loaded slot also fills the 8 x 8 interior. For example, k = 2 gives y 315,
// an outline over rows 325 to 336, and a fill over rows 327 to 334.
void ladeplatz(Infoblock& b, int k, std::optional<int> produkt, bool beladen, bool box) {
    const int y = ladung_y + symbol * k;
    if (produkt) b.symbole.push_back({8, y, *produkt < 0 ? leeres_symbol : symbol_x(*produkt)});
    if (box) {
        b.fuellungen.push_back({platform::Rect::from_size(box_x, y + 10, 12, 2)});
        b.fuellungen.push_back({platform::Rect::from_size(box_x, y + 12, 2, 8)});
        b.fuellungen.push_back({platform::Rect::from_size(box_x + 10, y + 12, 2, 8)});
        b.fuellungen.push_back({platform::Rect::from_size(box_x, y + 20, 12, 2)});
    }
    if (beladen) b.fuellungen.push_back({platform::Rect::from_size(box_x + 2, y + 12, 8, 8)});
}

// Ships have hold counts per model: model 19 has four, model 21 has two, and any other ship has
// six. Every non-ship also gets six.
int faecher(const Fahrzeug& v) {
    if (v.art != Fahrzeug::art_schiff) return 6;
    return v.modell == 19 ? 4 : v.modell == 21 ? 2 : 6;
}

// Kind 1 shows a single slot for its load. Kinds 2 to 4 show one slot per wagon place: an empty
// place shows the empty icon, and a wagon without a product shows a box without an icon. Kinds 5
// and 6 show one slot per hold, and any other kind gives an empty block.
Infoblock ladung(const Fahrzeug& v) {
    Infoblock b{{8, ladung_y, 160, bis_unten}, {}, {}, {}};
    switch (v.art) {
    case 1: {
        const int p = v.ladung_produkt;
        ladeplatz(b, 0, p, p >= 0 && v.ladung_menge != 0, true);
        break;
    }
    case 2:
    case 3:
    case 4:
        for (int k = 0; k < Fahrzeug::waggon_plaetze; ++k) {
            if (!v.waggons[static_cast<size_t>(k)]) {
                ladeplatz(b, k, -1, false, true);
                continue;
            }
            const Waggon& w = *v.waggons[static_cast<size_t>(k)];
            ladeplatz(b, k, w.produkt >= 0 ? std::optional<int>(w.produkt) : std::nullopt, w.produkt >= 0 && w.menge != 0, true);
        }
        break;
    case 5:
    case 6:
        for (int k = 0; k < faecher(v); ++k) {
            const int p = v.fach_produkt(k);
            ladeplatz(b, k, p, p >= 0 && v.fach_menge(k) != 0, true);
        }
        break;
    default: break;
    }
    return b;
}

// The building on the first field of the current stop; nothing for an empty stop or a stop index
// outside the timetable.
std::string ziel(const Fahrzeug& v) {
    if (v.aktueller_halt < 0 || v.aktueller_halt >= Fahrzeug::halte_anzahl) return {};
    const Haltepunkt& h = v.halte[static_cast<size_t>(v.aktueller_halt)];
    // A stop whose first field is unset, or lies off the map, has no building and so no name.
    const Feld* f = h.x[0] == Haltepunkt::leer ? nullptr : karte_feld(h.x[0], h.y[0]);
    // Forest and bridge fields are rejected before geb_num is read, so they give an empty name.
    if (f == nullptr || f->wald() || f->bridge() || gebaude_liste == nullptr) return {};
    const Gebaude_basis* g = gebaude_liste->bei(f->geb_num());
    const char* name = g != nullptr ? g->name() : nullptr;
    return name != nullptr ? name : "";
}

Infoblatt fahrzeug(const Fahrzeug& v) {
    Infoblatt b;
    // The model index wraps modulo the size of the type table, so any stored model still names a
    // type.
    const auto& typ = daten().fahrzeugtypen[static_cast<size_t>(v.modell) % daten().fahrzeugtypen.size()];
    b.beschriftungen = {{8, 180, "Fahrtkosten:"}, {8, 214, "N\x1d" "chstes Ziel:"}};
    b.werte = {{8, 143, typ.name},
               {8, 163, "Fahrzeugnummer: " + std::to_string(v.nummer)},
               {92, 180, fahrtkosten_text(v.fahrtkosten)},
               {8, 231, ziel(v)}};
    b.bloecke.push_back(ladung(v));
    return b;
}

// ---- shop

Infoblatt laden(Gebaude_basis& g) {
    Infoblatt b;
    b.einzugsbereich = true;
    const Feld* ursprung = karte_feld(g.x, g.y);
    // The supply rebuild happens before the values below are read. A shop whose origin field is
    // off the map or outside any city skips it.
    if (Stadt* s = ursprung != nullptr ? stadt_von(*ursprung) : nullptr) s->versorgung_aufbauen(g.typ);
    b.beschriftungen = {{8, 158, "Gesamt:"}, {8, 175, "Monat:"}, {8, 192, "Kundenstock:"}};
    b.werte = {{8, 138, typname(g.typ)},
               {64, 158, geld_text_32(g.gewinn_gesamt())},
               {64, 175, geld_text_32(g.monatsgewinn())},
               {104, 192, zahl_text(g.bedarf_berechnen())}};
    Infoblock raster{{16, 220, 144, bis_unten}, {}, {}, {}};
    int x = 16, y = 220;
    // Only products sold in this shop type that have appeared by the current month get a cell.
    // Each cell shows demand and delivery from history slot 11.
    for (int p = 0; p < produkt_anzahl; ++p) {
        const Produkt& prod = daten().produkte[static_cast<size_t>(p)];
        if (prod.laden_typ != g.typ || !katalog::produkt_erschienen(prod, daten().jahr, daten().monat)) continue;
        const int bedarf = g.bedarf_verlauf(11, p), geliefert = g.geliefert_verlauf(11, p);
        raster.symbole.push_back({x, y, symbol_x(p)});
        raster.texte.push_back({x, y + 32, zwei_gruppen_text(bedarf)});
        raster.texte.push_back({x, y + 49, zwei_gruppen_text(geliefert),
                                static_cast<uint8_t>(geliefert > bedarf ? farbe_mehr_geliefert : farbe_gedeckt)});
        x += 32;
        // Four cells fit in a row: x runs 16, 48, 80, 112. The next step, 144, passes 128, so x
        // wraps to 16 and y moves down 68.
        if (x > 128) x = 16, y += 68;
    }
    b.bloecke.push_back(std::move(raster));
    return b;
}

// ---- road or track

Infoblatt weg(int x, int y) {
    struct Zeile {
        const char* titel;
        bool mit_besitzer;
    };
    // The table is indexed by way kind. Only kinds with mit_besitzer show an owner and can count
    // as another company's.
    static constexpr std::array<Zeile, 7> arten{{{"", false},
                                                 {"", false},
                                                 {"Bundesstrasse", false},
                                                 {"Asphaltstrasse", true},
                                                 {"Schiene", true},
                                                 {"Monorail", true},
                                                 {"Supraleiter", true}}};
    Infoblatt b;
    b.beschriftungen = {{8, 163, "Besitzer:"}, {8, 200, "Abriss:"}};
    const Feld* f = karte_feld(x, y);
    const int art = f != nullptr ? f->wegart() : 0;
    // A field off the map reads as kind 0. That kind, or any kind outside the way range, shows
    // three empty values.
    if (art < Wegart::schotter || art > Wegart::supraleiter) {
        b.werte = {{8, 143, ""}, {8, 180, ""}, {60, 200, ""}};
        return b;
    }
    const Zeile& z = arten[static_cast<size_t>(art)];
    // Owner 0 counts as the player. For example, rail owned by company 2 shows that company's name
    // and the refusal text instead of the removal price.
    const bool fremd = z.mit_besitzer && f->spieler() != 0;
    b.werte = {{8, 143, z.titel},
               {8, 180, z.mit_besitzer ? firmenname(f->spieler()) : ""},
               {60, 200, fremd ? "Nicht m\x1eglich" : geld_text_32(static_cast<int32_t>(entfernpreis(art)))}};
    return b;
}

// ---- city field

constexpr std::array<int, 4> stadtgroessen_effekt{17, 17, 18, 19};

// A house or street: the city's size decides the effect.
std::optional<Infoton> stadtton(const Stadt* s) {
    // Sounds need the environment option to be exactly 1 and a city; otherwise there is none.
    if (daten().opt_umgebung != 1 || s == nullptr) return std::nullopt;
    int stufe = 0;
    while (stufe < 4 && s->stadt_einw >= daten().stadtgroesse[static_cast<size_t>(stufe)]) ++stufe;
    const int effekt = stufe >= 3 ? 19 + platform::zufall() % 3 : stadtgroessen_effekt[static_cast<size_t>(stufe)];
    return Infoton{effekt, s->ursprung_x, s->ursprung_y};
}

// The amenities' own effects, by type.
std::optional<Infoton> einrichtungston(int x, int y) {
    if (daten().opt_umgebung != 1 || bauregeln == nullptr || gebaude_liste == nullptr) return std::nullopt;
    // The type comes from the build rules, and the position from the building on the field, so the
    // sound is placed at the building's origin.
    const int typ = bauregeln->feld_gebaude_typ(x, y);
    const Gebaude_basis* g = gebaude_liste->bei(feld_an(x, y).geb_num());
    if (g == nullptr) return std::nullopt;
    // Only the five listed amenity types have a sound; every other type returns none.
    switch (typ) {
    case 28: return Infoton{27, g->x, g->y};
    case 29: return Infoton{26, g->x, g->y};
    case 30: return Infoton{28, g->x, g->y};
    case 31: return Infoton{29, g->x, g->y};
    case 43: return Infoton{25, g->x, g->y};
    default: return std::nullopt;
    }
}

Infoblatt stadtfeld(int art, int x, int y) {
    Infoblatt b;
    b.umbenennen = umbenennen_stadt;
    b.beschriftungen = {{8, 203, "Bewohner:"},
                        {8, 220, "Abriss:"},
                        {8, 240, "Geh\x1ert zu:"},
                        {8, 274, "Einwohner:"},
                        {8, 291, "Attraktivit\x1d" "t:"}};
    Infotext titel{8, 183, ""}, bewohner{80, 203, ""}, abriss{60, 220, ""};
    Infotext name{8, 257, ""}, einwohner{84, 274, ""}, attraktiv{96, 291, ""};
    const Feld* f = karte_feld(x, y);
    Stadt* s = f != nullptr ? stadt_von(*f) : nullptr;
    if (f != nullptr) {
        // Kind 22 is a city street: no residents and a fixed removal cost of 440. Kind 21 with a
        // city building uses the building's class: up to class 5 it is a house with that class's
        // residents, and higher classes get the other two titles with 0 residents. Kind 15 is an
        // amenity that cannot be removed.
        if (art == 22) {
            titel.text = "Stadtstrasse", bewohner.text = "0", abriss.text = geld_text_32(440);
        } else if (art == 21 && f->stadtb() > 0) {
            const int t = f->stadtb(), c = Vorgabedaten::stadtgebaeude_klasse(t);
            titel.text = c <= 5 ? "Wohnhaus" : c == 6 ? "Stadtfl\x1d" "che" : "Baustelle";
            bewohner.text = c <= 5 ? zahl_text(einwohner_der_klasse(daten(), c)) : "0";
            abriss.text = geld_text_32(static_cast<int32_t>(hausabrisskosten(t)));
        } else if (art == 15) {
            titel.text = typname(bauregeln != nullptr ? bauregeln->feld_gebaude_typ(x, y) : -2);
            bewohner.text = "0", abriss.text = "Nicht m\x1eglich";
        }
    }
    if (s != nullptr) {
        // Attractiveness is recomputed before it is read, so the sheet shows a current value.
        s->attraktivitaet_berechnen();
        name.text = std::string(s->name.data(), strnlen(s->name.data(), s->name.size()));
        einwohner.text = zahl_text(s->stadt_einw);
        attraktiv.text = zahl_text(s->attraktivitaet);
    }
    b.werte = {titel, bewohner, abriss, name, einwohner, attraktiv};
    // Amenity fields (kind 15) use their own sounds, while houses and streets use the city's. A
    // field off the map has no sound.
    if (f != nullptr) b.ton = art == 15 ? einrichtungston(x, y) : stadtton(s);
    return b;
}

// ---- factory and station

Infoblatt fabrik(Gebaude_basis& g) {
    Infoblatt b;
    b.beschriftungen = {{8, 163, "Produziert:"}, {8, 200, "Besitzer:"}};
    const int p = g.produkt();
    // A product index outside the catalogue, for example -1, shows the fixed text instead.
    const std::string produkt = p >= 0 && p < produkt_anzahl ? daten().produkte[static_cast<size_t>(p)].name : "Nichts";
    b.werte = {{8, 143, typname(g.typ)}, {8, 180, produkt}, {8, 217, firmenname(g.besitzer)}, {8, 237, abrisszeile(g)}};
    return b;
}

Infoblatt terminal(Gebaude_basis& g) {
    Infoblatt b;
    b.umbenennen = umbenennen_terminal;
    b.einzugsbereich = true;
    b.beschriftungen = {{8, 220, "Besitzer:"}};
    const char* name = g.name();
    b.werte = {{8, 183, typname(g.typ)}, {8, 203, name != nullptr ? name : ""}, {8, 240, firmenname(g.besitzer)},
               {8, 260, abrisszeile(g)}};
    return b;
}

// ---- raw producers

struct Rohstoffzeile {
    const char* beschriftung;
    int y, produkt, index, wert_x;
};
struct Rohstoffblatt {
    const char* titel;
    std::array<Rohstoffzeile, 3> zeilen;
    int anzahl, abriss_y;
};

std::string vorrat(Gebaude_basis& g, const Rohstoffzeile& z) {
    // zaehler and nenner are handed to bestand, but only its return value is printed, as stock
    // over the row's output quota, for example "12/40".
    int32_t zaehler = 0, nenner = 1;
    // 48 bytes hold two longs and the slash, and snprintf truncates anything longer.
    char text[48];
    std::snprintf(text, sizeof text, "%ld/%ld", static_cast<long>(g.bestand(z.produkt, zaehler, nenner)),
                  static_cast<long>(g.foerdermenge(z.index)));
    return text;
}

Infoblatt rohstoff(int art, Gebaude_basis& g) {
    // There is one sheet per raw-producer kind, 1 to 6, indexed by art - 1. The steel works has
    // three rows, so its removal line sits lower, at 234.
    static constexpr std::array<Rohstoffblatt, 6> blaetter{{
        {"Goldmine", {{{"Gold:", 180, 5, 5, 48}}}, 1, 200},
        {"Silbermine", {{{"Silber:", 180, 6, 6, 56}}}, 1, 200},
        {"Brilliantmine", {{{"Brillianten:", 180, 7, 7, 80}}}, 1, 200},
        {"Chemiewerk", {{{"Plastik:", 180, 1, 1, 60}}}, 1, 200},
        {"Stahlwerk", {{{"Aluminium:", 180, 2, 0, 84}, {"Kupfer:", 197, 3, 1, 60}, {"Stahlblech:", 214, 4, 2, 84}}}, 3, 234},
        {"S\x1dgewerk", {{{"Holz:", 180, 0, 0, 44}}}, 1, 237},
    }};
    // infoblatt only calls this for kinds 1 to 6, so the index stays within the six entries.
    const Rohstoffblatt& r = blaetter[static_cast<size_t>(art - 1)];
    Infoblatt b;
    b.beschriftungen = {{8, 143, r.titel}, {8, 163, "Produziert:"}, {8, r.abriss_y, "Abriss: Nicht m\x1eglich"}};
    for (int i = 0; i < r.anzahl; ++i) {
        const Rohstoffzeile& z = r.zeilen[static_cast<size_t>(i)];
        b.beschriftungen.push_back({8, z.y, z.beschriftung});
        b.werte.push_back({z.wert_x, z.y, vorrat(g, z)});
    }
    // The saw mill adds a label at 200 and a value at 217, above its removal line at 237.
    if (art == 6) {
        b.beschriftungen.push_back({8, 200, "Noch vorh. Holz:"});
        b.werte.push_back({8, 217, std::to_string(g.gewinn_gesamt())});
    }
    return b;
}

// ---- build preview

// Types past the catalogue (a rotation added to the last one) take the footprint of the type itself.
const Gebaude_typ& grundriss_typ() {
    // For example, bau_typ 10 with rotation 2 takes the footprint of type 12. A sum outside the
    // catalogue falls back to bau_typ.
    const int gedreht = daten().bau_typ + daten().bau_drehung;
    const int code = gedreht >= 0 && gedreht < gebaude_typ_anzahl ? gedreht : daten().bau_typ;
    return daten().gebaeudetypen[static_cast<size_t>(code) % gebaude_typ_anzahl];
}

Infotext zentriert(int y, const std::string& text) {
    const int w = vorgaben != nullptr ? textbreite(text, vorgaben->breiten_schrift_1) : 0;
    // Text is centred in the 160-px area: a 100-px text starts at x 30. Without defaults the width
    // is 0, so the text starts at 80.
    return {(160 - w) / 2, y, text};
}

const Gebaude_typ& bau_typ() { return daten().gebaeudetypen[static_cast<size_t>(daten().bau_typ) % gebaude_typ_anzahl]; }

}  // namespace

// Kinds map to layouts as follows: 1 to 6 raw producers, 7 to 12 and 30 to 32 factories, 16 to 19
// terminals, 24 to 29 plus 33 and 34 shops, 20 a vehicle, 15, 21 and 22 city fields, and 23 ways.
// Building and vehicle kinds return nothing without their object. Kinds 0, 13, 14 and any kind
// above 34 always return nothing.
std::optional<Infoblatt> infoblatt(const Infoauswahl& a) {
    Gebaude_basis* g = a.gebaeude;
    if (a.art >= 1 && a.art <= 6) return g != nullptr ? std::optional(rohstoff(a.art, *g)) : std::nullopt;
    if ((a.art >= 7 && a.art <= 12) || (a.art >= 30 && a.art <= 32))
        return g != nullptr ? std::optional(fabrik(*g)) : std::nullopt;
    if (a.art >= 16 && a.art <= 19) return g != nullptr ? std::optional(terminal(*g)) : std::nullopt;
    if ((a.art >= 24 && a.art <= 29) || a.art == 33 || a.art == 34)
        return g != nullptr ? std::optional(laden(*g)) : std::nullopt;
    if (a.art == 20) return a.fahrzeug != nullptr ? std::optional(fahrzeug(*a.fahrzeug)) : std::nullopt;
    if (a.art == 15 || a.art == 21 || a.art == 22) return stadtfeld(a.art, a.x, a.y);
    if (a.art == 23) return weg(a.x, a.y);
    return std::nullopt;
}

Infoblatt gebaeude_vorschau(int x, int y) {
    const Gebaude_typ& t = bau_typ();
    const Gebaude_typ& g = grundriss_typ();
    Infoblatt b;
    b.werte = {zentriert(164, t.name),
               {8, 181, "Preis: " + geld_text_3(t.preis)},
               {8, 215, "N\x1etige Abrisskosten:"},
               {8, 232, geld_text_3(bauplatz_abrisskosten(x, y, g.breite, g.hoehe))}};
    // Only types below 10 get the three extra lines at 249, 266 and 283.
    if (daten().bau_typ < 10)
        for (auto [zy, text] : {std::pair{249, "Ausrichtung \x1dndern"}, {266, "mit Pfeiltasten"}, {283, "oder Leertaste"}})
            b.werte.push_back({8, zy, text});
    return b;
}

Infoblatt laden_vorschau(int x, int y) {
    constexpr int baumarkt = 40;
    const Gebaude_typ& t = bau_typ();
    // The baumarkt type (40) takes a 3 x 3 site for the removal costs; every other shop takes 2 x
    // 2.
    const int seite = daten().bau_typ == baumarkt ? 3 : 2;
    const int kunden = bauregeln != nullptr ? bauregeln->kundenpotential(x, y, daten().stadt_am_bauplatz, daten().bau_typ, 1) : 0;
    Infoblatt b;
    b.werte = {zentriert(164, t.name),
               {8, 181, "Preis: " + zwei_gruppen_text(t.preis) + ",-"},
               {8, 198, "Kundenstock: " + zwei_gruppen_text(kunden)},
               {8, 215, "Bedarf f\x1fr:"},
               {8, 400, "N\x1etige Abrisskosten:"},
               {8, 417, geld_text_3(bauplatz_abrisskosten(x, y, seite, seite))}};
    // With no customers the product grid is left out, and the demand label stands alone.
    if (kunden > 0) {
        Infoblock raster{{16, 232, 144, 400}, {}, {}, {}};
        int px = 16, py = 232;
        for (int p = 0; p < produkt_anzahl; ++p) {
            const Produkt& prod = daten().produkte[static_cast<size_t>(p)];
            if (prod.laden_typ != daten().bau_typ || !katalog::produkt_erschienen(prod, daten().jahr, daten().monat)) continue;
            raster.symbole.push_back({px, py, symbol_x(p)});
            // A product without a demand rate needs nobody: no share to show.
            if (prod.einwohner_je_einheit > 0)
                raster.texte.push_back({px, py + 32, zwei_gruppen_text(kunden / prod.einwohner_je_einheit)});
            px += 32;
            // Rows hold four cells as in the shop sheet, but they are 50 px apart so the grid fits
            // the block from 232 to 400.
            if (px > 128) px = 16, py += 50;
        }
        b.bloecke.push_back(std::move(raster));
    }
    return b;
}

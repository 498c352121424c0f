/*
 * Turns a vehicle or a wagon into a screen sprite: where it stands in the view and which part of
 * the vehicle sheet it shows. `lage_von` collects a `Fahrzeug`, or a `Waggon` with its train, into
 * a `Fahrzeuglage` and picks the sheet row from the model and the load. `fahrzeug_platzieren` then
 * finds the field's screen cell at the reference corner's height and corrects it for bridge decks,
 * flying height and tunnel mouths. It picks a motion table and an image by rotation, side entered
 * and heading, and divides the offsets by the zoom. A kind outside the known groups gets no
 * sprite.
 */
#include "view/fahrzeug_platz.h"

#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/waggon.h"
#include "view/feld_durchlauf.h"

namespace {

// Marks a `varianten` entry that has no curve; only the rotation 0 block holds curve numbers.
constexpr int keine_kurve = -1;
// Way pieces 12..15 are ramps, and they take a slope's motion table instead of a straight one.
constexpr int erste_rampe = 12, letzte_rampe = 15;
constexpr int erste_fahrbahn = 8;     // the straight motion tables follow the eight ramp tables
// Curve images start here, with three images for each curve number.
constexpr int erstes_kurvenbild = 60;

// `w` picks one of the three straight tables and images within a screen direction; `kurve` indexes
// `fahrwege_zusatz` and the curve images, or is `keine_kurve`.
struct Variante {
    int w, kurve;
};
// By rotation, side entered (row) and heading (column), each as index 0..3 of NORDEN..WESTEN.
constexpr Variante varianten[4][4][4] = {
    {{{1, -1}, {0, 6}, {1, -1}, {2, 4}},
     {{0, 7}, {2, -1}, {1, 3}, {2, -1}},
     {{0, -1}, {1, 2}, {0, -1}, {2, 0}},
     {{0, 5}, {1, -1}, {2, 1}, {1, -1}}},
    {{{2, -1}, {1, -1}, {2, -1}, {0, -1}},
     {{1, -1}, {2, -1}, {2, -1}, {0, -1}},
     {{1, -1}, {2, -1}, {1, -1}, {0, -1}},
     {{0, -1}, {1, -1}, {2, -1}, {1, -1}}},
    {{{0, -1}, {2, -1}, {0, -1}, {1, -1}},
     {{2, -1}, {1, -1}, {0, -1}, {1, -1}},
     {{1, -1}, {2, -1}, {1, -1}, {0, -1}},
     {{1, -1}, {2, -1}, {0, -1}, {2, -1}}},
    {{{1, -1}, {0, -1}, {1, -1}, {2, -1}},
     {{2, -1}, {1, -1}, {0, -1}, {1, -1}},
     {{2, -1}, {0, -1}, {2, -1}, {1, -1}},
     {{2, -1}, {0, -1}, {1, -1}, {0, -1}}},
};

// Index 0..3 of a single direction; anything else counts as NORDEN.
int richtungsindex(int nibble) {
    switch (nibble) {
    case OSTEN: return 1;
    case SUEDEN: return 2;
    case WESTEN: return 3;
    default: return 0;
    }
}

// A wagon is group 4 whatever its train's kind is, and kinds 2..4 share group 1. An unknown kind
// gives -1, and then no sprite is made.
int gruppe_der_art(const Fahrzeuglage& f) {
    if (f.waggon) return 4;
    switch (f.art) {
    case Fahrzeug::art_lkw: return 0;
    case 2:
    case 3:
    case 4: return 1;
    case Fahrzeug::art_schiff: return 2;
    case Fahrzeug::art_flugzeug: return 3;
    case Fahrzeug::art_stadtauto: return 5;
    default: return -1;
    }
}

// A bridge end piece that lifts a deck vehicle by 8 more in this rotation.
bool ende_hebt(int drehung, int teil) {
    static constexpr int stuecke[4][4] = {{1, 3, 6, 8}, {2, 4, 6, 8}, {2, 4, 5, 7}, {1, 3, 5, 7}};
    for (int t : stuecke[drehung]) if (t == teil) return true;
    return false;
}

// A tunnel mouth whose slope sits a vehicle 8 lower in this rotation.
bool portal_senkt(int drehung, int neigung) {
    static constexpr int formen[4][2] = {{1, 4}, {3, 4}, {2, 3}, {1, 2}};
    return neigung == formen[drehung][0] || neigung == formen[drehung][1];
}

// The rotated slope of a deck vehicle's bridge end on flat ground; 0 for a piece that is none of them.
int deckneigung(int drehung, int teil) {
    // Position j in this list gives the slope (j + rotation) % 4 + 1. For example, piece 5 in
    // rotation 1 gives (1 + 1) % 4 + 1 = 3.
    static constexpr int stuecke[4] = {1, 5, 2, 6};
    for (int j = 0; j < 4; ++j)
        if (stuecke[j] == teil) return (j + drehung) % 4 + 1;
    return 0;
}

const Feld* feld_in(std::span<const Feld, feld_anzahl> karte, int x, int y) {
    return auf_der_karte(x, y) ? &karte[feld_index(x, y)] : nullptr;
}

// Without game state, or for a product outside the table, the load image is 0.
int ladebild(int produkt) {
    if (spieldaten == nullptr || produkt < 0 || produkt >= produkt_anzahl) return 0;
    return spieldaten->produkte[static_cast<size_t>(produkt)].aufbau;
}

}  // namespace

// A lorry of model 9 uses fixed rows, 9 when loaded and 19 when empty. Other lorries add the
// product's load image or 11, so an empty model 3 uses row 14. The other kinds subtract a base
// from the model.
Fahrzeuglage lage_von(const Fahrzeug& f) {
    Fahrzeuglage l{f.bild_x, f.bild_y, f.schritt, f.richtung, f.versteckt, f.art, false, f.besitzer, 0, f.flughoehe};
    switch (f.art) {
    case Fahrzeug::art_lkw: {
        const bool voll = f.ladung_menge > 0;
        if (f.modell == 9) l.zeile = voll ? 9 : 19;
        else l.zeile = f.modell + (voll ? ladebild(f.ladung_produkt) : 11);
        break;
    }
    case 2:
    case 3:
    case 4: l.zeile = f.modell - 10; break;
    case Fahrzeug::art_schiff: l.zeile = f.modell - 19; break;
    case Fahrzeug::art_flugzeug: l.zeile = f.modell - 22; break;
    case Fahrzeug::art_stadtauto: l.zeile = f.modell - 25; break;
    default: break;
    }
    return l;
}

Fahrzeuglage lage_von(const Waggon& w, const Fahrzeug& zug) {
    // An empty wagon moves 3 rows on, and a train of any kind other than 2 moves 6 more. For
    // example, load image 1, empty, kind 3 gives 1 + 3 + 6 = 10.
    const int bild = ladebild(w.produkt) + (w.menge <= 0 ? 3 : 0);
    return {w.bild_x, w.bild_y, w.schritt, w.richtung, w.versteckt, zug.art, true, zug.besitzer,
            zug.art == 2 ? bild : bild + 6, 0.0};
}

std::optional<Fahrzeugsprite> fahrzeug_platzieren(const Felddurchlauf& sicht, std::span<const Feld, feld_anzahl> karte,
                                                  const Vorgabedaten& v, const Fahrzeuglage& f) {
    const int g = gruppe_der_art(f);
    if (g < 0) return std::nullopt;
    const int r = sicht.drehung(), z = sicht.zoom();
    const Feld* feld = feld_in(karte, f.feld_x, f.feld_y);
    // A field off the map is read as a default `Feld`, so the lookups below need no null checks.
    const Feld leer{};
    const Feld& fd = feld != nullptr ? *feld : leer;
    // The reference corner's height; past the map's last row or column the field's own.
    const Feld* ecke = feld_in(karte, f.feld_x + Felddurchlauf::bezug_dx(r), f.feld_y + Felddurchlauf::bezug_dy(r));
    const int h = (ecke != nullptr ? *ecke : fd).hoehe();

    const bool flugzeug = f.art == Fahrzeug::art_flugzeug && !f.waggon;
    const bool auf_deck = f.versteckt == 2 && fd.bridge();
    const Feldpunkt zelle = sicht.pixel_bei_hoehe(f.feld_x, f.feld_y, h);
    const int px = zelle.px;
    int py = zelle.py;
    // A deck vehicle is drawn one height step up, except on a bridge end piece that `ende_hebt`
    // does not list for this rotation.
    if (auf_deck && (!fd.brueckenende() || ende_hebt(r, fd.bridgeteil())))
        py = sicht.pixel_bei_hoehe(f.feld_x, f.feld_y, h + 1).py;
    else if (flugzeug)
        py = static_cast<int>(sicht.pixel_bei_hoehe(f.feld_x, f.feld_y, 0).py - f.flughoehe / z);
    // Integer division, so at zoom 4 the drop is 2 pixels.
    if (fd.tportal() && !flugzeug && portal_senkt(r, fd.teile_diff())) py += 8 / z;

    // The high nibble is the heading and the low nibble is the side entered; `d` turns the entered
    // side into a screen direction by the rotation.
    const int kurs = (f.richtung >> 4) & 0x0F, seite = f.richtung & 0x0F;
    const int d = (richtungsindex(seite) + r) % 4;
    const Variante var = varianten[r][richtungsindex(seite)][richtungsindex(kurs)];
    const bool strasse = !f.waggon && (f.art == Fahrzeug::art_lkw || f.art == Fahrzeug::art_stadtauto);
    // The motion tables are indexed by the step kept in 0..31.
    const int s = f.schritt & 31;
    // City cars use only d * 3 + w; the others skip 12 images per group. For example, an aircraft
    // (group 3) with d = 2 and w = 1 gives (2 + 12) * 3 + 1 = 43.
    const int gerade = f.art == Fahrzeug::art_stadtauto && !f.waggon ? d * 3 + var.w : (d + 4 * g) * 3 + var.w;

    const Vorgabedaten::Fahrweg* bahn = &v.fahrwege[static_cast<size_t>(erste_fahrbahn + d * 3 + var.w)];
    int bild = gerade;
    const int teil = fd.wegteil();
    if (teil >= erste_rampe && teil <= letzte_rampe && !flugzeug) {
        // A slope c of 1..4 picks table 2 * (c - 1) + q; c = 3 heading in direction 2 takes table
        // 5. The image stays the straight one.
        const int q = d <= 1 ? 0 : 1;
        int c = auf_deck ? deckneigung(r, fd.bridgeteil()) : 0;
        if (c == 0) c = v.neigung_drehung[static_cast<size_t>(r)][static_cast<size_t>(fd.teile_diff())];
        // A slope no ramp table has keeps the straight motion.
        if (c >= 1 && c <= 4) bahn = &v.fahrwege[static_cast<size_t>(2 * (c - 1) + q)];
    } else if (strasse && var.kurve != keine_kurve) {
        bahn = &v.fahrwege_zusatz[static_cast<size_t>(var.kurve)];
        // Steps 0..7, 8..23 and 24..31 show the curve's three images; curve 2 at step 10 shows
        // image 60 + 6 + 1 = 67.
        bild = erstes_kurvenbild + 3 * var.kurve + (s < 8 ? 0 : s <= 23 ? 1 : 2);
    }
    const Pixelpunkt m = (*bahn)[static_cast<size_t>(s)];
    const Fahrzeugbild& b = v.fahrzeugbilder[static_cast<size_t>(bild)];

    Fahrzeugsprite e;
    // The table's and the image's offsets are added at full size and divided by the zoom together.
    e.links = px + (m.x + b.dx) / z;
    e.oben = py + (m.y + b.dy) / z;
    e.rechts = e.links + b.breite / z;
    e.unten = e.oben + b.hoehe / z;
    e.gruppe = g;
    // Lorries and city cars (groups 0 and 5) always get owner 0.
    e.besitzer = g == 0 || g == 5 ? 0 : f.besitzer;
    e.quelle_x = b.x;
    // Each sheet row lies one image height below the last.
    e.quelle_y = b.y + f.zeile * b.hoehe;
    e.breite = b.breite;
    e.hoehe = b.hoehe;
    return e;
}

// Building footprints: the building's slot and type code in word 8 of every field it covers.
#include <algorithm>
#include <bit>

#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "land/wegenetz.h"
#include "sites/bauregeln.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "state/vorgabedaten.h"

// Prices a city house at 1000 per inhabitant of its class; -1 means the type has no class from 0
// to 6.
int64_t stadthaus_abrisspreis(int hausart) {
    constexpr int baustelle = 7, erste_baustelle = 48, preis_je_einwohner = 1000;
    int klasse = Vorgabedaten::stadtgebaeude_klasse(hausart);
    // A construction site takes the class its number lies past 48: type 50 becomes class 2, while
    // type 60 becomes 12 and is priced -1 below.
    if (klasse == baustelle) klasse = hausart - erste_baustelle;
    if (klasse < 0 || klasse >= baustelle) return -1;
    return static_cast<int64_t>(einwohner_der_klasse(*spieldaten, klasse)) * preis_je_einwohner;
}

namespace {

// Field city numbers count from 1, so 0 can mean no city and the highest valid number equals the
// list's slot count; the list itself is indexed from 0.
constexpr int kein_stadtfeld = 0;
constexpr int hoechste_stadtnummer = Stadt_liste::plaetze;

template <typename Tun>
void fuer_rechteck(int x, int y, int w, int h, Tun&& tun) {
    // Columns are outer and rows inner. Coordinates for which karte_feld yields null are skipped,
    // so a rectangle reaching past the map is clipped rather than refused.
    for (int fx = x; fx < x + w; ++fx)
        for (int fy = y; fy < y + h; ++fy)
            if (Feld* f = karte_feld(fx, fy)) tun(fx, fy, *f);
}

bool laden_oder_stadtgebaeude(int bau_typ) { return (bau_typ >= 21 && bau_typ <= 31) || (bau_typ >= 40 && bau_typ <= 43); }
bool industrie(int bau_typ) { return (bau_typ >= 10 && bau_typ <= 20) || (bau_typ >= 37 && bau_typ <= 39); }

// A city house is paid to the city by the player, whoever builds; a construction site past the
// classes costs nothing.
void haus_raeumen(Feld& f) {
    // Only a city field with a house number and no forest, bridge or building counts as a house,
    // so fields already stamped are left alone.
    if (f.stadtnum() == 0 || f.wald() || f.bridge() || f.gebaude() || f.stadtb() == 0) return;
    // The -1 of a type without a class becomes a zero charge.
    abrisskosten_buchen(0, std::max<int64_t>(stadthaus_abrisspreis(f.stadtb()), 0), 1, 0);
    f.wort8_setzen(0);
}

// The way goes through the network, paid by the player like the houses.
void weg_raeumen(int x, int y, Feld& f) {
    if (f.wegteil() != 0 && wegenetz != nullptr) wegenetz->weg_entfernen(x, y, 0);
}

void feld_raeumen(int x, int y, Feld& f) {
    weg_raeumen(x, y, f);
    haus_raeumen(f);
}

// Word 8 packs the type above the slot: type 14 in slot 5 gives 14 * 1024 + 5 = 14341. The two
// stay apart only while the slot is below 1024.
void stempeln(Feld& f, int typ, int slot) {
    f.wort8_setzen(typ * 1024 + slot);
    f.gebaude_setzen(1);
    f.wald_setzen(0);
    f.spieler_setzen(0);
}

void rechteck_stempeln(int x, int y, int w, int h, int typ, int slot, bool raeumen) {
    // Clearing covers the whole rectangle before any stamping, because haus_raeumen skips fields
    // whose building flag stempeln sets.
    if (raeumen) fuer_rechteck(x, y, w, h, feld_raeumen);
    fuer_rechteck(x, y, w, h, [&](int, int, Feld& f) { stempeln(f, typ, slot); });
}

// Rotations 0 to 3 face north, east, south and west. For example, t = 1 faces east, with its front
// at (x + 1, y) and the return direction west.
void lkw_terminal(Landschaft& land, int x, int y, int slot, int t) {
    constexpr int richtungen[] = {NORDEN, OSTEN, SUEDEN, WESTEN};
    constexpr int schritt[][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const int d = richtungen[t];
    const int zurueck = richtungen[(t + 2) % 4];
    const int vx = x + schritt[t][0], vy = y + schritt[t][1];
    Feld* f = karte_feld(x, y);
    if (f == nullptr) return;
    feld_raeumen(x, y, *f);
    f->richtung_setzen(d);
    f->wegart_setzen(Wegart::schotter);
    f->wegteil_setzen(d == NORDEN || d == SUEDEN ? 1 : 2);

    Feld* vorn = karte_feld(vx, vy);
    if (vorn != nullptr) {
        const int form = land.neigung(vx, vy);
        const bool strasse = vorn->wegart() >= Wegart::stadtstrasse && vorn->wegart() <= Wegart::asphalt;
        // A ramp rising or falling along the terminal's axis joins too.
        const bool laengs = d == NORDEN || d == SUEDEN ? form == 1 || form == 3 : form == 2 || form == 4;
        // A road in front gains the return bit towards the terminal. On flat ground it is also
        // rebuilt as a road piece, and on a ramp along the axis it joins only if it already has a
        // way piece.
        if (form == 0 && strasse) {
            vorn->richtung_setzen(vorn->richtung() | zurueck);
            if (bauregeln != nullptr) bauregeln->strassenteil_setzen(vx, vy);
            vorn->feldchange_setzen(1);
        } else if (laengs && strasse && vorn->wegteil() != 0) {
            vorn->richtung_setzen(vorn->richtung() | zurueck);
            vorn->feldchange_setzen(1);
        }
        if (bauregeln != nullptr) bauregeln->weg_anpassen(vx, vy);
    }
    if (wegenetz != nullptr) {
        wegenetz->verfolgen_und_verbinden(x, y, d);
        // More than two direction bits make the front field a junction, so the network is traced
        // from it in all four directions as well.
        if (vorn != nullptr && std::popcount(static_cast<unsigned>(vorn->richtung())) > 2)
            for (int r : {NORDEN, SUEDEN, OSTEN, WESTEN}) wegenetz->verfolgen_und_verbinden(vx, vy, r);
    }
    // The stamp comes after the way work and carries the rotation t as its type.
    stempeln(*f, t, slot);
    f->feldchange_setzen(1);
}

// A rail terminal: a track row of four fields on which the trains stop and a building row beside it.
void bahnhof(int x, int y, int slot, int t) {
    const bool laengs_x = t == 6 || t == 8;
    // Origin of the track row and of the building row.
    const int gx = t == 7 ? x + 1 : x, gy = t == 8 ? y + 1 : y;
    const int hx = t == 9 ? x + 1 : x, hy = t == 6 ? y + 1 : y;
    const int w = laengs_x ? 4 : 1, h = laengs_x ? 1 : 4;
    const int gerade = laengs_x ? 2 : 1;  // the straight piece along the row

    // The track stays only if every way field on the row is rail or higher, is the straight piece
    // and shares one kind. Empty fields neither keep it nor break it.
    bool bleibt = true;
    int art = Wegart::keine;
    fuer_rechteck(gx, gy, w, h, [&](int, int, Feld& f) {
        if (f.wegart() == Wegart::keine) return;
        if (f.wegart() < Wegart::schiene || f.wegteil() != gerade) bleibt = false;
        if (art != Wegart::keine && art != f.wegart()) bleibt = false;
        art = f.wegart();
    });
    fuer_rechteck(hx, hy, w, h, weg_raeumen);
    if (!bleibt) fuer_rechteck(gx, gy, w, h, weg_raeumen);
    const auto beide_reihen = [&](auto&& tun) {
        fuer_rechteck(gx, gy, w, h, tun);
        fuer_rechteck(hx, hy, w, h, tun);
    };
    // Both rows are cleared of houses before either is stamped, since stamping sets the flag
    // haus_raeumen stops at.
    beide_reihen([](int, int, Feld& f) { haus_raeumen(f); });
    beide_reihen([&](int, int, Feld& f) { stempeln(f, t, slot); });
    fuer_rechteck(gx, gy, w, h, [](int, int, Feld& f) { f.feldchange_setzen(1); });
    if (wegenetz != nullptr) wegenetz->nach_bau(gx, gy, 0);
}

// Null for a missing list, a slot outside 0 to plaetze - 1, or an empty slot.
Gebaude_basis* gebaeude(int slot) {
    if (gebaude_liste == nullptr || slot < 0 || slot >= Gebaude_liste::plaetze) return nullptr;
    return gebaude_liste->gebaeude[static_cast<size_t>(slot)].get();
}

// Every existing city whose area the rectangle meets, in index order.
void staedte_im_rechteck(Gebaude_basis& g, int x, int y, int w, int h, int faktor) {
    if (stadt_liste == nullptr) return;
    for (int i = 0; i < Stadt_liste::plaetze; ++i) {
        const Stadt* s = stadt_liste->staedte[static_cast<size_t>(i)].get();
        if (s != nullptr && s->ueberschneidet(x, y, w, h)) g.stadt_anmelden(i, faktor);
    }
}

}  // namespace

void Landschaft::gebaude_setzen(int x, int y, int slot, int w, int h) {
    Spieldaten& s = *spieldaten;
    const int bau = s.bau_typ;
    // The rotation is added to the type, and every range below tests t, except the shop and city
    // check, which tests bau alone.
    const int t = bau + s.bau_drehung;
    if (laden_oder_stadtgebaeude(bau)) {
        // A site without a city keeps the fields outside every city.
        const int stadt = s.stadt_am_bauplatz >= 1 && s.stadt_am_bauplatz <= hoechste_stadtnummer ? s.stadt_am_bauplatz : kein_stadtfeld;
        rechteck_stempeln(x, y, w, h, bau, slot, true);
        fuer_rechteck(x, y, w, h, [&](int, int, Feld& f) { f.stadtnum_setzen(stadt); });
    } else if (t >= 0 && t <= 3) {
        lkw_terminal(*this, x, y, slot, t);
    } else if (t >= 6 && t <= 9) {
        bahnhof(x, y, slot, t);
    } else if (t >= 10 && t <= 13) {
        rechteck_stempeln(x, y, w, h, bau, slot, false);
    } else if (t >= 33 && t <= 36) {
        // This branch is tested before t >= 14, so the stamp carries t here: type 33 turned by 2
        // is stamped as 35.
        rechteck_stempeln(x, y, w, h, t, slot, true);
    } else if (t >= 14) {
        rechteck_stempeln(x, y, w, h, bau, slot, true);
    }

    Gebaude_basis* g = gebaeude(slot);
    if (g == nullptr) return;
    // Industry registers with every city its rectangle meets. Any other building registers only
    // with the site's city, whose 1-based number becomes an index, so 0 registers nowhere.
    if (industrie(bau)) {
        staedte_im_rechteck(*g, x, y, w, h, +1);
        return;
    }
    const int stadt = s.stadt_am_bauplatz - 1;
    if (stadt >= 0 && stadt < Stadt_liste::plaetze) g->stadt_anmelden(stadt, +1);
}

void Landschaft::gebaude_entfernen(int x, int y, int w, int h) {
    // The origin's field is read directly below, so an origin off the map ends the call.
    if (!auf_der_karte(x, y)) return;
    if (bauregeln != nullptr && bauregeln->feld_gebaude_typ(x, y) != -2)
        if (Gebaude_basis* g = gebaeude(karte_feld(x, y)->geb_num())) staedte_im_rechteck(*g, x, y, w, h, -1);
    // The fields lose their slot, type, building flag and player, but keep their city number and
    // ways.
    fuer_rechteck(x, y, w, h, [](int fx, int fy, Feld& f) {
        f.wort8_setzen(0);
        f.gebaude_setzen(0);
        f.spieler_setzen(0);
        f.feldchange_setzen(1);
        if (spieldaten->feld_sichtbar(fx, fy)) {
            spieldaten->objekte_neu = 1;
            spieldaten->landschaft_neu = 1;
        }
    });
}

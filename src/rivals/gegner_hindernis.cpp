// What the rival's walker does with the field ahead: slopes levelled or bridged, crossing ways jumped,
// the target terminal entered along its axis, water and buildings refused; and the side of a detour.
#include <array>
#include <cstdlib>

#include "land/karte.h"
#include "land/landschaft.h"
#include "land/wegenetz.h"
#include "rivals/gegner_route_intern.h"
#include "sites/bauregeln.h"

namespace gegner_route {
namespace {

struct Punkt {
    int x, y;
};

// Raises (or lowers) one map point in the rival's name.
void bewegen(const Gegner& g, Punkt p, bool heben) {
    if (!auf_der_karte(p.x, p.y)) return;
    if (heben)
        landschaft->anheben(p.x, p.y, g.spieler);
    else
        landschaft->absenken(p.x, p.y, g.spieler);
    sichtbar_neu(p.x, p.y);
}

// A ramp at the water's edge is levelled from the one side the raised points below are meant for:
// shape 1 southwards, 2 westwards, 3 northwards, 4 eastwards.
constexpr std::array<int, 5> ufer_richtung{-1, 2, 3, 0, 1};
// The points raised, relative to the walker's field.
constexpr std::array<std::array<Punkt, 2>, 5> ufer_punkte{{{{{0, 0}, {0, 0}}},
                                                          {{{0, 2}, {1, 2}}},
                                                          {{{-1, 0}, {-1, 1}}},
                                                          {{{0, -1}, {1, -1}}},
                                                          {{{2, 0}, {2, 1}}}}};

bool am_ufer(const Feld& n) {
    const int s = n.teile_diff();
    return ((s == 1 || s == 4) && n.hoehe() == 1) || ((s == 2 || s == 3) && n.hoehe() == 0);
}

// Shapes 5..12: per shape the two directions they are entered from, each with the point lowered and
// the point raised relative to N.
struct Formzug {
    int richtung;
    Punkt senken, heben;
};
constexpr std::array<std::array<Formzug, 2>, 8> formzuege{{
    {{{0, {1, 0}, {0, 0}}, {1, {1, 0}, {1, 1}}}},  // 5
    {{{2, {1, 1}, {0, 1}}, {1, {1, 1}, {1, 0}}}},  // 6
    {{{2, {0, 1}, {1, 1}}, {3, {0, 1}, {0, 0}}}},  // 7
    {{{0, {0, 0}, {1, 0}}, {3, {0, 0}, {0, 1}}}},  // 8
    {{{2, {1, 1}, {0, 1}}, {3, {0, 0}, {0, 1}}}},  // 9
    {{{0, {1, 0}, {0, 0}}, {3, {0, 1}, {0, 0}}}},  // 10
    {{{0, {0, 0}, {1, 0}}, {1, {1, 1}, {1, 0}}}},  // 11
    {{{2, {0, 1}, {1, 1}}, {1, {1, 0}, {1, 1}}}},  // 12
}};

enum class Form { weiter, ablehnen, nochmal, bruecke };

// The walker's field goes on the route's stack and the walker jumps `felder` fields in direction r.
void springen(Gegner& g, const Scheibe& s, int r, int felder, int laenge) {
    g.letzte_richtung = r;
    g.streckenlaenge += laenge;
    g.strecke[static_cast<size_t>(s.route)].legen(g.such_x, g.such_y, r, s.versucht);
    g.such_x += felder * dx[static_cast<size_t>(r)];
    g.such_y += felder * dy[static_cast<size_t>(r)];
}

Form neigung(Gegner& g, const Scheibe& s, int r, int nx, int ny) {
    if (spieldaten->landschaft_neu) ansicht_auffrischen();
    landschaft->feldchange_loeschen();
    const Feld& n = feld_an(nx, ny);
    const int form = n.teile_diff(), hoehe = n.hoehe();
    if (form <= 4 && am_ufer(n)) {
        if (r != ufer_richtung[static_cast<size_t>(form)]) return Form::ablehnen;
        if (const int spanne = g.bruecke_versuchen(nx, ny, r, 1); spanne > 0) {
            schiene_legen(g, g.such_x, g.such_y, nx, ny);
            springen(g, s, r, spanne + 1, spanne + 1);
            return Form::bruecke;
        }
        for (Punkt p : ufer_punkte[static_cast<size_t>(form)]) bewegen(g, {g.such_x + p.x, g.such_y + p.y}, true);
        return feld_an(nx, ny).teile_diff() <= 4 ? Form::weiter : Form::ablehnen;
    }
    if (form < 5 || form > 12) return Form::weiter;
    const Formzug* zug = nullptr;
    for (const Formzug& z : formzuege[static_cast<size_t>(form - 5)])
        if (z.richtung == r) zug = &z;
    if (zug == nullptr) return Form::ablehnen;
    const bool senken_zuerst = form <= 8 || hoehe == 1;
    const Punkt erst = senken_zuerst ? zug->senken : zug->heben, dann = senken_zuerst ? zug->heben : zug->senken;
    bewegen(g, {nx + erst.x, ny + erst.y}, !senken_zuerst);
    if (feld_an(nx, ny).teile_diff() <= 4) return form >= 9 && hoehe == 1 ? Form::nochmal : Form::weiter;
    bewegen(g, {nx + dann.x, ny + dann.y}, senken_zuerst);
    return feld_an(nx, ny).teile_diff() <= 4 ? Form::weiter : Form::ablehnen;
}

}  // namespace

Voraus feld_voraus(Gegner& g, Scheibe& s, int r) {
    const int x = g.such_x, y = g.such_y;
    const int nx = x + dx[static_cast<size_t>(r)], ny = y + dy[static_cast<size_t>(r)];
    if (!auf_der_karte(nx, ny)) return Voraus::ablehnen;
    // A reshaped field is looked at again; the land moves at most a few times before it settles.
    for (int blick = 0; blick < 4 && feld_an(nx, ny).teile_diff() != 0; ++blick) {
        const Form f = neigung(g, s, r, nx, ny);
        if (f == Form::ablehnen) return Voraus::ablehnen;
        if (f == Form::bruecke) return Voraus::bruecke;
        if (f == Form::weiter) break;
    }
    const Feld& n = feld_an(nx, ny);
    const bool ziel = nx == g.ziel_x && ny == g.ziel_y;
    const int art = wegenetz->terminal_art(nx, ny);
    if (!ziel && n.wegteil() != 0) {
        if (art < 2) {
            if (r != g.letzte_richtung) return Voraus::ablehnen;
            const int spanne = g.bruecke_versuchen(x, y, r, 0);
            if (spanne == 0) return Voraus::ablehnen;
            springen(g, s, r, spanne, spanne);
            return Voraus::bruecke;
        }
        if (n.geb_num() != s.ziel_gebaeude) return Voraus::ablehnen;
    }
    if (n.teile_art() == 0) return Voraus::ablehnen;
    if (n.geb_num() != 0) {
        const int code = bauregeln->feld_gebaude_typ(nx, ny);
        const bool laengs = laengs_y(r) ? code == 4 : code == 5;
        if (art < 2 || n.geb_num() != s.ziel_gebaeude || !laengs) return Voraus::ablehnen;
    }
    return Voraus::legen;
}

}  // namespace gegner_route

int Gegner::umweg_seite(int r, int x, int y, int zx, int zy) const {
    if (r < 0 || r > 3) return -1;
    const bool ns = gegner_route::laengs_y(r);
    const int n = ns ? std::abs(y - zy) : std::abs(x - zx);
    const int schritt = ns ? (zy >= y ? 1 : -1) : (zx >= x ? 1 : -1);
    // The lane at offset k on one side (vorzeichen +1 east or south, -1 west or north).
    const auto spur = [&](int vorzeichen, int k) {
        int frei = 0;
        for (int j = 0; j <= n; ++j) {
            const int fx = ns ? x + vorzeichen * k : x + j * schritt;
            const int fy = ns ? y + j * schritt : y + vorzeichen * k;
            const Feld* f = karte_feld(fx, fy);
            if (f == nullptr) continue;
            if (f->wegteil() != 0 || f->geb_num() != 0) return fx == zx && fy == zy ? n + 1 : frei;
            ++frei;
        }
        return frei;
    };
    struct Beste {
        int anzahl = 0, abstand = 1;
    };
    const auto seite = [&](int vorzeichen) {
        Beste b{spur(vorzeichen, 1), 1};
        for (int k = 2; k <= 10; ++k)
            if (const int a = spur(vorzeichen, k); a > b.anzahl) b = {a, k};
        return b;
    };
    const Beste plus = seite(1), minus = seite(-1);
    const int ergebnis_plus = ns ? 1 : 2, ergebnis_minus = ns ? 3 : 0;
    if (plus.anzahl != minus.anzahl) return plus.anzahl > minus.anzahl ? ergebnis_plus : ergebnis_minus;
    if (plus.abstand != minus.abstand) return plus.abstand < minus.abstand ? ergebnis_plus : ergebnis_minus;
    return -1;
}

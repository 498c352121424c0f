// Raising and lowering corners: the dry run marks what a change would move, the check refuses it when
// a marked field carries something that forbids it, and only then are heights moved and charged.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "land/gelaende_regeln.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "sites/markierung.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "state/vorgabedaten.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

constexpr int hoechste_hoehe = 14;
constexpr int pruefradius = 20;  // the check's window: 41 x 41 fields around the corner
// Corners that may move: every field they touch stays inside the check's window.
constexpr int bewegungsradius = pruefradius - 1;
constexpr int eckpreis = 1000;

// The four fields sharing corner (x, y), in the order the corner itself is marked and refreshed...
constexpr std::array<std::array<int, 2>, 4> felder_der_ecke = {{{0, 0}, {-1, -1}, {-1, 0}, {0, -1}}};
// ... and in the order the levelling refreshes a neighbour's.
constexpr std::array<std::array<int, 2>, 4> felder_der_nachbarecke = {{{0, 0}, {-1, 0}, {-1, -1}, {0, -1}}};

template <typename Tun>
void fuer_felder(int x, int y, const std::array<std::array<int, 2>, 4>& reihe, Tun&& tun) {
    for (const auto& [dx, dy] : reihe)
        if (auf_der_karte(x + dx, y + dy)) tun(x + dx, y + dy, feld_an(x + dx, y + dy));
}

template <typename Tun>
void fuer_fenster(int x, int y, Tun&& tun) {
    for (int fx = std::max(0, x - pruefradius); fx <= std::min(karten_groesse - 1, x + pruefradius); ++fx)
        for (int fy = std::max(0, y - pruefradius); fy <= std::min(karten_groesse - 1, y + pruefradius); ++fy)
            tun(fx, fy, feld_an(fx, fy));
}

void kosten_buchen(int firma, int betrag) {
    if (spieldaten->spielart != Spielart::editor) gelaende_buchen(firma, betrag);
}

bool heben_erlaubt(int x, int y) {
    if (!auf_der_karte(x, y)) return false;
    const int h = feld_an(x, y).hoehe();
    // Far enough from the edge that the levelling never reaches the outermost rows.
    return h < hoechste_hoehe && x >= h + 1 && x <= 253 - h && y >= h + 1 && y <= 253 - h;
}

bool senken_erlaubt(int x, int y) { return auf_der_karte(x, y) && feld_an(x, y).hoehe() > 0; }

// Whether a neighbour at height n must follow a corner at height c (heights as pending or as moved).
bool folgt(bool senken, int c, int n) {
    if (senken) return std::abs(c - n) > 1 && n > 0;
    return c - n > 1 && n < hoechste_hoehe;
}

// The shapes a lowered field may have over a tunnel running at the height of its corner A.
bool ueber_tunnel_erlaubt(int form) {
    switch (form) {
    case 0: case 2: case 3: case 5: case 6: case 7: case 10: return true;
    default: return false;
    }
}

}  // namespace

bool Landschaft::im_fenster(int x, int y) const {
    return auf_der_karte(x, y) && std::abs(x - mitte_x_) <= bewegungsradius && std::abs(y - mitte_y_) <= bewegungsradius;
}

int Landschaft::ausstehend(int x, int y) const {
    const Feld& f = feld_an(x, y);
    return absenkmodus ? f.hoehe() - f.heben_senken() : f.hoehe() + f.heben_senken();
}

void Landschaft::ecke_markieren(int x, int y) {
    feld_an(x, y).heben_senken_setzen(1);
    fuer_felder(x, y, felder_der_ecke, [](int, int, Feld& f) { f.feldchange_setzen(1); });
}

// The neighbours of (x, y) that must follow it to height c, in the walk's order: on the map, inside the
// operation's window and not yet marked. Each corner is marked at most once per operation, so even
// heights that break the rule end the walk.
Landschaft::Folgende Landschaft::folgende(int x, int y, int c) const {
    const bool senken = absenkmodus != 0;
    Folgende n;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            if (im_fenster(x + i, y + j) && !feld_an(x + i, y + j).heben_senken() && folgt(senken, c, feld_an(x + i, y + j).hoehe()))
                n.ecken[static_cast<size_t>(n.anzahl++)] = {x + i, y + j};
    return n;
}

int Landschaft::markieren(int x, int y, bool zaehlen) {
    const Folgende n = folgende(x, y, ausstehend(x, y));
    int einheiten = 0;
    for (int k = 0; k < n.anzahl; ++k) {
        Feld& f = feld_an(n.ecken[static_cast<size_t>(k)][0], n.ecken[static_cast<size_t>(k)][1]);
        f.heben_senken_setzen(1);
        if (zaehlen) einheiten += absenkmodus == 0 && f.hoehe() == 0 ? 2 : 1;
    }
    for (int k = 0; k < n.anzahl; ++k) {
        const auto [nx, ny] = n.ecken[static_cast<size_t>(k)];
        einheiten += markieren(nx, ny, zaehlen);
        fuer_felder(nx, ny, felder_der_nachbarecke, [](int, int, Feld& f) { f.feldchange_setzen(1); });
    }
    return einheiten;
}

// The dry run from the operation's corner, which is marked with the fields around it first.
int Landschaft::vormerken(int x, int y, bool zaehlen) {
    mitte_x_ = x;
    mitte_y_ = y;
    ecke_markieren(x, y);
    return markieren(x, y, zaehlen);
}

void Landschaft::trockenlauf(int x, int y, bool senken) {
    if (!auf_der_karte(x, y)) return;
    absenkmodus = senken ? 1 : 0;
    mitte_x_ = x;
    mitte_y_ = y;
    markieren(x, y, false);
}

void Landschaft::nachbarn_anheben(int x, int y) { trockenlauf(x, y, false); }

void Landschaft::nachbarn_absenken(int x, int y) { trockenlauf(x, y, true); }

bool Landschaft::pruefen(int x, int y, int firma, bool melden) {
    const bool senken = absenkmodus != 0;
    const bool schiffe = !senken && !fahrzeug_liste.leer();
    bool blockiert = false;
    for (int fx = std::max(0, x - pruefradius); fx <= std::min(karten_groesse - 1, x + pruefradius) && !blockiert; ++fx)
        for (int fy = std::max(0, y - pruefradius); fy <= std::min(karten_groesse - 1, y + pruefradius); ++fy) {
            Feld& f = feld_an(fx, fy);
            if (!f.feldchange()) continue;
            f.feldchange_setzen(0);
            int test = 0;
            if (schiffe && fahrzeug_liste.schiff_auf_feld(fx, fy)) {
                test = 1;
            } else if (f.wegart() != 0 || f.geb_num() != 0 || f.tportal() || f.bridge()) {
                test = 2;
            } else if (senken && f.tunnel()) {
                const int a = ausstehend(fx, fy);
                const int form = ecken_form(*vorgaben, fx, fy, [this](int cx, int cy) { return ausstehend(cx, cy); });
                if (a < f.tunnelhoehe() || (a == f.tunnelhoehe() && !ueber_tunnel_erlaubt(form))) test = 3;
            }
            if (test == 0) continue;
            gesperrt = 1;
            if (melden && firma == 0) {
                f.cursor_setzen(2);
                if (markierung != nullptr) markierung->geaendert = 1;
                sperr_x = fx;
                sperr_y = fy;
                if (test <= 2) fenster::mausbewegung_nachholen();
            }
            blockiert = true;
            break;
        }
    return blockiert;
}

void Landschaft::fahrzeuge_pruefen(int x, int y, int firma) { pruefen(x, y, firma, true); }

bool Landschaft::hindernisse_pruefen(int x, int y) { return pruefen(x, y, 0, false); }

void Landschaft::heben_senken_loeschen(int x, int y) {
    fuer_fenster(x, y, [](int, int, Feld& f) { f.heben_senken_setzen(0); });
}

// A moved corner: new ground on its four fields, forest gone, and the brush's marks for the stroke.
void Landschaft::ecke_auffrischen(int x, int y, const Feldreihe& reihe) {
    const bool mit_pinsel = pinselgroesse() > 1;
    fuer_felder(x, y, reihe, [&](int fx, int fy, Feld&) {
        if (mit_pinsel) spieldaten->wegmasken[static_cast<size_t>(fx * karten_groesse + fy)] = 1;
    });
    fuer_felder(x, y, reihe, [this](int fx, int fy, Feld& f) {
        f.feldchange_setzen(1);
        feld_auffrischen(fx, fy);
        wald_roden(fx, fy);
    });
}

void Landschaft::ecke_bewegen(int x, int y, int firma) {
    Feld& f = feld_an(x, y);
    if (absenkmodus) {
        kosten_buchen(firma, eckpreis);
        f.hoehe_setzen(f.hoehe() - 1);
    } else {
        kosten_buchen(firma, f.hoehe() == 0 ? 2 * eckpreis : eckpreis);
        f.hoehe_setzen(f.hoehe() + 1);
    }
    f.heben_senken_setzen(1);  // moved: the levelling leaves it alone
}

// The real levelling: the same walk as the dry run, moving what it marked.
void Landschaft::ausgleichen(int x, int y, int firma) {
    const Folgende n = folgende(x, y, feld_an(x, y).hoehe());
    for (int k = 0; k < n.anzahl; ++k) ecke_bewegen(n.ecken[static_cast<size_t>(k)][0], n.ecken[static_cast<size_t>(k)][1], firma);
    for (int k = 0; k < n.anzahl; ++k) {
        const auto [nx, ny] = n.ecken[static_cast<size_t>(k)];
        ausgleichen(nx, ny, firma);
        ecke_auffrischen(nx, ny, felder_der_nachbarecke);
    }
}

void Landschaft::aendern(int x, int y, int firma, bool senken) {
    absenkmodus = senken ? 1 : 0;
    if (pinselgroesse() == 1) feldchange_loeschen();
    if (markierung != nullptr) markierung->loeschen();
    if (senken ? !senken_erlaubt(x, y) : !heben_erlaubt(x, y)) {
        absenkmodus = 0;
        return;
    }
    gesperrt = 0;
    vormerken(x, y, false);
    fahrzeuge_pruefen(x, y, firma);
    heben_senken_loeschen(x, y);
    if (gesperrt == 0) {
        ecke_bewegen(x, y, firma);
        fuer_felder(x, y, felder_der_ecke, [](int, int, Feld& f) { f.teile_art_setzen(0); });
        ecke_auffrischen(x, y, felder_der_ecke);
        ausgleichen(x, y, firma);
        heben_senken_loeschen(x, y);
    }
    absenkmodus = 0;
}

void Landschaft::anheben(int x, int y, int firma) { aendern(x, y, firma, false); }

void Landschaft::absenken(int x, int y, int firma) { aendern(x, y, firma, true); }

int Landschaft::aenderung_testen(int x, int y, int firma, int absenken) {
    absenkmodus = absenken ? 1 : 0;
    gesperrt = 0;
    if (!auf_der_karte(x, y)) return 0;
    vormerken(x, y, false);
    fahrzeuge_pruefen(x, y, firma);
    heben_senken_loeschen(x, y);
    fuer_felder(x, y, felder_der_ecke, [](int, int, Feld& f) { f.feldchange_setzen(0); });
    const int ergebnis = gesperrt;
    gesperrt = 0;
    return ergebnis;
}

int Landschaft::kosten(int x, int y, bool senken) {
    kosteneinheiten = 0;
    absenkmodus = senken ? 1 : 0;
    feldchange_loeschen();
    int ergebnis = 0;
    if (auf_der_karte(x, y) && !(senken && feld_an(x, y).hoehe() == 0)) {
        if (!senken && !heben_erlaubt(x, y)) {
            ergebnis = -1;
        } else {
            kosteneinheiten = !senken && feld_an(x, y).hoehe() == 0 ? 2 : 1;
            kosteneinheiten += vormerken(x, y, true);
            const bool blockiert = hindernisse_pruefen(x, y);
            if (pinselgroesse() == 1) heben_senken_loeschen(x, y);
            feldchange_loeschen();
            ergebnis = kosteneinheiten;
            if (blockiert) {
                gesperrt = 0;
                ergebnis = -1;
            }
        }
    }
    absenkmodus = 0;
    return ergebnis;
}

int Landschaft::anheben_kosten(int x, int y) { return kosten(x, y, false); }

int Landschaft::absenken_kosten(int x, int y) { return kosten(x, y, true); }

// The lowest (raising) or highest (lowering) height among the square's corners on the map.
int Landschaft::pinsel_ziel(int x, int y, bool senken) const {
    const int n = pinselgroesse();
    int ziel = senken ? -1 : hoechste_hoehe + 2;
    for (int cx = x; cx < x + n; ++cx)
        for (int cy = y; cy < y + n; ++cy)
            if (auf_der_karte(cx, cy)) ziel = senken ? std::max(ziel, feld_an(cx, cy).hoehe()) : std::min(ziel, feld_an(cx, cy).hoehe());
    return ziel;
}

void Landschaft::pinsel(int x, int y, bool senken) {
    feldchange_loeschen();
    for (int fx = 0; fx < karten_groesse - 1; ++fx)
        for (int fy = 0; fy < karten_groesse - 1; ++fy) spieldaten->wegmasken[static_cast<size_t>(fx * karten_groesse + fy)] = 0;
    const int n = pinselgroesse();
    const int ziel = pinsel_ziel(x, y, senken);
    for (int cx = x; cx < x + n; ++cx)
        for (int cy = y; cy < y + n; ++cy)
            if (auf_der_karte(cx, cy) && feld_an(cx, cy).hoehe() == ziel) aendern(cx, cy, 0, senken);
    // Each step's check cleared the redraw bits in its window; the marks bring them back.
    for (int fx = 0; fx < karten_groesse - 1; ++fx)
        for (int fy = 0; fy < karten_groesse - 1; ++fy) {
            uint8_t& marke = spieldaten->wegmasken[static_cast<size_t>(fx * karten_groesse + fy)];
            if (marke != 1) continue;
            feld_an(fx, fy).feldchange_setzen(1);
            marke = 0;
        }
}

void Landschaft::flaeche_anheben(int x, int y) { pinsel(x, y, false); }

void Landschaft::flaeche_absenken(int x, int y) { pinsel(x, y, true); }

// The marks of earlier corners stay during the sum, so a corner that two steps level counts once.
int Landschaft::pinsel_kosten(int x, int y, bool senken) {
    const int n = pinselgroesse();
    const int ziel = pinsel_ziel(x, y, senken);
    int summe = 0;
    for (int cx = x; cx < x + n && summe >= 0; ++cx)
        for (int cy = y; cy < y + n; ++cy) {
            if (!auf_der_karte(cx, cy)) continue;
            absenkmodus = senken ? 1 : 0;
            if (ausstehend(cx, cy) != ziel) continue;  // lifted by an earlier step, as the stroke skips it
            const int einheiten = kosten(cx, cy, senken);
            if (einheiten < 1) {
                summe = -1;
                break;
            }
            summe += einheiten;
        }
    absenkmodus = 0;
    for (int cx = x; cx < x + n; ++cx)
        for (int cy = y; cy < y + n; ++cy)
            if (auf_der_karte(cx, cy)) heben_senken_loeschen(cx, cy);
    return summe;
}

int Landschaft::flaeche_anheben_kosten(int x, int y) { return pinsel_kosten(x, y, false); }

int Landschaft::flaeche_absenken_kosten(int x, int y) { return pinsel_kosten(x, y, true); }

// House building: the survey of the city's houses, the downgrade of houses too large for their level,
// and the start of one new house or upgrade by the target class shares of the city's size.
#include <algorithm>
#include <array>

#include "cities/stadt.h"
#include "land/karte.h"
#include "platform/core/game_random.h"
#include "state/spieldaten.h"

namespace {

// bestandsaufnahme stops adding oversized houses once the list's last index plus one reaches 231.
constexpr int uebergross_hoechstens = 231;
// A new house becomes a filler when ziehen(100) gives 0..10, so in 11 of 100 draws, and only if no
// large house stands among its eight neighbours.
constexpr int fuellerchance = 11;  // in 100
constexpr int grosses_haus = 25;   // no filler beside a house of this type or higher
// With fewer than 11 houses the city always aims for a new house; with more than 10 and no free
// site, it falls back to upgrading class 0.
constexpr int wenige_haeuser = 11;

// First and last house type of each class index.
struct Typbereich {
    int erster, letzter;
};
constexpr std::array<Typbereich, Stadt::klassen> klassentypen = {{{1, 10}, {11, 20}, {21, 28}, {29, 34}, {35, 38}, {39, 41}}};
constexpr Typbereich fueller = {42, 47};

int ziehen(int n) { return platform::zufall() % n; }

}  // namespace

// Ties keep the lower type, because only a strictly smaller count replaces it: counts 3, 1, 1 for
// types 1..3 give type 2.
int Stadt::seltenster_typ(int erster, int letzter) {
    int typ = erster;
    for (int t = erster + 1; t <= letzter; ++t)
        if (haeuser_je_typ[static_cast<std::size_t>(t - 1)] < haeuser_je_typ[static_cast<std::size_t>(typ - 1)]) typ = t;
    return typ;
}

void Stadt::haus_schreiben(int x, int y, int typ) {
    Feld& f = feld_an(x, y);
    wald_roden(x, y);
    // The type sits below the city number times 512: type 12 in city 3 gives 1548.
    f.wort8_setzen(typ + nummer * 512);
    f.gebaude_setzen(0);
    f.stadtnum_setzen(nummer);
}

// Looks the list's cells up in the versorgung grid that bauplatz_suchen filled; haus_bauen asks
// for -1 to find a free site and for k to find a class-k house.
bool Stadt::liste_haelt(int liste, int wert) const {
    for (int i = 0; i <= kandidaten_letzter[static_cast<std::size_t>(liste)]; ++i) {
        const Zelle& z = kandidaten[static_cast<std::size_t>(liste * listenplaetze + i)];
        if (spieldaten->versorgung[static_cast<std::size_t>(z.dx)][static_cast<std::size_t>(z.dy)] == wert) return true;
    }
    return false;
}

// Refills the type counts shared by every city and puts into list 0 each house whose cell level is
// below its class, meaning the house is too large for the influence there. List 0 is scratch
// space: bauplatz_suchen overwrites it when no house is oversized.
void Stadt::bestandsaufnahme() {
    kandidaten.fill(Zelle{});
    haeuser_je_typ.fill(0);
    zu_gross_letzter = keine;
    for (int dx = 0; dx < seite; ++dx)
        for (int dy = 0; dy < seite; ++dy) {
            const Feld* f = feld(dx, dy);
            if (f == nullptr || f->stadtnum() != nummer) continue;
            const int typ = hausart(f);
            if (typ < 1) continue;
            if (typ <= hausarten) ++haeuser_je_typ[static_cast<std::size_t>(typ - 1)];
            if (stufe(dx, dy) < klassenindex(typ) && zu_gross_letzter + 1 < uebergross_hoechstens)
                kandidat(0, ++zu_gross_letzter) = {dx, dy};
        }
}

void Stadt::haus_verkleinern() {
    const Zelle z = kandidat(0, ziehen(zu_gross_letzter + 1));
    const int x = ursprung_x + z.dx, y = ursprung_y + z.dy;
    Feld* f = karte_feld(x, y);
    const int typ = hausart(f);
    if (typ == 0) return;
    const int k = klassenindex(typ);
    // A class-0 house is removed outright; a higher one becomes the rarest type of the class
    // below, so type 30 (class 3) becomes one of 21..28.
    if (k == 0) {
        f->wort8_setzen(0);
    } else {
        const Typbereich b = klassentypen[static_cast<std::size_t>(k - 1)];
        f->wort8_setzen(seltenster_typ(b.erster, b.letzter) + nummer * 512);
        f->gebaude_setzen(0);
        f->stadtnum_setzen(nummer);
    }
    if (spieldaten->feld_sichtbar(x, y)) spieldaten->objekte_neu = 1;
}

int Stadt::haus_bauen() {
    Spieldaten& d = *spieldaten;
    groesse = 0;
    // groesse counts the size thresholds the population exceeds and picks the row of target class
    // shares, in percent.
    for (const int32_t schwelle : d.stadtgroesse) groesse += schwelle < stadt_einw ? 1 : 0;
    const auto& reihe = d.hausanteile[static_cast<std::size_t>(groesse)];
    const auto soll = [&](int k) { return static_cast<int>(reihe[static_cast<std::size_t>(k)]); };

    std::array<int, klassen> anteil{};
    int h = 0;
    for (int k = 0; k < klassen; ++k) {
        int zahl = 0;
        for (int l = 0; l < stufen; ++l) zahl += haeuser_nach_stufe[static_cast<std::size_t>(l)][static_cast<std::size_t>(k)];
        h += zahl;
        // Shares are percent of all sites, free ones included.
        anteil[static_cast<std::size_t>(k)] = stellen_gesamt != 0 ? zahl * 100 / stellen_gesamt : 0;
    }
    const auto teil = [&](int k) { return anteil[static_cast<std::size_t>(k)]; };

    // ziel is the class to upgrade from (0..4), -1 for a new house, or -3 for nothing.
    constexpr int neues_haus = -1, kein_ziel = -3;
    int ziel = kein_ziel;
    if (groesse < 4) {
        ziel = 4;
        // In small cities the lowest class k whose share is at or below its target decides,
        // because the loop runs downward and the last match wins. k = 0 gives a new house; no
        // match leaves 4.
        for (int k = 4; k >= 0; --k)
            if (teil(k) <= soll(k)) ziel = k - 1;
    } else {
        const auto haus_ab_stufe = [&](int k) {
            for (int l = k + 1; l < stufen; ++l)
                if (liste_haelt(l, k)) return true;
            return false;
        };
        // Larger cities upgrade the lowest class k whose next class is below target and that has a
        // house on a level above k. A free site, together with a class-0 shortfall or at least two
        // free sites, overrides this with a new house.
        for (int k = 4; k >= 0; --k)
            if (teil(k + 1) < soll(k + 1) && haus_ab_stufe(k)) ziel = k;
        bool freier_platz = false;
        for (int l = 0; l < stufen; ++l) freier_platz = freier_platz || liste_haelt(l, neues_haus);
        if ((teil(0) < soll(0) || h + 1 < stellen_gesamt) && freier_platz) ziel = neues_haus;
    }
    if (h < wenige_haeuser) ziel = neues_haus;
    if (ziel == kein_ziel) return -2;

    std::array<bool, stufen> flagge{};
    bool geflaggt = false;
    int l = 0;
    const auto flaggen = [&](int von, int wert) {
        for (int s = von; s < stufen; ++s)
            if (liste_haelt(s, wert)) flagge[static_cast<std::size_t>(s)] = geflaggt = true;
    };
    if (ziel == neues_haus) {
        flaggen(0, neues_haus);
        if (geflaggt) {
            // Draws a random level among those holding a free site; at least one is flagged, so
            // the loop ends.
            do l = ziehen(stufen);
            while (!flagge[static_cast<std::size_t>(l)]);
        } else if (h > wenige_haeuser - 1) {
            ziel = 0;
        }
    }
    // An upgrade to class k + 1 is sought only on levels k + 1 and up, so the next survey will not
    // find the house oversized. When no such level holds a class-k house, the target moves to k +
    // 1 and the next pass tries that.
    for (int k = 0; k <= 3; ++k) {
        if (ziel != k || teil(k + 1) > soll(k + 1) || soll(k + 1) == 0) continue;
        flaggen(std::max(l, k + 1), k);
        if (geflaggt) {
            do l = k + 1 + ziehen(5 - k);
            while (!flagge[static_cast<std::size_t>(l)]);
        } else {
            ziel = k + 1;
        }
    }
    if (ziel == 4 && teil(5) <= soll(5) && soll(5) != 0 && liste_haelt(5, 4)) {
        flagge[5] = geflaggt = true;
        l = 5;
    }
    if (!geflaggt) return 0;

    const int n = kandidaten_letzter[static_cast<std::size_t>(l)] + 1;
    const auto wert_von = [&](int i) {
        const Zelle& z = kandidat(l, i);
        return d.versorgung[static_cast<std::size_t>(z.dx)][static_cast<std::size_t>(z.dy)];
    };
    // Random draws come first; after n further misses, a linear scan takes the first match, which
    // the flagged level guarantees exists.
    int i = ziehen(n);
    for (int weitere = 0; wert_von(i) != ziel; ++weitere) {
        if (weitere == n) {
            for (i = 0; i < n && wert_von(i) != ziel; ++i) {
            }
            break;
        }
        i = ziehen(n);
    }
    const Zelle z = kandidat(l, i);
    const int x = ursprung_x + z.dx, y = ursprung_y + z.dy;

    if (ziel == neues_haus) {
        bool grosses_daneben = false;
        for (int a = -1; a <= 1; ++a)
            for (int b = -1; b <= 1; ++b)
                if (a != 0 || b != 0) grosses_daneben = grosses_daneben || hausart(karte_feld(x + a, y + b)) >= grosses_haus;
        // A filler goes straight onto the field; any other new house starts as a construction site
        // that haus_fertigstellen turns into the rarest class-0 type on the next takt.
        if (ziehen(100) < fuellerchance && !grosses_daneben) {
            haus_schreiben(x, y, seltenster_typ(fueller.erster, fueller.letzter));
        } else {
            baustelle_typ = seltenster_typ(klassentypen[0].erster, klassentypen[0].letzter);
            haus_schreiben(x, y, erste_baustelle);
            baustelle_x = x;
            baustelle_y = y;
        }
    } else {
        const Typbereich b = klassentypen[static_cast<std::size_t>(ziel + 1)];
        baustelle_typ = seltenster_typ(b.erster, b.letzter);
        // The site marker encodes the target class: ziel 2 writes erste_baustelle + 3, which later
        // becomes the rarest of types 29..34.
        haus_schreiben(x, y, erste_baustelle + 1 + ziel);
        baustelle_x = x;
        baustelle_y = y;
    }
    if (d.feld_sichtbar(x, y)) d.objekte_neu = 1;
    return 1;
}

// The building-site check and the rules of truck terminals and city buildings.
#include <array>

#include "buildings/einrichtungen.h"
#include "buildings/gebaeudeklassen.h"
#include "cities/stadt_liste.h"
#include "land/wegenetz.h"
#include "sites/bauplatz_felder.h"
#include "sites/bauregeln.h"
#include "state/spieldaten.h"

namespace {

// Written to Spieldaten::stadt_am_bauplatz before every shop or amenity check, so a site that is
// refused before a city is recorded leaves -1 there.
constexpr int kein_bauplatz = -1;

// The code being placed is the base type plus the rotation. For example, bau_typ 6 with
// bau_drehung 2 gives 8, which bauplatz_pruefen then checks as a rail terminal of type 8.
int platziert() { return spieldaten->bau_typ + spieldaten->bau_drehung; }

// The rule every footprint field must pass; producers (10..13) also need no way and no city house.
bool fussabdruck_passt(int x, int y, int w, int h, bool erzeuger) {
    // feldregel rejects a null field first, so the member reads on the next lines never meet a
    // field off the map.
    for (int fx = x; fx < x + w; ++fx)
        for (int fy = y; fy < y + h; ++fy) {
            const Feld* f = karte_feld(fx, fy);
            if (!feldregel(f)) return false;
            if (erzeuger && ((f->wort8() != 0 && !f->wald()) || f->wegteil() != 0)) return false;
        }
    return true;
}

// The top and bottom rows run from x-1 to x+w and so include the corners, while the side columns
// cover only y..y+h-1. Each ring field is tested once, and a field off the map counts as
// bridge-free.
bool ring_ohne_bruecke(int x, int y, int w, int h) {
    for (int rx = x - 1; rx <= x + w; ++rx)
        if (bruecke_bei(rx, y - 1) || bruecke_bei(rx, y + h)) return false;
    for (int ry = y; ry < y + h; ++ry)
        if (bruecke_bei(x - 1, ry) || bruecke_bei(x + w, ry)) return false;
    return true;
}

// With ohne_einrichtungen set, codes 27..31 no longer count, so a field of code 28 north of a
// culture house does not qualify the site.
bool stadtgebaeude_code(int t, bool ohne_einrichtungen) {
    if ((t >= 21 && t <= 26) || (t >= 40 && t <= 43)) return true;
    return !ohne_einrichtungen && t >= 27 && t <= 31;
}

// The city-site rule for the shops (who record the city and its supply grid whenever the site lies in
// it), the culture house (the same, with its northern neighbour counting no amenity and an area test
// of its own field) and the other amenities (who record only an accepted site).
enum class Stadtbau { laden, kulturhaus, anlage };

int stadtplatz(int x, int y, int w, int h, Stadtbau art) {
    Spieldaten& s = *spieldaten;
    const int t = platziert();
    int stadt = 0;
    bool gezaehlt = false, fremde_stadt = false;
    // Any counting neighbour sets gezaehlt, even one outside a city. The first city number found
    // becomes stadt, and any other number marks a rival city.
    const auto nachbar = [&](int nx, int ny, bool norden) {
        const Feld* f = karte_feld(nx, ny);
        if (f == nullptr) return;
        const bool zaehlt = f->wegart() == Wegart::stadtstrasse || stadthaus(*f) ||
                            stadtgebaeude_code(bauregeln->feld_gebaude_typ(nx, ny), norden && art == Stadtbau::kulturhaus);
        if (!zaehlt) return;
        gezaehlt = true;
        if (f->stadtnum() == 0) return;
        if (stadt == 0)
            stadt = f->stadtnum();
        else if (f->stadtnum() != stadt)
            fremde_stadt = true;
    };
    // Only the north row passes norden, so only there does a culture house ignore the amenity
    // codes.
    for (int nx = x; nx < x + w; ++nx) nachbar(nx, y - 1, true);
    for (int ny = y; ny < y + h; ++ny) nachbar(x - 1, ny, false);
    for (int nx = x; nx < x + w; ++nx) nachbar(nx, y + h, false);
    for (int ny = y; ny < y + h; ++ny) nachbar(x + w, ny, false);

    // The footprint is scanned without returning early, because shops and the culture house must
    // still record their city after a field fails.
    bool felder_frei = true;
    for (int fx = x; fx < x + w; ++fx)
        for (int fy = y; fy < y + h; ++fy) {
            const Feld* f = karte_feld(fx, fy);
            // A way field passes only with a kind up to stadtstrasse and a piece number up to 15.
            const bool strasse_ok = f != nullptr && (f->wegteil() == 0 || (f->wegart() <= Wegart::stadtstrasse && f->wegteil() <= 15));
            if (f == nullptr || !eben_und_land(*f) || !wort_frei(*f) || !strasse_ok || f->belegt() != 0) felder_frei = false;
        }

    // Counted neighbours of no city leave no area to test: refused.
    if (!gezaehlt || stadt == 0 || stadt_liste == nullptr) return 0;
    Stadt* st = stadt_liste->stadt_nummer(stadt);
    if (st == nullptr) return 0;
    // For shops and amenities, the field one past the origin must also lie in the city's square.
    // For example, an origin at ursprung_x + seite - 1 passes a culture house (rand 0) but fails a
    // shop.
    const int rand = art == Stadtbau::kulturhaus ? 0 : 1;
    if (x < st->ursprung_x || x + rand > st->ursprung_x + Stadt::seite - 1 || y < st->ursprung_y ||
        y + rand > st->ursprung_y + Stadt::seite - 1)
        return 0;
    // The city is recorded and its supply grid is built for code t before the one-city and
    // free-field tests, so both happen even for a site refused just below.
    if (art != Stadtbau::anlage) {
        s.stadt_am_bauplatz = stadt;
        st->versorgung_aufbauen(t);
    }
    if (fremde_stadt || !felder_frei) return 0;
    // Amenities record their city only here, on acceptance.
    s.stadt_am_bauplatz = stadt;
    return 1;
}

}  // namespace

int Bauregeln::bauplatz_pruefen(int x, int y, int w, int h) {
    if (spieldaten == nullptr) return 0;
    const Spieldaten& s = *spieldaten;
    const int t = platziert();
    // The footprint and its ring must stay inside 1..254. For example, x = 250 with w = 5 gives
    // 255 and is refused.
    if (x + w >= 255 || y + h >= 255 || x < 1 || y < 1) return 0;
    if (s.bau_typ < 0 || t < 0 || t >= gebaude_typ_anzahl) return 0;
    // The price is looked up by bau_typ, not by the rotated code.
    if (s.geld[0] < static_cast<int64_t>(s.gebaeudetypen[static_cast<size_t>(s.bau_typ)].preis)) return 0;
    if (!ring_ohne_bruecke(x, y, w, h)) return 0;
    // Harbours, shops and amenities return their own checks before the field rule, and codes 4 and
    // 5 are accepted without any field test.
    if (ist_hafen(t)) return hafen_pruefen(x, y, w, h);
    if (ist_laden(t) || ist_einrichtung(t)) return stadtgebaude_pruefen(x, y);
    if (t == 4 || t == 5) return 1;
    if (!fussabdruck_passt(x, y, w, h, ist_rohstoff(t))) return 0;
    if (ist_lkw_terminal(t)) return lkw_terminal_abstand(x, y);
    switch (t) {
    case 6: return bahnterminal_pruefen_6(x, y);
    case 7: return bahnterminal_pruefen_7(x, y);
    case 8: return bahnterminal_pruefen_8(x, y);
    case 9: return bahnterminal_pruefen_9(x, y);
    default: return 1;
    }
}

// No field of terminal_art 1 may lie in the 9 x 9 square around the origin, and no field of
// terminal_art 4 in the 3 x 3 square. Without a way network, nothing is refused.
int Bauregeln::lkw_terminal_abstand(int x, int y) const {
    if (wegenetz == nullptr) return 1;
    for (int fx = x - 4; fx <= x + 4; ++fx)
        for (int fy = y - 4; fy <= y + 4; ++fy)
            if (auf_der_karte(fx, fy) && wegenetz->terminal_art(fx, fy) == 1) return 0;
    for (int fx = x - 1; fx <= x + 1; ++fx)
        for (int fy = y - 1; fy <= y + 1; ++fy)
            if (auf_der_karte(fx, fy) && wegenetz->terminal_art(fx, fy) == 4) return 0;
    return 1;
}

int Bauregeln::stadtgebaude_pruefen(int x, int y) {
    Spieldaten& s = *spieldaten;
    s.stadt_am_bauplatz = kein_bauplatz;
    const int t = platziert();
    if (const Einrichtung* e = einrichtung(t)) {
        const int r = t == 27 ? kulturhaus_pruefen(x, y) : stadtanlage_pruefen(x, y);
        // Each amenity stands once in a city.
        const Stadt* st = stadt_liste != nullptr ? stadt_liste->stadt_nummer(s.stadt_am_bauplatz) : nullptr;
        // Only an accepted site is checked against the counter of the city it just recorded.
        if (r == 1 && st != nullptr && st->einrichtungen[static_cast<size_t>(e->zaehler)] > 0) return 0;
        return r;
    }
    // Code 40 takes a 3 x 3 footprint; the other shops take 2 x 2.
    const int seite = t == 40 ? 3 : 2;
    return stadtplatz(x, y, seite, seite, Stadtbau::laden);
}

int Bauregeln::kulturhaus_pruefen(int x, int y) { return stadtplatz(x, y, 1, 1, Stadtbau::kulturhaus); }

int Bauregeln::stadtanlage_pruefen(int x, int y) {
    const Einrichtung* e = einrichtung(platziert());
    // A code with no amenity entry has no footprint and is refused.
    if (e == nullptr) return 0;
    return stadtplatz(x, y, e->breite, e->hoehe, Stadtbau::anlage);
}

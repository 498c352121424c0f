// The city and industry stages of the world generator: where cities of four sizes are founded and where
// the raw-material industries stand. The cities and buildings themselves belong to their owners.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "land/generator_dienste.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "platform/core/game_random.h"
#include "sites/bauregeln.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"

namespace {

Generator_dienste& dienste_speicher() {
    static Generator_dienste d;
    return d;
}

int gruenden(int x, int y) {
    const Generator_dienste& d = generator_dienste();
    if (d.stadt_gruenden) return d.stadt_gruenden(x, y);
    return stadt_liste != nullptr ? stadt_liste->stadt_gruenden(x, y) : -1;
}

int bauplatz(int x, int y, int w, int h) {
    const Generator_dienste& d = generator_dienste();
    if (d.bauplatz_pruefen) return d.bauplatz_pruefen(x, y, w, h);
    return bauregeln != nullptr ? bauregeln->bauplatz_pruefen(x, y, w, h) : 0;
}

int bauen(int x, int y) {
    const Generator_dienste& d = generator_dienste();
    if (d.bauen) return d.bauen(x, y);
    return gebaude_liste != nullptr ? gebaude_liste->bauen(x, y) : 0;
}

constexpr int stufe_staedte = 1;
constexpr int stufe_industrien = 3;
constexpr int klassen = 4;
constexpr int fehlversuche = 100;
constexpr int umkreis = 13;  // a city's area reaches 13 fields from its centre
constexpr int flaeche = 27 * 27;

// Cities per size class (0 the largest) by Spieldaten::gen_staedte.
constexpr std::array<std::array<int, klassen>, 5> staedte_je_einstellung = {{
    {2, 6, 8, 8}, {2, 7, 9, 9}, {3, 8, 10, 10}, {4, 9, 11, 11}, {5, 10, 12, 12}}};

// A site of a class needs this many level fields in the window x - halb..x + halb.
struct Klassentest {
    int ebene_felder;
    int halb;
};
constexpr std::array<Klassentest, klassen> klassentests = {{{80, 5}, {60, 5}, {60, 4}, {0, 0}}};
// The inhabitants the new city needs: Spieldaten::stadtgroesse of this entry; class 3 more than 43.
constexpr std::array<int, 3> mindestgroesse = {2, 1, 0};
constexpr int kleinste_stadt = 43;

// Industry distances from a city centre and the industry amount, by Spieldaten::gen_industrie and gen_staedte.
constexpr std::array<int, 5> naechster_abstand = {18, 16, 14, 12, 10};
constexpr std::array<int, 5> fernster_abstand = {45, 40, 30, 25, 20};
constexpr std::array<int, 5> industriemenge = {8, 9, 11, 13, 15};
constexpr int einwohner_fuer_werke = 1500;
constexpr int versuche = 500;
constexpr int mine = 10, saegewerk = 11, chemiewerk = 12, stahlwerk = 13;
constexpr int baeume_fuer_saegewerk = 50;
constexpr int diamanten = 2;

// Level for a city: a slope shape of 0..4 on the map, flat water excepted.
bool eben(Landschaft& land, int x, int y) {
    if (!auf_der_karte(x, y)) return false;
    const int form = land.neigung(x, y);
    return form <= 4 && !(feld_an(x, y).teile_art() == 0 && form == 0);
}

}  // namespace

bool Landschaft::stadtplatz_pruefen(int klasse, int x, int y) {
    if (stadt_liste == nullptr) return false;
    for (const auto& stadt : stadt_liste->staedte) {
        if (!stadt) continue;
        const int cx = stadt->ursprung_x + umkreis, cy = stadt->ursprung_y + umkreis;
        if (cx >= x - umkreis && cx < x + umkreis && cy >= y - umkreis && cy < y + umkreis) return false;
    }
    const Klassentest& t = klassentests[static_cast<size_t>(klasse)];
    int ebene = 0;
    for (int i = x - t.halb; i <= x + t.halb && t.ebene_felder > 0; ++i)
        for (int j = y - t.halb; j <= y + t.halb; ++j) ebene += eben(*this, i, j) ? 1 : 0;
    if (ebene < t.ebene_felder) return false;
    int wasser = 0;
    for (int i = x - umkreis; i <= x + umkreis; ++i)
        for (int j = y - umkreis; j <= y + umkreis; ++j) wasser += auf_der_karte(i, j) && feld_an(i, j).teile_art() == 0 ? 1 : 0;
    if (wasser * 100 / flaeche > 50) return false;
    return feld_an(x, y).stadtnum() == 0;
}

namespace {

// The city of the index when it has the class's inhabitants; else it is deleted again.
bool stadt_bleibt(int klasse, int index) {
    if (index < 0 || index >= Stadt_liste::plaetze) return false;
    const Stadt* stadt = stadt_liste->staedte[static_cast<size_t>(index)].get();
    if (stadt == nullptr) return false;
    const int einw = stadt->stadt_einw;
    const bool gross_genug = klasse < 3 ? einw >= spieldaten->stadtgroesse[static_cast<size_t>(mindestgroesse[static_cast<size_t>(klasse)])]
                                        : einw > kleinste_stadt;
    if (!gross_genug) stadt_liste->stadt_loeschen(index);
    return gross_genug;
}

// Trees counted over the forest fields of the 11 x 11 fields x - 4..x + 6, y - 4..y + 6.
int baeume(int x, int y) {
    int n = 0;
    for (int i = x - 4; i <= x + 6; ++i)
        for (int j = y - 4; j <= y + 6; ++j) {
            if (!auf_der_karte(i, j) || feld_an(i, j).wald() == 0) continue;
            n += (feld_an(i, j).baum1() != 0 ? 1 : 0) + (feld_an(i, j).baum2() != 0 ? 1 : 0);
        }
    return n;
}

int industrie_groesse(int typ) { return typ == mine ? 2 : typ == saegewerk ? 3 : 4; }

}  // namespace

const Generator_dienste& generator_dienste() { return dienste_speicher(); }

void generator_dienste_setzen(Generator_dienste dienste) { dienste_speicher() = std::move(dienste); }

void Landschaft::staedte_generieren() {
    Spieldaten& d = *spieldaten;
    if (stadt_liste == nullptr) return;
    std::array<int, klassen> offen = staedte_je_einstellung[static_cast<size_t>(std::clamp(d.gen_staedte, 0, 4))];
    if (d.gen_staedte <= 0 && d.spielart == Spielart::editor) offen = {0, 0, 0, 0};
    int summe = 0;
    for (const int n : offen) summe += n;
    fenster::fortschritt_beginnen(stufe_staedte, std::max(summe, 1));
    const int32_t groesse_vorher = d.stadt_groesse_wahl;

    int klasse = 0;
    while (klasse < klassen && offen[static_cast<size_t>(klasse)] == 0) ++klasse;
    int fehler = 0;
    while (klasse < klassen && offen[static_cast<size_t>(klasse)] >= 1 && fehler < fehlversuche) {
        const int x = platform::zufall() % 255;
        const int y = platform::zufall() % 255;
        if (!stadtplatz_pruefen(klasse, x, y)) {
            ++fehler;
        } else {
            d.stadt_groesse_wahl = 3 - klasse;
            if (stadt_bleibt(klasse, gruenden(x, y))) {
                --offen[static_cast<size_t>(klasse)];
                fenster::fortschritt_schritt();
                fehler = 0;
            } else {
                ++fehler;
            }
        }
        if (offen[static_cast<size_t>(klasse)] == 0) {
            ++klasse;
        } else if (fehler >= fehlversuche && klasse < klassen - 1) {
            // What the class could not place goes to the next smaller one.
            offen[static_cast<size_t>(klasse + 1)] += offen[static_cast<size_t>(klasse)];
            fehler = 0;
            ++klasse;
        }
    }
    fenster::fortschritt_fertig(stufe_staedte);
    d.stadt_groesse_wahl = groesse_vorher;
}

bool Landschaft::industrie_versuchen(int typ, int s, int x, int y, int& letzte_mine) {
    Spieldaten& d = *spieldaten;
    d.bau_typ = typ;
    if (bauplatz(x, y, s, s) != 1) return false;
    // No other industry of the type in the window around the site.
    const int weit = typ == mine ? s + 9 : 13;
    for (int i = x - 10; i <= x + weit; ++i)
        for (int j = y - 10; j <= y + weit; ++j)
            if (bauregeln->feld_gebaude_typ(i, j) == typ) return false;
    // Nothing built on the ring of fields around the footprint.
    for (int i = x - 1; i <= x + s; ++i)
        for (int j = y - 1; j <= y + s; ++j) {
            const bool ring = i == x - 1 || i == x + s || j == y - 1 || j == y + s;
            if (ring && auf_der_karte(i, j) && feld_an(i, j).geb_num() != 0) return false;
        }
    if (typ == mine) {
        d.minen_art = letzte_mine == diamanten ? 0 : platform::zufall() % 3;
    }
    const int nummer = bauen(x, y);
    if (nummer == 0) return false;
    if (typ == mine) letzte_mine = d.minen_art;
    gebaude_setzen(x, y, nummer, s, s);
    return true;
}

void Landschaft::industrien_generieren() {
    Spieldaten& d = *spieldaten;
    if (stadt_liste == nullptr || bauregeln == nullptr) return;
    const int n = industriemenge[static_cast<size_t>(std::clamp(d.gen_staedte, 0, 4))];
    const size_t dichte = static_cast<size_t>(std::clamp(d.gen_industrie, 0, 4));
    const int nah = naechster_abstand[dichte], fern = fernster_abstand[dichte];
    fenster::fortschritt_beginnen(stufe_industrien, 3 * n + 19);
    const int32_t typ_vorher = d.bau_typ, drehung_vorher = d.bau_drehung;
    // The producers have one orientation: a rotation left from the player's last choice is not theirs.
    d.bau_drehung = 0;
    int letzte_mine = -1;
    std::array<int, 2> werke{};  // chemical works and steel works built

    // Near every city of more than 1500 inhabitants, a chemical works and a steel works.
    for (const auto& stadt : stadt_liste->staedte) {
        if (!stadt || stadt->stadt_einw <= einwohner_fuer_werke) continue;
        const int cx = stadt->ursprung_x + umkreis, cy = stadt->ursprung_y + umkreis;
        for (const int typ : {chemiewerk, stahlwerk}) {
            for (int versuch = 0; versuch < versuche; ++versuch) {
                int x = 0, y = 0;
                double abstand = 0;
                // Draws outside the band do not count.
                do {
                    x = cx - fern + platform::zufall() % (2 * fern);
                    y = cy - fern + platform::zufall() % (2 * fern);
                    abstand = std::hypot(x - cx, y - cy);
                } while (x < 0 || y < 0 || abstand <= nah || abstand >= fern);
                if (industrie_versuchen(typ, 4, x, y, letzte_mine)) {
                    ++werke[typ == chemiewerk ? 0 : 1];
                    fenster::fortschritt_schritt();
                    break;
                }
            }
        }
    }

    // Anywhere: up to n + 5 of each works and n + 5 sawmills in forest. Each turn counts its three steps,
    // tried or not.
    const auto irgendwo = [&](int typ, bool forst) {
        const int s = industrie_groesse(typ);
        for (int versuch = 0; versuch < versuche; ++versuch) {
            const int x = platform::zufall() % 255, y = platform::zufall() % 255;
            if (forst && baeume(x, y) < baeume_fuer_saegewerk) {
                ++versuch;  // a site without trees uses up two tries
                continue;
            }
            if (industrie_versuchen(typ, s, x, y, letzte_mine)) return true;
        }
        return false;
    };
    for (int runde = 0; runde < n + 5; ++runde) {
        for (const int typ : {chemiewerk, stahlwerk}) {
            int& gebaut = werke[typ == chemiewerk ? 0 : 1];
            if (gebaut < n + 5 && irgendwo(typ, false)) ++gebaut;
            fenster::fortschritt_schritt();
        }
        irgendwo(saegewerk, true);
        fenster::fortschritt_schritt();
    }
    for (int m = 0; m < 4; ++m) {
        irgendwo(mine, false);
        fenster::fortschritt_schritt();
    }
    d.bau_typ = typ_vorher;
    d.bau_drehung = drehung_vorher;
    fenster::fortschritt_fertig(stufe_industrien);
}

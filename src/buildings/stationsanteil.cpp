#include "buildings/stationsanteil.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>

#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "state/binary_stream.h"
#include "state/fenster_dienste.h"
#include "state/spiel_nachrichten.h"

namespace {

constexpr int erster_nichtstationscode = 10;

Gebaude_basis* gebaeude(int nummer) { return gebaude_liste != nullptr ? gebaude_liste->bei(nummer) : nullptr; }

}  // namespace

Stationsanteil::Stationsanteil(int x, int y) : Gebaude_basis(x, y) {
    name_setzen(stadt_liste != nullptr ? stadt_liste->terminal_name(x, y).c_str() : "");
}

void Stationsanteil::name_setzen(const char* text) {
    bezeichnung.fill(0);
    if (text != nullptr) std::strncpy(bezeichnung.data(), text, name_laenge);
}

void Stationsanteil::name_lesen(BinaryReader& ein) {
    ein.read_text(bezeichnung);
    if (const Feld* f = karte_feld(x, y)) besitzer = static_cast<uint8_t>(f->spieler());
}

void Stationsanteil::name_schreiben(BinaryWriter& aus) const { aus.write_text(bezeichnung); }

void Stationsanteil::abriss_markieren(int x, int y, int breite, int hoehe) { abdruck_markieren(x, y, breite, hoehe); }

void Stationsanteil::einzugsgebiet_aufbauen() {
    anschluesse.clear();
    const std::optional<Fenster> fenster = einzugsfenster();
    if (!fenster || gebaude_liste == nullptr) return;
    for (int fx = fenster->x1; fx <= fenster->x2; ++fx)
        for (int fy = fenster->y1; fy <= fenster->y2; ++fy) {
            const int code = gebaeudecode_bei(fx, fy);
            if (code < erster_nichtstationscode) continue;
            const int nummer = feld_an(fx, fy).geb_num();
            Gebaude_basis* b = gebaeude(nummer);
            // A field whose number names an empty entry holds no building.
            if (b == nullptr || b->gezaehlt != 0) continue;
            if (b->besitzer != besitzer && b->besitzer != besitzer_niemand) continue;
            anschluesse.push_back({nummer, 0, 0, 1, code == code_lagerhalle ? 1 : 0});
            b->gezaehlt = 1;
        }
    for (const Anschluss& a : anschluesse) gebaeude(a.nummer)->gezaehlt = 0;
    std::reverse(anschluesse.begin(), anschluesse.end());
}

int Stationsanteil::ware_annehmen(int produkt, int menge, int /*teile*/) {
    int andere = 0, lager = 0;
    for (Anschluss& a : anschluesse) {
        Gebaude_basis* b = gebaeude(a.nummer);
        a.annahme = b != nullptr ? b->nimmt_an(produkt) : 0;
        if (a.annahme <= 0) continue;
        if (a.lager == 1) {
            a.annahme = menge;
            ++lager;
        } else {
            ++andere;
        }
    }
    // The warehouse takes only what no other building takes; goods nobody takes are lost.
    const bool ins_lager = andere == 0;
    const int teile = ins_lager ? lager : andere;
    for (const Anschluss& a : anschluesse)
        if (a.annahme > 0 && (a.lager == 1) == ins_lager) gebaeude(a.nummer)->ware_annehmen(produkt, menge, teile);
    return menge;
}

template <typename Auswahl>
void Stationsanteil::verteilen(int produkt, int64_t f, int zahler, int64_t ziel, int64_t& ausgegeben, int& quellen,
                               Auswahl&& nimmt) {
    // A source that gives nothing although it reported stock would keep the passes going for ever:
    // a pass that hands out nothing ends them.
    bool gegeben = true;
    while (ausgegeben < ziel && quellen > 0 && gegeben) {
        gegeben = false;
        // As many whole passes as every source can still give and the load still needs go out at once,
        // k pieces per source: the same stock and charges as k passes of one piece each. The last,
        // partial pass goes piece by piece in list order.
        int64_t kleinste = std::numeric_limits<int32_t>::max(), aktive = 0;
        for (const Anschluss& a : anschluesse)
            if (nimmt(a) && a.menge > 0) {
                kleinste = std::min(kleinste, a.menge);
                ++aktive;
            }
        const int64_t stueck = aktive == 0 ? 1 : std::max<int64_t>(1, std::min(kleinste, (ziel - ausgegeben) / aktive));
        for (Anschluss& a : anschluesse) {
            if (ausgegeben >= ziel) break;
            if (!nimmt(a) || a.menge <= 0) continue;
            if (gebaeude(a.nummer)->ware_abgeben(produkt, static_cast<int>(stueck), static_cast<int>(f), zahler) <= 0) continue;
            gegeben = true;
            ausgegeben += stueck;
            a.menge -= stueck;
            if (a.menge == 0) --quellen;
        }
    }
}

int Stationsanteil::ware_abgeben(int produkt, int menge, int /*teile*/, int zahler) {
    int andere = 0, lager = 0;
    for (Anschluss& a : anschluesse) {
        a.menge = 0;
        Gebaude_basis* b = gebaeude(a.nummer);
        if (b == nullptr) continue;
        // A factory that takes the product as an input cannot give it; a shop gives what it takes.
        const bool gibt = a.lager == 1 || b->nimmt_an(produkt) == 0 || ist_laden(gebaeudecode(*b));
        if (!gibt) continue;
        int32_t zaehler = 0, nenner = 1;
        b->bestand(produkt, zaehler, nenner);
        a.menge = nenner >= 1 ? zaehler : 0;
        a.nenner = nenner;
        if (a.menge > 0) ++(a.lager == 1 ? lager : andere);
    }
    // Parts of 1/f unit: f is the least common multiple of the denominators and the number of sources.
    int64_t d = 1;
    for (const Anschluss& a : anschluesse)
        if (a.menge > 0) d = std::lcm(d, a.nenner);
    int64_t f = std::lcm(d, static_cast<int64_t>(andere + lager));
    if (f == 0) f = 1;
    if (f > std::numeric_limits<int32_t>::max()) return 0;
    int64_t summe = 0;
    for (Anschluss& a : anschluesse)
        if (a.menge > 0) {
            a.menge = f * a.menge / a.nenner;
            summe += a.menge;
        }
    const int64_t ziel = f * std::min<int64_t>(menge, summe / f);
    int64_t ausgegeben = 0;
    verteilen(produkt, f, zahler, ziel, ausgegeben, andere, [](const Anschluss& a) { return a.lager == 0; });
    verteilen(produkt, f, zahler, ziel, ausgegeben, lager, [](const Anschluss& a) { return a.lager == 1; });
    fenster::an_hauptfenster(UM_FA_UEBER_AKTUALISIEREN);
    return static_cast<int>(ausgegeben / f);
}

void Stationsanteil::takt() {
    for (const Anschluss& a : anschluesse) {
        if (a.lager == 1) continue;
        Gebaude_basis* b = gebaeude(a.nummer);
        if (b != nullptr && ist_fabrik(gebaeudecode(*b))) b->takt();
    }
}

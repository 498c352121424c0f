// Demolishing a tunnel or a bridge whole from either end: the far end found, the structure unlinked
// and cleared from the fields, the ways before its ends re-joined and the demolition booked.
#include <algorithm>
#include <optional>

#include "land/karte.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "land/wegpreise.h"
#include "land/wegregeln.h"
#include "sites/bauregeln.h"
#include "state/statistik.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

constexpr int tunnel_wertfaktor = 8;
constexpr int bruecken_wertfaktor = 4;

// The ends of a structure: the clicked one, the far one `anzahl` - 1 steps away in direction d.
struct Bauwerk {
    int x, y, d;
    Fernes_ende fern;
    int anzahl() const { return fern.abstand + 1; }
    int klein_x() const { return std::min(x, fern.x); }
    int klein_y() const { return std::min(y, fern.y); }
    int gross_x() const { return std::max(x, fern.x); }
    int gross_y() const { return std::max(y, fern.y); }
};

// From the clicked end in direction d into the structure to the first field with the end bit; nothing
// when the walk leaves the map first.
std::optional<Bauwerk> finden(int x, int y, int d, int (Feld::*ende)() const) {
    if (d == 0) return std::nullopt;
    const std::optional<Fernes_ende> fern = fernes_ende(x, y, schritt_x(d), schritt_y(d), ende);
    if (!fern) return std::nullopt;
    return Bauwerk{x, y, d, *fern};
}

template <typename Tun>
void jedes_feld(const Bauwerk& b, Tun&& tun) {
    for (int i = 0; i < b.anzahl(); ++i) tun(feld_an(b.x + i * schritt_x(b.d), b.y + i * schritt_y(b.d)));
}

void ende_leeren(Feld& f) {
    f.feldchange_setzen(1);
    f.wegart_setzen(Wegart::keine);
    f.wegteil_setzen(0);
    f.knoten_setzen(0);
    f.gleisr_setzen(0);
    f.richtung_setzen(0);
}

// The fields beyond both ends, clicked end first, join what is left.
void aussen_anpassen(const Bauwerk& b) {
    bauregeln->weg_anpassen(b.x - schritt_x(b.d), b.y - schritt_y(b.d));
    bauregeln->weg_anpassen(b.fern.x + schritt_x(b.d), b.fern.y + schritt_y(b.d));
}

int64_t kosten(const Bauwerk& b, int art) {
    const bool frei = art == Wegart::schotter && spieldaten->spielart == Spielart::editor;
    return frei ? 0 : b.anzahl() * wegsatz(art);
}

}  // namespace

void Wegenetz::bauwerk_trennen(int x, int y, int fx, int fy, int d) {
    verfolgen_und_trennen(x, y, gegenrichtung(d));
    verfolgen_und_trennen(fx, fy, d);
    // No search may run over the removed structure: a junction on either end goes with it.
    feldknoten_loeschen(x, y);
    feldknoten_loeschen(fx, fy);
}

void Wegenetz::tunnel_abreissen(int x, int y) {
    const Feld* muendung = karte_feld(x, y);
    if (muendung == nullptr || !muendung->tportal()) return;
    const std::optional<Bauwerk> b = finden(x, y, rampenrichtung(muendung->teile_diff()), &Feld::tportal);
    if (!b || fahrzeug_liste.fahrzeug_im_tunnel(b->klein_x(), b->klein_y(), b->gross_x(), b->gross_y())) return;
    const int art = muendung->wegart();
    bauwerk_trennen(x, y, b->fern.x, b->fern.y, b->d);
    for (Feld* f : {&feld_an(x, y), &feld_an(b->fern.x, b->fern.y)}) {
        f->tportal_setzen(0);
        ende_leeren(*f);
    }
    jedes_feld(*b, [](Feld& f) {
        f.tunnel_setzen(0);
        f.tunnelhoehe_setzen(0);
    });
    aussen_anpassen(*b);
    // Tunnels record no owner: the player's demolish tool is their only caller.
    abrisskosten_buchen(0, kosten(*b, art), b->anzahl(), tunnel_wertfaktor);
}

void Wegenetz::bruecke_abreissen(int x, int y) {
    const Feld* ende = karte_feld(x, y);
    if (ende == nullptr || !ende->bridge() || !ende->brueckenende()) return;
    const std::optional<Bauwerk> b = finden(x, y, brueckenrichtung(ende->bridgeteil()), &Feld::brueckenende);
    if (!b || fahrzeug_liste.fahrzeug_auf_bruecke(b->klein_x(), b->klein_y(), b->gross_x(), b->gross_y())) return;
    const int art = ende->wegart();
    // The company whose way the clicked end carries pays.
    const int firma = ende->spieler();
    bauwerk_trennen(x, y, b->fern.x, b->fern.y, b->d);
    for (Feld* f : {&feld_an(x, y), &feld_an(b->fern.x, b->fern.y)}) {
        f->brueckenende_setzen(0);
        f->spieler_setzen(0);
        ende_leeren(*f);
    }
    // Ways passing under the deck keep their bits.
    jedes_feld(*b, [](Feld& f) {
        f.bridge_setzen(0);
        f.wort8_setzen(0);
        f.feldchange_setzen(1);
    });
    aussen_anpassen(*b);
    abrisskosten_buchen(firma, kosten(*b, art), b->anzahl(), bruecken_wertfaktor);
}

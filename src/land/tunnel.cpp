// Tunnels: from a ramp at the foot of a hill straight through it to the first ramp on the far side
// that rises back at the same level; written into the fields' bits, joined, linked and paid for.
#include <array>

#include "land/karte.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "land/wegpreise.h"
#include "land/wegregeln.h"
#include "sites/bauregeln.h"
#include "sites/markierung.h"
#include "state/statistik.h"

namespace {

// A mouth takes no water, building, house or way.
bool muendung_frei(const Feld& f) { return f.teile_art() != 0 && f.geb_num() == 0 && f.wegart() == Wegart::keine; }

// The slopes that, at the near mouth's height, would open the hill's side: per walk direction N, E, S, W.
constexpr std::array<std::array<int, 2>, 4> offene_hange = {{{10, 11}, {9, 10}, {9, 12}, {9, 10}}};

void muendung_schreiben(int x, int y, int art, int hinein) {
    Feld& f = feld_an(x, y);
    f.tportal_setzen(1);
    f.wegteil_setzen(hinein == NORDEN || hinein == SUEDEN ? 1 : 2);
    f.wegart_setzen(art);
    f.feldchange_setzen(1);
    verbindungen_setzen(f, art, hinein);
    wald_roden(x, y);
}

}  // namespace

void Wegenetz::tunnel_bauen(int x, int y) {
    if (markierung != nullptr) markierung->loeschen();
    const Feld* nah = karte_feld(x, y);
    const int d = nah == nullptr ? 0 : rampenrichtung(nah->teile_diff());
    // Only the kinds a way can have.
    if (d == 0 || !muendung_frei(*nah) || bauart < Wegart::schotter || bauart > Wegart::supraleiter) return;
    const int art = bauart;
    const int h0 = nah->hoehe();
    // The far mouth rises back toward the near one, its upper edge at the near mouth's upper edge.
    const int fern_hang = rampe_zu(gegenrichtung(d));
    const int fern_hoehe = d == NORDEN || d == WESTEN ? h0 - 1 : h0 + 1;
    const std::array<int, 2>& offen = offene_hange[static_cast<size_t>(slot_von(d))];
    const int dx = schritt_x(d), dy = schritt_y(d);

    int k = 0;
    for (;; ++k) {
        const Feld& f = feld_an(x + k * dx, y + k * dy);
        const bool fern = f.teile_diff() == fern_hang && f.hoehe() == fern_hoehe;
        if (!fern && f.hoehe() < h0) return;
        if (f.hoehe() == h0 && (f.teile_diff() == offen[0] || f.teile_diff() == offen[1])) return;
        if (f.tunnel()) return;
        if (!auf_der_karte(x + (k + 1) * dx, y + (k + 1) * dy)) return;
        if (fern) break;
    }
    const int fx = x + k * dx, fy = y + k * dy;
    if (!muendung_frei(feld_an(fx, fy))) return;

    for (int i = 0; i <= k; ++i) {
        Feld& f = feld_an(x + i * dx, y + i * dy);
        f.tunnel_setzen(1);
        f.tunnelhoehe_setzen(h0);
    }
    muendung_schreiben(x, y, art, d);
    muendung_schreiben(fx, fy, art, gegenrichtung(d));
    bauregeln->weg_anpassen(x - dx, y - dy);
    bauregeln->weg_anpassen(x, y);
    bauregeln->weg_anpassen(fx, fy);
    bauregeln->weg_anpassen(fx + dx, fy + dy);
    von_feld_verbinden(x, y, gegenrichtung(d));
    von_feld_verbinden(fx, fy, d);

    const bool frei = art == Wegart::schotter && spieldaten->spielart == Spielart::editor;
    baukosten_buchen(0, frei ? 0 : (k + 1) * tunnelfaktor * wegsatz(art), k);
}

// The platform tool: one more track beside a rail terminal, or the reason why not on the panel.
#include "buildings/gebaeude_errichten.h"
#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "buildings/terminal.h"
#include "sites/bauhindernis.h"
#include "sites/bauplatz_felder.h"
#include "sites/bauregeln.h"
#include "state/fenster_dienste.h"

namespace {

struct Schritt {
    int x, y;
};

// A rail terminal's building on the field, null for none (an empty list slot included).
Gebaude_basis* bahnterminal_bei(const Feld* f) {
    if (f == nullptr || !f->gebaude() || f->wald() || f->bridge() || f->geb_num() == 0) return nullptr;
    if (f->geb_typ() < 4 || f->geb_typ() > 9 || gebaude_liste == nullptr) return nullptr;
    return gebaude_liste->bei(f->geb_num());
}

// The strip of the next track of terminal t with origin (x0, y0) and s tracks: the reason it cannot be
// built, 0 when it can. Later findings overwrite earlier ones; fields past the map are unsuitable land.
int streifen_pruefen(int t, int x0, int y0, int s) {
    const Terminal::Feldpaar erstes = Terminal::spurfeld(t, x0, y0, s);
    const bool entlang_x = t == 6 || t == 8;
    const Schritt laengs = entlang_x ? Schritt{1, 0} : Schritt{0, 1};
    const Schritt weiter = t == 6 ? Schritt{0, -1} : t == 7 ? Schritt{1, 0} : t == 8 ? Schritt{0, 1} : Schritt{-1, 0};
    const int gerade = entlang_x ? 2 : 1;
    const auto bei = [&](int i, int k) { return karte_feld(erstes.x + i * laengs.x + k * weiter.x, erstes.y + i * laengs.y + k * weiter.y); };
    int grund = Bauhindernis::keins;
    const auto bruecke = [&grund](const Feld* f) {
        if (f == nullptr)
            grund = Bauhindernis::gelaende_ungeeignet;
        else if (f->bridge())
            grund = Bauhindernis::gebaude_im_weg;
    };
    for (int i = 0; i < Terminal::reihenlaenge; ++i) {
        const Feld* f = bei(i, 0);
        if (f == nullptr) {
            grund = Bauhindernis::gelaende_ungeeignet;
            continue;
        }
        if (f->wort8() != 0 && !f->wald()) grund = Bauhindernis::gebaude_im_weg;
        if (!eben_und_land(*f)) grund = Bauhindernis::gelaende_ungeeignet;
        if (f->wegteil() != 0 && (f->wegart() < Wegart::schiene || f->wegteil() != gerade)) grund = Bauhindernis::weg_im_weg;
        bruecke(bei(i, 1));
    }
    const int letztes = Terminal::reihenlaenge;
    bruecke(bei(-1, 0));
    bruecke(bei(letztes, 0));
    bruecke(bei(-1, 1));
    bruecke(bei(letztes, 1));
    if (grund != Bauhindernis::keins) return grund;
    // Another rail terminal within four lines beyond the strip, one field past each end.
    for (int k = 1; k <= 4; ++k)
        for (int i = -1; i <= letztes; ++i) {
            const Feld* f = bei(i, k);
            if (f == nullptr) return Bauhindernis::gelaende_ungeeignet;
            if (bahnterminal_bei(f) != nullptr) grund = Bauhindernis::zu_nahe;
        }
    return grund;
}

// Adds the track when the strip allows it; the reason shown, 0 also for a field of no rail terminal.
int anbauen(int x, int y) {
    const Feld* f = karte_feld(x, y);
    Gebaude_basis* g = bahnterminal_bei(f);
    if (g == nullptr) return Bauhindernis::keins;
    if (g->anzahl() >= Terminal::hoechste_spuren) return Bauhindernis::max_spuren;
    const int t = gebaeudecode(*g);
    if (!ist_bahnterminal(t)) return Bauhindernis::keins;
    const int grund = streifen_pruefen(t, g->x, g->y, g->anzahl());
    if (grund == Bauhindernis::keins) bahnsteig_anlegen(f->geb_num());
    return grund;
}

}  // namespace

int Bauregeln::bahnsteig_anbauen(int x, int y) {
    const int grund = anbauen(x, y);
    fenster::bauhindernis_zeigen(grund);
    return grund;
}

#include "buildings/gebaeude_errichten.h"

#include "buildings/gebaeudeklassen.h"
#include "buildings/gebaude_liste.h"
#include "buildings/terminal.h"
#include "land/karte.h"
#include "land/kartenvorlage.h"
#include "land/landschaft.h"
#include "land/wegenetz.h"
#include "state/spieldaten.h"

namespace {

// The type the build menu offers for a code: the first orientation of a kind that has four.
int grundtyp(int code) {
    if (ist_lkw_terminal(code)) return 0;
    if (ist_bahnterminal(code)) return 6;
    if (ist_hafen(code)) return 33;
    return code;
}

}  // namespace

int gebaeude_errichten(int code, int x, int y, int stadt) {
    if (gebaude_liste == nullptr || code < 0 || code >= gebaude_typ_anzahl) return 0;
    Spieldaten& s = *spieldaten;
    const int bau_typ = s.bau_typ, bau_drehung = s.bau_drehung, stadt_am_bauplatz = s.stadt_am_bauplatz;
    s.bau_typ = grundtyp(code);
    s.bau_drehung = code - s.bau_typ;
    s.stadt_am_bauplatz = stadt;
    const int nummer = gebaude_liste->bauen(x, y);
    if (nummer >= 1 && landschaft != nullptr) {
        const Gebaude_typ& typ = s.gebaeudetypen[static_cast<size_t>(code)];
        landschaft->gebaude_setzen(x, y, nummer, typ.breite, typ.hoehe);
        s.landschaft_neu = 1;
        s.objekte_neu = 1;
    }
    s.bau_typ = bau_typ;
    s.bau_drehung = bau_drehung;
    s.stadt_am_bauplatz = stadt_am_bauplatz;
    return nummer;
}

bool bahnsteig_anlegen(int nummer) {
    Gebaude_basis* g = gebaude_liste != nullptr ? gebaude_liste->bei(nummer) : nullptr;
    const int code = g != nullptr ? gebaeudecode(*g) : -2;
    if (!ist_bahnterminal(code) || g->anzahl() >= Terminal::hoechste_spuren) return false;
    const Terminal::Feldpaar erstes = Terminal::spurfeld(code, g->x, g->y, g->anzahl());
    g->verlaengern();
    const bool entlang_x = code == 6 || code == 8;
    for (int i = 0; i < Terminal::reihenlaenge; ++i) {
        Feld* f = karte_feld(entlang_x ? erstes.x + i : erstes.x, entlang_x ? erstes.y : erstes.y + i);
        if (f == nullptr) continue;
        f->wald_setzen(0);
        f->gebaude_setzen(1);
        f->wort8_setzen(code * 1024 + nummer);
        f->feldchange_setzen(1);
    }
    if (wegenetz != nullptr) wegenetz->nach_bau(erstes.x, erstes.y, 0);
    const Terminal::Feldpaar halt = Terminal::spurfeld(code, g->x, g->y, 0);
    gebaude_liste->terminal_verlaengert(halt.x, halt.y, code, nummer);
    return true;
}

std::string vorlagengebaeude_setzen(const Vorlagengebaeude& g) {
    const std::string wo = "code " + std::to_string(g.code) + " at " + std::to_string(g.x) + " " + std::to_string(g.y);
    if (g.spuren < 1 || g.spuren > Terminal::hoechste_spuren || (g.spuren > 1 && !ist_bahnterminal(g.code)))
        return "tracks 1..4 are for rail terminals: " + wo;
    const int nummer = gebaeude_errichten(g.code, g.x, g.y, g.stadt);
    if (nummer == 0) return "no building of " + wo + " (no class, or the list is full)";
    for (int s = 1; s < g.spuren; ++s) bahnsteig_anlegen(nummer);
    return {};
}

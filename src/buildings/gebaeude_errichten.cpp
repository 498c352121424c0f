#include "buildings/gebaeude_errichten.h"

#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "buildings/terminal.h"
#include "land/karte.h"
#include "land/kartenvorlage.h"
#include "land/landschaft.h"
#include "land/wegenetz.h"
#include "state/spieldaten.h"

namespace {

constexpr int code_mine = 10;
constexpr int gold = 5, diamanten = 7;  // the mines' products; silver between them

// The type the build menu offers for a code: the first orientation of a kind that has four.
int grundtyp(int code) {
    if (ist_lkw_terminal(code)) return 0;
    if (ist_bahnterminal(code)) return 6;
    if (ist_hafen(code)) return 33;
    return code;
}

// The building click's choice for one building: the type to build, its orientation and the site's
// city; what was chosen before comes back at the end.
class Bauwahl {
public:
    Bauwahl(int code, int stadt)
        : s_(*spieldaten), bau_typ_(s_.bau_typ), bau_drehung_(s_.bau_drehung), stadt_(s_.stadt_am_bauplatz) {
        s_.bau_typ = grundtyp(code);
        s_.bau_drehung = code - s_.bau_typ;
        s_.stadt_am_bauplatz = stadt;
    }
    ~Bauwahl() {
        s_.bau_typ = bau_typ_;
        s_.bau_drehung = bau_drehung_;
        s_.stadt_am_bauplatz = stadt_;
    }
    Bauwahl(const Bauwahl&) = delete;
    Bauwahl& operator=(const Bauwahl&) = delete;

private:
    Spieldaten& s_;
    int32_t bau_typ_, bau_drehung_, stadt_;
};

// The landscape stamps the footprint of building `nummer` for the click at (x, y).
void fussabdruck_setzen(int code, int x, int y, int nummer) {
    if (landschaft == nullptr) return;
    Spieldaten& s = *spieldaten;
    const Gebaude_typ& typ = s.gebaeudetypen[static_cast<size_t>(code)];
    landschaft->gebaude_setzen(x, y, nummer, typ.breite, typ.hoehe);
    s.landschaft_neu = 1;
    s.objekte_neu = 1;
}

}  // namespace

int gebaeude_errichten(int code, int x, int y, int stadt) {
    if (gebaude_liste == nullptr || code < 0 || code >= gebaude_typ_anzahl) return 0;
    const Bauwahl wahl(code, stadt);
    const int nummer = gebaude_liste->bauen(x, y);
    if (nummer >= 1) fussabdruck_setzen(code, x, y, nummer);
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
    if (g.besitzer < -1 || g.besitzer > 3) return "owners are the companies 0..3: " + wo;
    if (g.code < 0 || g.code >= gebaude_typ_anzahl) return "building codes are 0..43: " + wo;
    if (gebaeudeklasse(g.code) == nullptr) return "a rail terminal's track rows are no buildings: " + wo;
    if (gebaude_liste == nullptr) return "no building list";
    // A mine's product picks its kind (gold, silver, diamonds) before it is made.
    if (g.code == code_mine && g.produkt >= gold && g.produkt <= diamanten) spieldaten->minen_art = g.produkt - gold;
    const int nummer = gebaeude_errichten(g.code, g.x, g.y, g.stadt);
    if (nummer == 0) return "no building of " + wo + ": the list is full";
    for (int s = 1; s < g.spuren; ++s) bahnsteig_anlegen(nummer);
    Gebaude_basis& b = *gebaude_liste->bei(nummer);
    // A company given by the line: the building's owner and the owner bits of every field it stands on.
    if (g.besitzer >= 0) {
        b.besitzer = static_cast<uint8_t>(g.besitzer);
        for (Feld& f : spieldaten->felder)
            if (f.gebaude() && f.geb_num() == nummer) f.spieler_setzen(g.besitzer);
    }
    if (g.produkt >= 0) b.produkt_setzen(g.produkt);
    if (!g.name.empty()) b.name_setzen(g.name.c_str());
    return {};
}

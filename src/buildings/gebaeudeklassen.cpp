#include "buildings/gebaeudeklassen.h"

#include "buildings/flughafen.h"
#include "buildings/hafen.h"
#include "buildings/lkw_terminal.h"
#include "buildings/terminal.h"
#include "state/abschnitt_hooks.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace {

template <typename Klasse>
std::unique_ptr<Gebaude_basis> anlegen(int x, int y) {
    return std::make_unique<Klasse>(x, y);
}

template <int Laenge>
Pruefung fester_satz(BinaryReader& ein) {
    return bytes_ueberspringen(ein, Laenge) ? Pruefung::gut : Pruefung::kurz;
}

constexpr Gebaeudeklasse lkw_terminal{anlegen<Lkw_terminal>, fester_satz<Lkw_terminal::satzlaenge>};
constexpr Gebaeudeklasse bahnterminal{anlegen<Terminal>, Terminal::satz_pruefen};
constexpr Gebaeudeklasse flughafen{anlegen<Flughafen>, fester_satz<Flughafen::satzlaenge>};
constexpr Gebaeudeklasse hafen{anlegen<Hafen>, fester_satz<Hafen::satzlaenge>};
// The amenities are the base itself, with an empty record.
constexpr Gebaeudeklasse einrichtung{anlegen<Gebaude_basis>, fester_satz<0>};

// The tile animation of a code, -1 for none.
int animationsart(int code) {
    switch (code) {
    case 11: return 3;
    case 12: return 2;
    case 13: return 0;
    case 15: return 5;
    case 16: return 7;
    case 17: return 4;
    case 18: return 6;
    case 28: return 11;
    case 29: return 12;
    case 30: return 13;
    case 31: return 14;
    case 37: return 1;
    case 38: return 8;
    case 39: return 9;
    case 43: return 10;
    default: return -1;
    }
}

}  // namespace

void gebaeude_animation_anmelden(int code, int x, int y) {
    const int art = animationsart(code);
    if (art >= 0 && spieldaten->opt_animationen == 1 && spiel_feld != nullptr) spiel_feld->animation_neu(x, y, art);
}

const Gebaeudeklasse* gebaeudeklasse(int code) {
    if (ist_lkw_terminal(code)) return &lkw_terminal;
    if (ist_bahnterminal(code)) return &bahnterminal;
    if (code == code_flughafen) return &flughafen;
    if (ist_hafen(code)) return &hafen;
    if (ist_einrichtung(code)) return &einrichtung;
    return nullptr;
}

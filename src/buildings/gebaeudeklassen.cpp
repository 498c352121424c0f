#include "buildings/gebaeudeklassen.h"

#include "buildings/flughafen.h"
#include "buildings/hafen.h"
#include "buildings/lkw_terminal.h"
#include "buildings/terminal.h"
#include "gfx/animationsarten.h"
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

}  // namespace

void gebaeude_animation_anmelden(int code, int x, int y) {
    const int art = animation_der_gebaeudeart(code);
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

/*
 * Maps each building code to a constant record of function pointers: how the loader makes its
 * object, how a saved record is walked and, for raw producers, what a new one does first.
 * Factories and shops share one class per group, and templates bind each code to its row of the
 * group's member table. Records of fixed length are walked by skipping that many bytes. A code
 * outside every group gets no class.
 */
#include "buildings/gebaeudeklassen.h"

#include <array>

#include "buildings/fabrik.h"
#include "buildings/flughafen.h"
#include "buildings/hafen.h"
#include "buildings/laden.h"
#include "buildings/lagerhalle.h"
#include "buildings/lkw_terminal.h"
#include "buildings/rohstoffwerke.h"
#include "buildings/terminal.h"
#include "gfx/animationsarten.h"
#include "state/abschnitt_hooks.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"

namespace {

template <typename Klasse>
std::unique_ptr<Gebaude_basis> anlegen(int x, int y) {
    return std::make_unique<Klasse>(x, y);
}

template <typename Klasse>
void neu(Gebaude_basis& g) {
    static_cast<Klasse&>(g).neu();
}

// Factories and shops: one class per group, made with the code's row of its member table.
template <typename Klasse, auto art, int Code>
std::unique_ptr<Gebaude_basis> mit_art_anlegen(int x, int y) {
    return std::make_unique<Klasse>(x, y, *art(Code));
}

template <typename Klasse, auto art, int Code>
Pruefung mit_art_pruefen(BinaryReader& ein) {
    return Klasse::satz_pruefen(*art(Code), ein);
}

template <typename Klasse, auto art, int Code>
constexpr Gebaeudeklasse mit_art{mit_art_anlegen<Klasse, art, Code>, mit_art_pruefen<Klasse, art, Code>};

template <int Code>
constexpr Gebaeudeklasse fabrik = mit_art<Fabrik, fabrikart, Code>;

template <int Code>
constexpr Gebaeudeklasse laden = mit_art<Laden, ladenart, Code>;

template <int Laenge>
Pruefung fester_satz(BinaryReader& ein) {
    // A record that ends before Laenge bytes counts as short, not damaged.
    return bytes_ueberspringen(ein, Laenge) ? Pruefung::gut : Pruefung::kurz;
}

constexpr Gebaeudeklasse lkw_terminal{anlegen<Lkw_terminal>, fester_satz<Lkw_terminal::satzlaenge>};
constexpr Gebaeudeklasse bahnterminal{anlegen<Terminal>, Terminal::satz_pruefen};
constexpr Gebaeudeklasse flughafen{anlegen<Flughafen>, fester_satz<Flughafen::satzlaenge>};
constexpr Gebaeudeklasse hafen{anlegen<Hafen>, fester_satz<Hafen::satzlaenge>};
constexpr std::array<Gebaeudeklasse, 4> rohstoffwerke{{
    {anlegen<Goldmine>, Goldmine::satz_pruefen, neu<Goldmine>},
    {anlegen<Saegewerk>, Saegewerk::satz_pruefen, neu<Saegewerk>},
    {anlegen<Chemie_gross>, Chemie_gross::satz_pruefen, neu<Chemie_gross>},
    {anlegen<Stahlwerk_gross>, Stahlwerk_gross::satz_pruefen, neu<Stahlwerk_gross>},
}};
// The array is indexed by code: 14..19 give 0..5 and 37..39 give 6..8, so code 38 gives 38 - 37 +
// 6 = 7.
constexpr std::array<Gebaeudeklasse, 9> fabriken{fabrik<14>, fabrik<15>, fabrik<16>, fabrik<17>, fabrik<18>,
                                                 fabrik<19>, fabrik<37>, fabrik<38>, fabrik<39>};
constexpr std::array<Gebaeudeklasse, 8> laeden{laden<21>, laden<22>, laden<23>, laden<24>,
                                              laden<25>, laden<26>, laden<40>, laden<41>};
constexpr Gebaeudeklasse lagerhalle{anlegen<Lagerhalle_gross>, Lagerhalle_gross::satz_pruefen};
// The amenities are the base itself, with an empty record.
constexpr Gebaeudeklasse einrichtung{anlegen<Gebaude_basis>, fester_satz<0>};

}  // namespace

void gebaeude_animation_anmelden(int code, int x, int y) {
    const int art = animation_der_gebaeudeart(code);
    // A negative kind means the code has no animation. Nothing is registered unless the option
    // holds exactly 1.
    if (art >= 0 && spieldaten->opt_animationen == 1) fenster::animation_neu(x, y, art);
}

const Gebaeudeklasse* gebaeudeklasse(int code) {
    if (ist_lkw_terminal(code)) return &lkw_terminal;
    if (ist_bahnterminal(code)) return &bahnterminal;
    if (code == code_flughafen) return &flughafen;
    if (ist_hafen(code)) return &hafen;
    // Amenities are tested before the goods groups. Codes 4, 5 and any code outside the groups
    // fall through to null.
    if (ist_einrichtung(code)) return &einrichtung;
    // Codes 10..13 give indices 0..3 in the array's order, so 12 picks Chemie_gross.
    if (ist_rohstoff(code)) return &rohstoffwerke[static_cast<size_t>(code - 10)];
    if (ist_fabrik(code)) return &fabriken[static_cast<size_t>(code <= 19 ? code - 14 : code - 37 + 6)];
    if (code == code_lagerhalle) return &lagerhalle;
    // Shops 21..26 give 0..5, and codes 40 and 41 give 6 and 7.
    if (ist_laden(code)) return &laeden[static_cast<size_t>(code <= 26 ? code - 21 : code - 40 + 6)];
    return nullptr;
}

// The built-in vehicle-model catalogue.
#include <iterator>

#include "state/katalog.h"

namespace {

// Source form of one catalogue entry; the two string fields point at literals and are copied into
// Fahrzeug_typ's text fields by text_setzen.
struct Fahrzeugzeile {
    const char* name;
    const char* art;
    int32_t preis;
    int32_t kosten_je_feld;
    int32_t jahr;
    uint8_t tempo;
    uint8_t tempo_2;
    // tempo_rampe is 0 in every row from 10 on and is 1 or 2 only for the trucks.
    uint8_t tempo_rampe;
};

// Trucks 0..9 (three models with three bodies each, then the hybrid), locomotives 10..14 for rail,
// 15..17 monorail, 18 superconductor, ships 19..21, aircraft 22..24.
// name, kind text, price, running cost per field, year, speed codes (level or road / ramp or
// road / truck ramp)
constexpr Fahrzeugzeile fahrzeugtypen_tabelle[] = {
    {"UAF D200 Ranger", "3-Achs-LKW (Diesel)", 2400, 6, 1959, 1, 2, 1},  // 0
    {"UAF D200 Ranger", "3-Achs-LKW (Diesel)", 2400, 6, 1959, 1, 2, 1},  // 1
    {"UAF D200 Ranger", "3-Achs-LKW (Diesel)", 2400, 6, 1959, 1, 2, 1},  // 2
    {"UAF D320 Worldtec", "2-Achs-LKW (Diesel)", 3100, 4, 1965, 2, 2, 1},  // 3
    {"UAF D320 Worldtec", "2-Achs-LKW (Diesel)", 3100, 4, 1965, 2, 2, 1},  // 4
    {"UAF D320 Worldtec", "2-Achs-LKW (Diesel)", 3100, 4, 1965, 2, 2, 1},  // 5
    {"UAF D360 TurboCooler", "3-Achs-LKW (Diesel)", 4400, 3, 1974, 2, 2, 2},  // 6
    {"UAF D360 TurboCooler", "3-Achs-LKW (Diesel)", 4400, 3, 1974, 2, 2, 2},  // 7
    {"UAF D360 TurboCooler", "3-Achs-LKW (Diesel)", 4400, 3, 1974, 2, 2, 2},  // 8
    {"UAF H100 Streamline", "2-Achs-LKW (Hybrid)", 12200, 2, 1998, 2, 3, 2},  // 9
    {"SGB \"Fox\" V24", "Nahverkehrslok", 12500, 42, 1959, 2, 1, 0},  // 10
    {"SGB \"Kroko\" V28", "Nahverkehrslok", 18400, 35, 1964, 2, 2, 0},  // 11
    {"Napa TRO-1609", "Mittelstreckenlok", 26800, 32, 1972, 3, 2, 0},  // 12
    {"SGB \"Wiesel\" V34", "Mittelstreckenlok", 33700, 31, 1978, 3, 3, 0},  // 13
    {"Kanlo Baureihe 12", "Langstreckenlok", 41000, 28, 1984, 4, 3, 0},  // 14
    {"SteelCo \"Shark\" MT21", "Monorail (Langstrecke)", 74200, 40, 1990, 4, 4, 0},  // 15
    {"SteelCo \"Dolphin\" MT42", "Monorail (Langstrecke)", 89300, 37, 1995, 5, 5, 0},  // 16
    {"SteelCo \"Cheetah\" MT84", "Monorail (Langstrecke)", 105500, 35, 2000, 6, 6, 0},  // 17
    {"SGB \"Supradupa\" V69", "Supraleiter (Langstrecke)", 157700, 39, 2010, 8, 8, 0},  // 18
    {"Seagull Con-4", "Transportschiff", 35000, 15, 1959, 1, 1, 0},  // 19
    {"Seagull Con-6", "Transportschiff", 52000, 17, 1968, 1, 1, 0},  // 20
    {"Hooverbull SM", "Luftkissenschiff", 48000, 6, 1986, 3, 3, 0},  // 21
    {"Bang 525", "Kurzstreckenflieger", 67000, 9, 1959, 4, 4, 0},  // 22
    {"Lookhead C112 ", "Mittelstreckenflieger", 86000, 10, 1973, 6, 6, 0},  // 23
    {"Aircargo A-530", "Langstreckenflieger", 112000, 11, 1980, 8, 8, 0},  // 24
};
// Ties the table length to fahrzeug_typ_anzahl at compile time, so adding or removing a row
// without changing the count fails to build. The loop below depends on this because it indexes the
// table with the span's indices.
static_assert(std::size(fahrzeugtypen_tabelle) == fahrzeug_typ_anzahl);

}  // namespace

namespace katalog {

// Fills each slot of the span from the table row with the same index. Identical rows, such as
// 0..2, therefore give identical types.
void fahrzeugtypen_anlegen(std::span<Fahrzeug_typ, fahrzeug_typ_anzahl> typen) {
    for (size_t i = 0; i < typen.size(); ++i) {
        const Fahrzeugzeile& z = fahrzeugtypen_tabelle[i];
        // A fresh object per row, assigned whole at the end; any field not set here keeps what a
        // default-constructed Fahrzeug_typ holds.
        Fahrzeug_typ t;
        text_setzen(t.name, z.name);
        text_setzen(t.art, z.art);
        t.preis = z.preis;
        t.kosten_je_feld = z.kosten_je_feld;
        t.jahr = z.jahr;
        t.tempo = z.tempo;
        t.tempo_2 = z.tempo_2;
        t.tempo_rampe = z.tempo_rampe;
        typen[i] = t;
    }
}

}  // namespace katalog

/*
 * Holds the level's goals and start values in two globals, with the byte layout that the level
 * file gives them, and the rules that judge a running level against them. schreiben and lesen of
 * each struct go field by field in the same order; each read passes the field's current value to
 * the reader.
 */
#include "state/levelparameter.h"

#include <array>

#include "state/binary_stream.h"
#include "state/spieldaten.h"
#include "state/statistik.h"

Levelparameter levelparameter;
Zusatzindustrien zusatzindustrien;

void Levelparameter::schreiben(BinaryWriter& out) const {
    out.write_i32(startkapital);
    for (int32_t v : anzahl) out.write_i32(v);
    for (int32_t v : erscheinen) out.write_i32(v);
    out.write_i32(startkredit);
    out.write_i32(startjahr);
    out.write_i32(endjahr);
    out.write_i32(scenarionummer);
    // Written as 16 bits; schwierigkeit_aus_karriere takes the difficulty from its high byte.
    out.write_u16(karriere);
    out.write_bytes(reserviert);
    out.write_i32(vorstandsstimmen);
    out.write_i32(endkapital);
}

// Must mirror schreiben field for field: reordering or adding a field on only one side shifts
// every later value in the file.
void Levelparameter::lesen(BinaryReader& in) {
    startkapital = in.read_i32(startkapital);
    for (int32_t& v : anzahl) v = in.read_i32(v);
    for (int32_t& v : erscheinen) v = in.read_i32(v);
    startkredit = in.read_i32(startkredit);
    startjahr = in.read_i32(startjahr);
    endjahr = in.read_i32(endjahr);
    scenarionummer = in.read_i32(scenarionummer);
    karriere = in.read_u16(karriere);
    for (uint8_t& b : reserviert) b = in.read_u8(b);
    vorstandsstimmen = in.read_i32(vorstandsstimmen);
    endkapital = in.read_i32(endkapital);
}

void Zusatzindustrien::schreiben(BinaryWriter& out) const {
    out.write_i32(anzahl_baubedarf);
    out.write_i32(anzahl_papierfabrik);
    out.write_i32(erscheinen_baubedarf);
    out.write_i32(erscheinen_papierfabrik);
}

void Zusatzindustrien::lesen(BinaryReader& in) {
    anzahl_baubedarf = in.read_i32(anzahl_baubedarf);
    anzahl_papierfabrik = in.read_i32(anzahl_papierfabrik);
    erscheinen_baubedarf = in.read_i32(erscheinen_baubedarf);
    erscheinen_papierfabrik = in.read_i32(erscheinen_papierfabrik);
}

void Spieldaten::levelparameter_zuruecksetzen() {
    zusatzindustrien.anzahl_baubedarf = 0;
    zusatzindustrien.anzahl_papierfabrik = 0;
    levelparameter.anzahl.fill(0);
    zusatzindustrien.erscheinen_baubedarf = 0;
    zusatzindustrien.erscheinen_papierfabrik = 0;
    levelparameter.erscheinen.fill(0);
    levelparameter.startjahr = 1960;
    levelparameter.karriere = 0;
    levelparameter.endjahr = 1960;
    levelparameter.endkapital = 0;
    levelparameter.startkredit = 300'000;
    levelparameter.startkapital = 300'000;
    levelparameter.scenarionummer = -1;
}

// The level is lost once the year passes endjahr; after a reset, with endjahr 1960, that happens
// from 1961.
bool level_verloren(const Spieldaten& daten) { return daten.jahr > levelparameter.endjahr; }

bool level_gewonnen(const Spieldaten& daten) {
    for (int i = 0; i < ziel_industrien; ++i) {
        const int32_t ziel = levelparameter.anzahl[static_cast<size_t>(i)];
        // A negative target means the industry is not part of the level and never blocks a win.
        // For example, a target of 3 with 2 built returns false.
        if (ziel >= 0 && daten.industrien[static_cast<size_t>(i)] < ziel) return false;
    }
    // With every target met, the win also needs this year's profit in gewinn_summe[0] to reach
    // endkapital.
    return statistik.gewinn_summe[0].dieses_jahr >= levelparameter.endkapital;
}

bool erzeugergruppe_im_level(int gruppe) {
    // Producer groups 9..14 are cars, wood, electronics, sport, toys, jewellery; the targets are kept
    // in the order wood, sport, toys, jewellery, electronics, cars.
    constexpr std::array<size_t, 6> industrie_der_gruppe{5, 0, 4, 1, 2, 3};
    // For example, group 11, electronics, gives entry 2 of the table, which is 4, and that is
    // electronics in the target order.
    if (gruppe >= 9 && gruppe <= 14)
        return levelparameter.anzahl[industrie_der_gruppe[static_cast<size_t>(gruppe - 9)]] >= 0;
    if (gruppe == 20 || gruppe == 21) return zusatzindustrien.anzahl_baubedarf >= 0;
    if (gruppe == 22) return zusatzindustrien.anzahl_papierfabrik >= 0;
    return false;  // other groups bring no news
}

void schwierigkeit_aus_karriere(Spieldaten& daten) {
    // For example, karriere 0x0200 gives 2 and difficulty 70; any high byte other than 0, 2 or 4
    // leaves the difficulty unchanged.
    switch (levelparameter.karriere >> 8) {
    case 0: daten.schwierigkeit = 50; break;
    case 2: daten.schwierigkeit = 70; break;
    case 4: daten.schwierigkeit = 100; break;
    default: break;
    }
}

/*
 * Names every bit field of a map record and hands out slices of one static table: all 37 entries,
 * the 27 of bytes 0..7 plus the junction number, or the readings of word 8 that a field's flags
 * select. The slices are spans into that table, so their entries stay valid for the whole run and
 * keep the table's order.
 */
#include "land/feld_namen.h"

namespace {

// Each hoechstwert is 2^width - 1 for the accessor's bits; stadtnum's six bits, for example, give
// 63. The offsets below count entries in this table, so inserting or moving a row means updating
// grundbits and every group after it. The static_assert only catches a changed total.
constexpr Feld_bitfeld bitfelder[] = {
    {"teile_art", &Feld::teile_art, &Feld::teile_art_setzen, 15},
    {"bridge", &Feld::bridge, &Feld::bridge_setzen, 1},
    {"wald", &Feld::wald, &Feld::wald_setzen, 1},
    {"cursor", &Feld::cursor, &Feld::cursor_setzen, 3},
    {"gleisr", &Feld::gleisr, &Feld::gleisr_setzen, 15},
    {"hoehe", &Feld::hoehe, &Feld::hoehe_setzen, 15},
    {"feldchange", &Feld::feldchange, &Feld::feldchange_setzen, 1},
    {"wegart", &Feld::wegart, &Feld::wegart_setzen, 7},
    {"teile_diff", &Feld::teile_diff, &Feld::teile_diff_setzen, 15},
    {"tunnelhoehe", &Feld::tunnelhoehe, &Feld::tunnelhoehe_setzen, 15},
    {"belegt", &Feld::belegt, &Feld::belegt_setzen, 3},
    {"cursorricht", &Feld::cursorricht, &Feld::cursorricht_setzen, 1},
    {"brueckenende", &Feld::brueckenende, &Feld::brueckenende_setzen, 1},
    {"tunnel", &Feld::tunnel, &Feld::tunnel_setzen, 1},
    {"knoten", &Feld::knoten, &Feld::knoten_setzen, 1},
    {"stadtnum", &Feld::stadtnum, &Feld::stadtnum_setzen, 63},
    {"richtung", &Feld::richtung, &Feld::richtung_setzen, 15},
    {"tportal", &Feld::tportal, &Feld::tportal_setzen, 1},
    {"heben_senken", &Feld::heben_senken, &Feld::heben_senken_setzen, 1},
    {"gebaude", &Feld::gebaude, &Feld::gebaude_setzen, 1},
    {"geb_change", &Feld::geb_change, &Feld::geb_change_setzen, 1},
    {"wegteil", &Feld::wegteil, &Feld::wegteil_setzen, 31},
    {"spieler", &Feld::spieler, &Feld::spieler_setzen, 3},
    {"ende", &Feld::ende, &Feld::ende_setzen, 1},
    {"tunnel_belegt", &Feld::tunnel_belegt, &Feld::tunnel_belegt_setzen, 1},
    {"laenge", &Feld::laenge, &Feld::laenge_setzen, 127},
    {"knotennummer", &Feld::knotennummer, &Feld::knotennummer_setzen, 65535},
    // Word 8 whole, then by reading: trees, bridge, building, city house.
    {"wort8", &Feld::wort8, &Feld::wort8_setzen, 65535},
    {"baum1", &Feld::baum1, &Feld::baum1_setzen, 127},
    {"baum2", &Feld::baum2, &Feld::baum2_setzen, 127},
    {"baum_versatzreihe", &Feld::baum_versatzreihe, &Feld::baum_versatzreihe_setzen, 3},
    {"bridgeteil", &Feld::bridgeteil, &Feld::bridgeteil_setzen, 15},
    {"brueckentyp", &Feld::brueckentyp, &Feld::brueckentyp_setzen, 15},
    {"geb_num", &Feld::geb_num, &Feld::geb_num_setzen, 1023},
    {"geb_typ", &Feld::geb_typ, &Feld::geb_typ_setzen, 63},
    {"stadtb", &Feld::stadtb, &Feld::stadtb_setzen, 63},
    {"hausstadt", &Feld::hausstadt, &Feld::hausstadt_setzen, 63},
};

// The entries teile_art..knotennummer take indices 0..26. Word 8 whole is 27, trees 28..30, bridge
// 31..32, building 33..34 and city house 35..36, giving 37 in all.
constexpr size_t grundbits = 27;  // up to the junction number
constexpr size_t wort8_ganz = grundbits;
constexpr size_t baeume = wort8_ganz + 1;
constexpr size_t bruecke = baeume + 3;
constexpr size_t gebaeude = bruecke + 2;
constexpr size_t haus = gebaeude + 2;
static_assert(std::size(bitfelder) == haus + 2);

constexpr std::span<const Feld_bitfeld> alle{bitfelder};

}  // namespace

std::span<const Feld_bitfeld> feld_bitfelder() { return alle; }

// A linear scan over the 37 entries. The names in the table are distinct, so the first match is
// the only one.
const Feld_bitfeld* feld_bitfeld(std::string_view name) {
    for (const Feld_bitfeld& f : alle)
        if (f.name == name) return &f;
    return nullptr;
}

std::span<const Feld_bitfeld> feld_grundbits() { return alle.first(grundbits); }

// Checked in the same order as feld_gueltig. A field flagged both wald and bridge reads as trees,
// and a building takes precedence over a city house.
std::span<const Feld_bitfeld> wort8_lesart(const Feld& feld) {
    if (feld.wald()) return alle.subspan(baeume, 3);
    if (feld.bridge()) return alle.subspan(bruecke, 2);
    if (feld.gebaude()) return alle.subspan(gebaeude, 2);
    if (feld.stadtnum() != 0) return alle.subspan(haus, 2);
    return alle.subspan(wort8_ganz, 1);
}

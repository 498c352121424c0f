/*
 * Exposes the company accounts to the headless script harness: registering adds a dump section and
 * a game command. The dump section renders every company's balance rows and series values as text
 * lines, and the command overwrites one company's money. Both callbacks read the global statistik
 * and spieldaten when they are called, not when they are registered.
 */
#include "state/statistik_skript.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "state/spieldaten.h"
#include "state/statistik.h"

namespace {

namespace skript = platform::script;

// Puts a space before each of the thirteen values, so the caller can append the result straight
// after the company number; {5, -2, ...} gives " 5 -2 ...".
std::string werte(const std::array<int32_t, 13>& zellen) {
    std::string z;
    for (int32_t w : zellen) z += " " + std::to_string(w);
    return z;
}

// Each company contributes its balance rows first, then every series in month form and then year
// form. The credit line comes once, after all companies. For example, "statistik bilanz 1 3 100
// 250" is company 1, row 3, last year 100, this year 250.
std::vector<std::string> dump() {
    std::vector<std::string> z;
    for (int f = 0; f < firmen_anzahl; ++f) {
        const std::string firma = std::to_string(f);
        for (int zeile = 0; zeile < Bilanzzeile::anzahl; ++zeile) {
            // bilanz is indexed by row first and by company second.
            const Jahrespaar& p = statistik.bilanz[static_cast<size_t>(zeile)][static_cast<size_t>(f)];
            z.push_back("statistik bilanz " + firma + " " + std::to_string(zeile) + " " + std::to_string(p.letztes_jahr) + " " +
                        std::to_string(p.dieses_jahr));
        }
        for (int n = 0; n < statistik_anzahl; ++n)
            for (const bool monate : {true, false})
                z.push_back("statistik " + std::string(statistikreihe(n).name) + (monate ? " monat " : " jahr ") + firma +
                            werte(statistik_reihe(n, monate)[static_cast<size_t>(f)]));
    }
    z.push_back("statistik kredit " + std::to_string(statistik.kredit));
    return z;
}

template <class T>
bool zahl(const std::string& wort, T& wert) {
    // Succeeds only if the whole word parses as a T within T's range; a trailing character as in
    // "12x" or a leading space makes it fail.
    const auto [ende, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), wert);
    return fehler == std::errc{} && ende == wort.data() + wort.size();
}

std::string geld(const std::vector<std::string>& w, const std::filesystem::path&) {
    int firma = 0;
    int64_t betrag = 0;
    // On any argument error it returns the usage text and leaves the state untouched; the company
    // must lie in 0..firmen_anzahl-1.
    if (w.size() != 2 || !zahl(w[0], firma) || !zahl(w[1], betrag) || firma < 0 || firma >= firmen_anzahl)
        return "expected: geld FIRMA(0..3) BETRAG";
    if (spieldaten == nullptr) return "no game state";
    // The amount replaces the money outright rather than being added; the empty return string
    // signals success.
    spieldaten->geld[static_cast<size_t>(firma)] = betrag;
    return {};
}

}  // namespace

void statistik_skript_anmelden() {
    skript::set_dump_section("statistik", dump);
    skript::set_game_command("geld", geld);
}

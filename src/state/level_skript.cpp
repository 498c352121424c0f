/*
 * Registers the dump section "level". Its function reads the level parameters, the extra
 * industries and the industry counts from the globals each time it is called and returns them as
 * text lines.
 */
#include "state/level_skript.h"

#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "state/levelparameter.h"
#include "state/spieldaten.h"

namespace {

std::vector<std::string> dump() {
    // With no game the section is empty rather than dereferencing a null pointer.
    if (spieldaten == nullptr) return {};
    const Levelparameter& p = levelparameter;
    const auto s = [](int64_t w) { return std::to_string(w); };
    std::vector<std::string> z{
        "level art " + s(spieldaten->spielart) + " karriere " + s(p.karriere),
        "level start " + s(p.startjahr) + " kapital " + s(p.startkapital) + " kredit " + s(p.startkredit) + " ende " +
            s(p.endjahr) + " gewinn " + s(p.endkapital) + " stimmen " + s(p.vorstandsstimmen) + " ereignis " +
            s(p.scenarionummer)};
    // One line per target, with its required count and the value of erscheinen after "ab".
    for (int i = 0; i < ziel_industrien; ++i)
        z.push_back("level ziel " + s(i) + " " + s(p.anzahl[static_cast<size_t>(i)]) + " ab " +
                    s(p.erscheinen[static_cast<size_t>(i)]));
    z.push_back("level zusatz baubedarf " + s(zusatzindustrien.anzahl_baubedarf) + " ab " +
                s(zusatzindustrien.erscheinen_baubedarf));
    z.push_back("level zusatz papier " + s(zusatzindustrien.anzahl_papierfabrik) + " ab " +
                s(zusatzindustrien.erscheinen_papierfabrik));
    std::string industrien = "level industrien";
    // One number for each entry of industrien, in array order.
    for (int32_t n : spieldaten->industrien) industrien += " " + s(n);
    z.push_back(industrien);
    return z;
}

}  // namespace

void level_skript_anmelden() { platform::script::set_dump_section("level", dump); }

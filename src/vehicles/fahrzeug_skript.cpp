/*
 * Hooks the vehicles into the scripted harness. The dump section "fahrzeuge" yields
 * fahrzeug_zeilen's lines, and the game command "besitzer" passes its words on to besitzer_befehl,
 * ignoring the path. Removal uses the same two names as registration.
 */
#include "vehicles/fahrzeug_skript.h"

#include "platform/headless/script.h"
#include "vehicles/fahrplan_setzen.h"
#include "vehicles/fahrzeug_zeilen.h"

namespace {

constexpr const char* abschnitt = "fahrzeuge";
constexpr const char* besitzer = "besitzer";

}  // namespace

void fahrzeug_skript_anmelden() {
    platform::script::set_dump_section(abschnitt, fahrzeug_zeilen);
    platform::script::set_game_command(besitzer, [](const std::vector<std::string>& worte, const std::filesystem::path&) {
        return besitzer_befehl(worte);
    });
}

void fahrzeug_skript_abmelden() {
    platform::script::remove_dump_section(abschnitt);
    platform::script::remove_game_command(besitzer);
}

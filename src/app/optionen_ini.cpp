/*
 * Reads the options file at start-up into the game data and writes the options back at the end.
 * Each option is a row in a table that holds its key, its allowed values and a getter and setter
 * made from a member pointer, so one loop handles reading, converting to text and writing.
 * optionen_lesen also asks the ini layer what the end's write will do and prints a note where that
 * is more than a plain rewrite. It returns the reason the write will be refused, and
 * optionen_schreiben takes that reason back so it does not print the same complaint twice.
 */
#include "app/optionen_ini.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/game_files.h"
#include "platform/core/ini_file.h"
#include "state/spieldaten.h"

namespace {

constexpr std::string_view abschnitt_install = "INSTALL";
constexpr std::string_view abschnitt_optionen = "OPTIONEN";
// The values each option takes; the first is its default, which any other value reads as.
constexpr int schalter[] = {1, 0};
// Scrollspeed's values; 1 is its default.
constexpr int tempi[] = {1, 2, 4};

// One option: its key under OPTIONEN, its allowed values (the first is the default) and the
// functions that read and set its field.
struct Option {
    std::string_view schluessel;
    std::span<const int> werte;
    int32_t (*lesen)(const Spieldaten&);
    void (*setzen)(Spieldaten&, int32_t);
};

// The member pointer is a template argument, so the lambdas capture nothing and convert to plain
// function pointers. The setter casts to the field's own type, a byte for Scrollspeed.
template <auto feld>
constexpr Option option(std::string_view schluessel, std::span<const int> werte = schalter) {
    return {schluessel, werte, [](const Spieldaten& s) -> int32_t { return s.*feld; },
            [](Spieldaten& s, int32_t v) { s.*feld = static_cast<std::remove_cvref_t<decltype(s.*feld)>>(v); }};
}

// The order here is the order the keys are read and written.
constexpr std::array<Option, 9> optionen{{
    option<&Spieldaten::opt_audio>("Audio"),
    option<&Spieldaten::opt_fahrzeug>("Fahrzeug"),
    option<&Spieldaten::opt_umgebung>("Umgebung"),
    option<&Spieldaten::opt_stadtverkehr>("Stadtverkehr"),
    option<&Spieldaten::opt_animationen>("Animationen"),
    option<&Spieldaten::opt_jahreszeiten>("Jahreszeiten"),
    option<&Spieldaten::opt_autosave>("Autosave"),
    option<&Spieldaten::opt_scrollspeed>("Scrollspeed", tempi),  // kept as a byte
    option<&Spieldaten::opt_sound>("Sound"),
}};

}  // namespace

std::string ini_pfad(std::string_view verzeichnis) { return platform::join_path(verzeichnis, ini_datei); }

namespace {

// The current values as decimal text, in table order, for the prediction and the write.
std::vector<platform::ini::Entry> eintraege(const Spieldaten& spiel) {
    std::vector<platform::ini::Entry> werte;
    for (const Option& o : optionen) werte.push_back({o.schluessel, std::to_string(o.lesen(spiel))});
    return werte;
}

// What the start says of the end's write, where it does more or less than write the file again.
std::string startmeldung(const platform::ini::Outlook& a) {
    std::string unlesbar;
    if (!a.unreadable.empty())
        unlesbar = "Die Datei " + a.unreadable +
                   (a.link.empty() || a.unreadable != a.file ? "" : " (Ziel des Verweises " + a.link + ")") +
                   " konnte nicht gelesen werden; ";
    if (!a.refusal.empty())
        return unlesbar + (unlesbar.empty() ? "Die" : "die") +
               " Optionen werden beim Beenden nicht gespeichert: " + a.refusal + ".";
    if (!unlesbar.empty() && !a.copy.empty())
        return unlesbar + "beim Beenden wird eine neue geschrieben, die alte bleibt als " + a.copy + " erhalten.";
    if (!unlesbar.empty())
        return unlesbar + "beim Beenden werden die Optionen in " + a.file +
               " geschrieben, sie selbst bleibt, wie sie ist.";
    if (a.new_file && !a.link.empty())
        return "Der Verweis " + a.link + " zeigt auf " + a.file +
               ", das es nicht gibt; beim Beenden werden die Optionen dort angelegt.";
    return {};
}

}  // namespace

std::string optionen_lesen(Spieldaten& spiel, std::string_view ini) {
    const platform::GameFiles& dateien = platform::game_files();
    const std::optional<std::string> inhalt = platform::ini::read_file(dateien, ini);
    const std::string_view text = inhalt ? std::string_view(*inhalt) : std::string_view();
    // A missing file reads as empty text, so every parse below falls back to its default.
    const int installation = platform::ini::parse_int(text, abschnitt_install, "Installation", 0);
    // Any other value would pick a column the directory table does not have.
    spiel.installation = installation >= 0 && installation < installationsvarianten ? installation : 0;
    for (const Option& o : optionen)
        o.setzen(spiel, platform::ini::parse_choice(text, abschnitt_optionen, o.schluessel, o.werte));
    // The prediction uses the values just read, as the end would write them if nothing changes.
    const auto aussicht = platform::ini::outlook(dateien, ini, abschnitt_optionen, eintraege(spiel), true);
    if (const std::string meldung = startmeldung(aussicht); !meldung.empty())
        std::fprintf(stderr, "zarnovek: %s\n", meldung.c_str());
    // Empty when the end will save; passed back to optionen_schreiben as `angekuendigt`.
    return aussicht.refusal;
}

bool optionen_schreiben(const Spieldaten& spiel, std::string_view ini, std::string_view angekuendigt) {
    std::string grund;
    if (platform::ini::write_strings(platform::game_files(), ini, abschnitt_optionen, eintraege(spiel), true, &grund))
        return true;
    // A failure with the same reason as the start announced prints nothing more.
    if (grund != angekuendigt)
        std::fprintf(stderr, "zarnovek: Die Optionen wurden nicht gespeichert: %s.\n", grund.c_str());
    return false;
}

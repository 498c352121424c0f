// Play scripts of any bytes run on a short game, as the harness runs them: a script that parses runs
// to its end or stops at its first failed line, and nothing else happens; a close then ends the
// program cleanly, so the next input starts afresh. Scripts longer than a short game, and files named
// outside the input's own folder, are left out.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/program.h"
#include "fuzz_ordner.h"
#include "platform/core/clock.h"
#include "platform/core/game_files.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/script.h"
#include "platform/platform.h"

namespace {

namespace script = platform::script;

constexpr uint64_t laengste_spielzeit_ms = 10'000;
constexpr size_t meiste_befehle = 64;

void pruefen(bool bedingung) {
    if (!bedingung) std::abort();
}

bool eigener_name(std::string_view datei) {
    return !datei.empty() && datei.find_first_of("/\\") == std::string_view::npos && datei != "." && datei != "..";
}

// The game time a command takes; none for one that names a file outside the input's folder.
std::optional<uint64_t> spielzeit(const script::Action& aktion) {
    return std::visit(
        [](const auto& a) -> std::optional<uint64_t> {
            using T = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<T, script::Wait>) return a.ms;
            if constexpr (std::is_same_v<T, script::Drag>) return 252;
            if constexpr (std::is_same_v<T, script::Click>) return 2;
            if constexpr (std::is_same_v<T, script::Type>) return a.text.size();
            if constexpr (std::is_same_v<T, script::Move> || std::is_same_v<T, script::Key> ||
                          std::is_same_v<T, script::Close>)
                return 1;
            if constexpr (std::is_same_v<T, script::Screenshot> || std::is_same_v<T, script::ScreenshotAt> ||
                          std::is_same_v<T, script::Dump>)
                return eigener_name(a.file) ? std::optional<uint64_t>(0) : std::nullopt;
            if constexpr (std::is_same_v<T, script::GameCommand>) {
                for (const std::string& wort : a.words)
                    if (!eigener_name(wort)) return std::nullopt;
            }
            return 0;
        },
        aktion);
}

std::optional<std::vector<script::Command>> kurzes_spiel(std::string_view text) {
    std::vector<script::Command> befehle;
    try {
        befehle = script::parse(text);
    } catch (const script::ScriptError&) {
        return std::nullopt;
    }
    if (befehle.size() > meiste_befehle) return std::nullopt;
    uint64_t gesamt = 0;
    for (const script::Command& befehl : befehle) {
        const auto zeit = spielzeit(befehl.action);
        if (!zeit) return std::nullopt;
        gesamt += *zeit;
        if (gesamt > laengste_spielzeit_ms) return std::nullopt;
    }
    return befehle;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto befehle = kurzes_spiel({reinterpret_cast<const char*>(data), size});
    if (!befehle) return 0;
    platform::ScreenSize bildschirm{640, 480};
    if (!befehle->empty())
        if (const auto* wahl = std::get_if<script::UseScreen>(&befehle->front().action))
            bildschirm = {wahl->width, wahl->height};

    const Fuzzordner ordner;
    std::string meldung;
    if (!platform::install_program_files({ZARNOVEK_DATA_DIR, ordner.pfad() / "user"}, meldung)) {
        std::fprintf(stderr, "script_lauf_fuzz: the game cannot start (the target zarnovek-data builds its data): %s\n",
                     meldung.c_str());
        std::abort();
    }
    platform::DrivenClock uhr(0, 1'000'000'000);
    platform::HeadlessDevice geraet(uhr, platform::Rect::from_size(0, 0, bildschirm.width, bildschirm.height));
    platform::Platform plattform(geraet, uhr, bildschirm);
    platform::Driver treiber(plattform, geraet);
    platform::Program programm;
    treiber.set_idle([&programm] { programm.idle(); });
    script::Session sitzung{plattform, geraet, treiber, [&programm] { programm.start(); }, ordner.pfad() / "out",
                            ordner.pfad()};
    try {
        script::run(*befehle, sitzung);
    } catch (const script::ScriptError&) {
    }
    if (!treiber.ended()) {
        geraet.script_close(uhr.now_ms() + 1);
        treiber.advance(100);
    }
    pruefen(treiber.ended());
    platform::install_game_files(nullptr);
    return 0;
}

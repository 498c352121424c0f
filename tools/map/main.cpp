// The map lab: runs a script on a game's map objects without a window, with a fixed seed, and holds
// every command's output against the lines the script expects of it (README.md in this folder).
//
//   zarnovek-map [--out DIR] [--rewrite] SCRIPT
//
// --out: where saved files go (default: the current folder). --rewrite: print the script with every
// command's actual output as its expected lines instead of checking them.
// Exit codes: 0 every line ran and printed what was expected, 1 a line failed or printed something
// else, 2 bad usage.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "kartenlabor.h"
#include "land/generator_dienste.h"
#include "platform/core/game_files.h"
#include "platform/core/game_random.h"
#include "platform/core/text_codes.h"
#include "state/level_datei.h"
#include "state/level_laden_speichern.h"

namespace {

constexpr uint32_t saat = 1;

struct Zeile {
    int nummer = 0;
    std::string text;
    bool befehl = false;
    std::vector<std::string> erwartet;
};

std::string ohne_rand_rechts(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

std::vector<Zeile> zerlegen(const std::string& text) {
    std::vector<Zeile> zeilen;
    std::istringstream ein(text);
    std::string t;
    for (int nummer = 1; std::getline(ein, t); ++nummer) {
        t = ohne_rand_rechts(t);
        const size_t a = t.find_first_not_of(" \t");
        if (a != std::string::npos && t[a] == '>') {
            std::string erwartet = t.substr(a + 1);
            if (!erwartet.empty() && erwartet.front() == ' ') erwartet.erase(0, 1);
            // An expected line belongs to the command above it.
            auto befehl = std::find_if(zeilen.rbegin(), zeilen.rend(), [](const Zeile& z) { return z.befehl; });
            if (befehl == zeilen.rend()) throw Laborfehler("line " + std::to_string(nummer) + ": an expected line before any command");
            befehl->erwartet.push_back(erwartet);
            continue;
        }
        zeilen.push_back({nummer, t, a != std::string::npos && t[a] != '#', {}});
    }
    return zeilen;
}

void ausfuehren(Labor& labor, const std::string& zeile) {
    befehl_ausfuehren(labor, zeile);
    // Every effect the command asked to play, after its own output.
    for (const auto& [effekt, kanal] : labor.welt.klaenge_abholen())
        labor.drucken("klang " + std::to_string(effekt) + " kanal " + std::to_string(kanal));
}

std::string als_block(const std::vector<std::string>& zeilen) {
    std::string s;
    for (const std::string& z : zeilen) s += "> " + z + "\n";
    return s.empty() ? "(nothing)\n" : s;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path aus = ".";
    std::optional<std::filesystem::path> skript;
    bool neu_schreiben = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            aus = argv[++i];
        } else if (arg == "--rewrite") {
            neu_schreiben = true;
        } else if (!arg.starts_with("--") && !skript) {
            skript = arg;
        } else {
            std::fputs("usage: zarnovek-map [--out DIR] [--rewrite] SCRIPT\n", stderr);
            return 2;
        }
    }
    if (!skript) {
        std::fputs("usage: zarnovek-map [--out DIR] [--rewrite] SCRIPT\n", stderr);
        return 2;
    }
    std::string fehler;
    const auto text = platform::read_tool_input(*skript, fehler);
    if (!text) {
        std::fprintf(stderr, "zarnovek-map: %s: %s\n", skript->string().c_str(), fehler.c_str());
        return 2;
    }
    std::vector<Zeile> zeilen;
    try {
        zeilen = zerlegen(*text);
    } catch (const Laborfehler& e) {
        std::cerr << skript->string() << ": " << e.what() << "\n";
        return 1;
    }
    std::error_code fehlercode;
    std::filesystem::create_directories(aus, fehlercode);

    platform::zufall_start(saat);
    Labor labor{{}, std::filesystem::absolute(*skript).parent_path(), aus, {}};
    platform::install_game_files(std::make_unique<platform::GameFiles>(platform::FileRoots{labor.skriptordner, aus, std::nullopt, ZARNOVEK_DATA_DIR}));
    // Boxes are printed as the lines of their text; the first answer of each box is taken.
    const auto box_drucken = [&labor](std::string_view text) {
        std::istringstream zeilen(platform::text_codes::to_utf8(text));
        for (std::string z; std::getline(zeilen, z);) labor.drucken("box: " + ohne_rand_rechts(z));
    };
    Level_dienste dienste;
    dienste.meldung = [box_drucken](std::string_view text, platform::BoxButtons knoepfe) {
        box_drucken(text);
        return knoepfe == platform::BoxButtons::ok ? platform::BoxResult::ok : platform::BoxResult::cancel;
    };
    level_dienste_setzen(std::move(dienste));
    Generator_dienste generator;
    generator.meldung = box_drucken;
    generator_dienste_setzen(std::move(generator));

    int befehle = 0;
    int ergebnis = 0;
    for (const Zeile& z : zeilen) {
        if (!z.befehl) {
            if (neu_schreiben) std::cout << z.text << "\n";
            continue;
        }
        labor.ausgabe.clear();
        try {
            ausfuehren(labor, z.text);
        } catch (const std::exception& e) {
            std::cerr << skript->string() << ":" << z.nummer << ": " << e.what() << "\n";
            ergebnis = 1;
            break;
        }
        ++befehle;
        std::vector<std::string> gedruckt;
        for (const std::string& g : labor.ausgabe) gedruckt.push_back(ohne_rand_rechts(g));
        if (neu_schreiben) {
            std::cout << z.text << "\n";
            for (const std::string& g : gedruckt) std::cout << (g.empty() ? ">" : "> " + g) << "\n";
        } else if (gedruckt != z.erwartet) {
            std::cerr << skript->string() << ":" << z.nummer << ": " << z.text << "\nexpected:\n"
                      << als_block(z.erwartet) << "printed:\n" << als_block(gedruckt);
            ergebnis = 1;
            break;
        }
    }
    level_dienste_setzen({});
    generator_dienste_setzen({});
    platform::install_game_files(nullptr);
    if (ergebnis == 0 && !neu_schreiben) std::printf("%d commands, every output as expected\n", befehle);
    return ergebnis;
}

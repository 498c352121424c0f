// The level builder: builds the career, mission and scenario levels of the data set from their
// descriptions (README.md in this folder), checks each, and writes them with their briefings and titles.
//
//   zarnovek-levelbau [--data DIR] [--out DIR] [--karrieren] [--beweis] [--stamp FILE] DESCRIPTION_OR_FOLDER...
//
// --data: the generated data set the worlds read (mountain libraries, city names); --out: where the
// kind folders go (default: the data set). --karrieren: every career among the descriptions must be
// whole. --beweis: every career level and mission must carry a proof, and each proof is played and
// how it won printed (month, best year's profit, the profit asked for); without it the proofs are only
// checked for form. --stamp: touched once all is written, with FILE.d beside it naming the files read
// (a make-style dependency list for the build). A folder stands for its *.txt files. Nothing is
// written unless every level passed.
// Exit codes: 0 written, 1 a description was refused (file, line and reason on stderr), 2 bad usage.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include <unistd.h>

#include "../map/kartenlabor.h"
#include "bauen.h"
#include "land/generator_dienste.h"
#include "platform/core/game_files.h"
#include "state/level_datei.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* aufruf =
    "usage: zarnovek-levelbau [--data DIR] [--out DIR] [--karrieren] [--beweis] [--stamp FILE] DESCRIPTION_OR_FOLDER...\n";

std::vector<fs::path> beschreibungen(const std::vector<fs::path>& angaben) {
    std::vector<fs::path> dateien;
    for (const fs::path& p : angaben) {
        if (!fs::is_directory(p)) {
            dateien.push_back(p);
            continue;
        }
        std::vector<fs::path> im_ordner;
        for (const auto& e : fs::directory_iterator(p))
            if (e.is_regular_file() && e.path().extension() == ".txt") im_ordner.push_back(e.path());
        std::sort(im_ordner.begin(), im_ordner.end());
        dateien.insert(dateien.end(), im_ordner.begin(), im_ordner.end());
    }
    return dateien;
}

bool schreiben(const fs::path& pfad, const std::string& inhalt) {
    std::error_code ec;
    fs::create_directories(pfad.parent_path(), ec);
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    return static_cast<bool>(aus.flush());
}

struct Fertig {
    Levelbeschreibung beschreibung;
    Gebautes_level level;
};

// The stamp and beside it, in make's form, the files the levels were built from: the descriptions,
// their briefings and maps.
bool stempeln(const fs::path& stempel, const std::vector<Fertig>& fertig) {
    std::string liste = stempel.string() + ":";
    const auto nennen = [&liste](const fs::path& p) {
        liste += " \\\n ";
        for (char c : p.lexically_normal().string()) liste += c == ' ' ? std::string("\\ ") : std::string(1, c);
    };
    for (const Fertig& f : fertig) {
        const Levelbeschreibung& b = f.beschreibung;
        nennen(b.datei);
        if (b.briefing) nennen(*b.briefing);
        if (b.karte) nennen(b.datei.parent_path() / *b.karte);
    }
    return schreiben(fs::path(stempel) += ".d", liste + "\n") && schreiben(stempel, {});
}

}  // namespace

int main(int argc, char** argv) {
    fs::path daten = ZARNOVEK_DATA_DIR;
    std::optional<fs::path> aus, stempel;
    bool karrieren = false, beweis = false;
    std::vector<fs::path> angaben;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--data" || arg == "--out") && i + 1 < argc) {
            (arg == "--data" ? daten : aus.emplace()) = argv[++i];
        } else if (arg == "--stamp" && i + 1 < argc) {
            stempel = argv[++i];
        } else if (arg == "--karrieren" || arg == "--beweis") {
            (arg == "--beweis" ? beweis : karrieren) = true;
        } else if (!arg.starts_with("--")) {
            angaben.emplace_back(arg);
        } else {
            std::fputs(aufruf, stderr);
            return 2;
        }
    }
    if (angaben.empty()) {
        std::fputs(aufruf, stderr);
        return 2;
    }
    const fs::path ziel = aus.value_or(daten);

    // The proofs' New Year autosaves go to a scratch folder, never into the data set.
    const fs::path kladde = fs::temp_directory_path() / ("zarnovek-levelbau-" + std::to_string(::getpid()));
    std::error_code angelegt;
    fs::create_directories(kladde, angelegt);
    platform::install_game_files(std::make_unique<platform::GameFiles>(platform::FileRoots{daten, kladde, std::nullopt, daten}));
    // A box while building or reading back is a fault of the level.
    Level_dienste dienste;
    dienste.meldung = [](std::string_view text, platform::BoxButtons) -> platform::BoxResult {
        throw Baufehler(0, "the game shows a box: " + std::string(text));
    };
    level_dienste_setzen(std::move(dienste));
    Generator_dienste generator;
    generator.meldung = [](std::string_view text) { throw Baufehler(0, "the generator reports: " + std::string(text)); };
    generator_dienste_setzen(std::move(generator));

    std::vector<Fertig> fertig;
    int ergebnis = 0;
    for (const fs::path& datei : beschreibungen(angaben)) {
        try {
            Levelbeschreibung b = beschreibung_lesen(datei_lesen(datei), datei);
            Labor labor{{}, datei.parent_path(), ziel, {}};
            Gebautes_level level = level_bauen(b, labor, beweis);
            if (level.beweis) std::printf("%s: %s\n", b.name().c_str(), level.beweis->text().c_str());
            fertig.push_back({std::move(b), std::move(level)});
        } catch (const Baufehler& e) {
            std::cerr << fehlertext(datei, e) << "\n";
            ergebnis = 1;
        } catch (const std::exception& e) {
            std::cerr << datei.string() << ": " << e.what() << "\n";
            ergebnis = 1;
        }
    }
    if (ergebnis == 0 && karrieren) {
        std::vector<Levelbeschreibung> alle;
        for (const Fertig& f : fertig) alle.push_back(f.beschreibung);
        try {
            karrieren_pruefen(alle);
        } catch (const Baufehler& e) {
            std::cerr << e.what() << "\n";
            ergebnis = 1;
        }
    }
    level_dienste_setzen({});
    generator_dienste_setzen({});
    platform::install_game_files(nullptr);
    std::error_code weg;
    fs::remove_all(kladde, weg);
    if (ergebnis != 0) return ergebnis;

    for (const Fertig& f : fertig) {
        const fs::path basis = ziel / f.beschreibung.ordner() / f.beschreibung.name();
        const std::string level(f.level.level.begin(), f.level.level.end());
        bool gut = schreiben(fs::path(basis).replace_extension(".lvl"), level);
        if (!f.level.briefing.empty()) gut = gut && schreiben(fs::path(basis).replace_extension(".txt"), f.level.briefing);
        if (!f.level.titel.empty()) gut = gut && schreiben(fs::path(basis).replace_extension(".dir"), f.level.titel);
        if (!gut) {
            std::cerr << "cannot write " << basis.string() << "\n";
            return 1;
        }
    }
    if (stempel && !stempeln(*stempel, fertig)) {
        std::cerr << "cannot write " << stempel->string() << "\n";
        return 1;
    }
    std::printf("%zu %s written\n", fertig.size(), fertig.size() == 1 ? "level" : "levels");
    return 0;
}

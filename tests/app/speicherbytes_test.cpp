// The bytes the game writes, against those it wrote before the saves were made faster: the full level
// written, loaded and written again, and the first career level's autosave, written by the game in the
// middle of the level's proof (the harness plays it), loaded and written again. The hashes were taken
// from the same steps on the build of commit 91bd3c2, before the change.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "kartenwelt.h"
#include "land/wegenetz.h"
#include "platform/core/game_files.h"
#include "state/level_laden_speichern.h"
#include "support/befehl.h"
#include "support/testordner.h"
#include "support/volles_level.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

namespace fs = std::filesystem;

// FNV-1a over the file's bytes.
uint64_t fingerabdruck(const fs::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    uint64_t h = 14695981039346656037ull;
    for (std::istreambuf_iterator<char> it(ein), ende; it != ende; ++it) {
        h ^= static_cast<uint8_t>(*it);
        h *= 1099511628211ull;
    }
    return h;
}

void dateien_in(const fs::path& ordner) {
    platform::install_game_files(std::make_unique<platform::GameFiles>(
        platform::FileRoots{ZARNOVEK_DATA_DIR, ordner, std::nullopt, ZARNOVEK_DATA_DIR}));
}

constexpr const char* erstes = "C:\\ZARNOVEK\\save\\erstes.lvl";
constexpr const char* wieder = "C:\\ZARNOVEK\\save\\wieder.lvl";

TEST(Speicherbytes, TheFullLevelIsWrittenAsBeforeAndAgainSoAfterItsLoad) {
    testhilfe::Testordner ordner{"speicherbytes"};
    dateien_in(ordner.pfad());
    volles_level::spiel();
    ASSERT_EQ(level_speichern(erstes), Speicherergebnis::gespeichert);
    ASSERT_EQ(level_laden(erstes, Ladeart::spielstand), Ladeergebnis::geladen);
    ASSERT_EQ(level_speichern(wieder), Speicherergebnis::gespeichert);
    EXPECT_EQ(fingerabdruck(ordner.pfad() / "save" / "erstes.lvl"), 0x4cdc897a7952a002ull);
    EXPECT_EQ(fingerabdruck(ordner.pfad() / "save" / "wieder.lvl"), 0xcaedc44fc77db3b8ull);

    fahrzeug_liste.alle_loeschen();
    wegenetz = nullptr;
    spieldaten = nullptr;
    platform::install_game_files(nullptr);
}

TEST(Speicherbytes, ACareerLevelsAutosaveDuringItsProofIsWrittenAsBeforeAndAgainSoAfterItsLoad) {
    testhilfe::Testordner ordner{"speicherbytes"};
    const fs::path skript = ordner.pfad() / "beweis.zs";
    std::ofstream(skript) << "screen 640x480\nwait 100\n"
                             // "Neue Karriere", "Leicht", the name pop-up, the briefing
                             "click 560 264\nwait 50\nclick 182 211\nwait 50\nkey Enter\nwait 20\nkey Enter\nwait 2\n"
                             "loesung "
                          << ZARNOVEK_CONTENT_LEVELS << "\nclose\nwait 10\nexpect-exit 0\n";
    const testhilfe::Befehlsergebnis lauf = testhilfe::befehl_ausfuehren(
        std::string(ZARNOVEK_SCRIPT_EXE) + " --data " + ZARNOVEK_DATA_DIR + " --user " + (ordner.pfad() / "user").string() +
        " --out " + (ordner.pfad() / "out").string() + " " + skript.string());
    ASSERT_EQ(lauf.exit_code, 0) << lauf.output;
    EXPECT_EQ(fingerabdruck(ordner.pfad() / "user" / "save" / "autosave.lvl"), 0x3cfe61ff210aba87ull);

    dateien_in(ordner.pfad() / "user");
    {
        Kartenwelt welt;
        ASSERT_EQ(level_laden("C:\\ZARNOVEK\\save\\autosave.lvl", Ladeart::spielstand), Ladeergebnis::geladen);
        ASSERT_EQ(level_speichern(wieder), Speicherergebnis::gespeichert);
    }
    EXPECT_EQ(fingerabdruck(ordner.pfad() / "user" / "save" / "wieder.lvl"), 0x1b2e53c086073885ull);
    platform::install_game_files(nullptr);
}

}  // namespace

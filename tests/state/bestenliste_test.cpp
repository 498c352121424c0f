/*
 * Checks the high-score table's file form, its ranking and its saving. beispiel fills a table and
 * als_datei turns it into bytes; bestenliste_lesen reads bytes over an existing table, so a short
 * file changes only what it covers. The fixture maps the game's save path into a temporary folder,
 * so bestenliste_speichern and bestenliste_laden go through platform::game_files(), with a draft
 * named after the list plus ".neu".
 */
#include "state/bestenliste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/game_files.h"
#include "state/binary_stream.h"
#include "state/test_spieldaten.h"
#include "support/testordner.h"

namespace {

namespace fs = std::filesystem;

// Scores fall by 100 per place from 1000, so with ten places the last holds 100; the reset first
// gives every field its default.
Bestenliste beispiel() {
    Bestenliste liste;
    bestenliste_zuruecksetzen(liste);
    for (int i = 0; i < bestenliste_plaetze; ++i) {
        liste[static_cast<size_t>(i)].name_setzen("Firma " + std::to_string(i));
        liste[static_cast<size_t>(i)].punkte = 1000 - 100 * i;
    }
    return liste;
}

// A failed write is flagged here, but its bytes are still returned, so the caller's size check
// fails as well.
std::vector<uint8_t> als_datei(const Bestenliste& liste) {
    MemoryFile datei;
    EXPECT_TRUE(bestenliste_schreiben(liste, datei));
    return datei.bytes();
}

}  // namespace

// Each entry takes 40 bytes: the name from its start and the score from byte 36, little-endian, so
// 1000 = 0x03E8 writes 0xE8 then 0x03. An unterminated name is cut to 35 characters with a zero at
// byte 35, and bytes after a terminator are written as zeros.
TEST(Bestenliste, WritesFourHundredDeterministicBytesAndReadsThemBack) {
    Bestenliste liste = beispiel();
    liste[3].name.fill('x');            // a name without terminator in memory
    liste[4].name[20] = 'q';            // leftovers behind the terminator
    const std::vector<uint8_t> bytes = als_datei(liste);
    ASSERT_EQ(bytes.size(), bestenliste_dateigroesse);
    EXPECT_EQ(bytes[0], 'F');
    EXPECT_EQ(bytes[36], 1000 & 0xFF);
    EXPECT_EQ(bytes[37], 1000 >> 8);
    EXPECT_EQ(bytes[3 * 40 + 35], 0);   // cut and terminated
    EXPECT_EQ(bytes[4 * 40 + 20], 0);   // zeros after the terminator

    Bestenliste gelesen;
    bestenliste_zuruecksetzen(gelesen);
    MemoryFile datei(bytes);
    bestenliste_lesen(gelesen, datei);
    EXPECT_EQ(gelesen[0].name_text(), "Firma 0");
    EXPECT_EQ(gelesen[9].punkte, 100);
    EXPECT_EQ(gelesen[3].name_text(), std::string(35, 'x'));
}

// An empty file resets every entry, even one changed just before; a short file overwrites only the
// bytes it holds.
TEST(Bestenliste, ShortFilesFillFromTheStartAndAnEmptyOneResets) {
    const std::vector<uint8_t> voll = als_datei(beispiel());

    Bestenliste liste = beispiel();
    liste[0].punkte = 5;
    MemoryFile leer;
    bestenliste_lesen(liste, leer);
    for (const Bestenliste_eintrag& e : liste) {
        EXPECT_EQ(e.name_text(), "Kein Eintrag");
        EXPECT_EQ(e.punkte, 0);
    }

    // 60 bytes: entry 0 whole, entry 1 only the first 20 bytes of its name.
    Bestenliste alt;
    // Scores 33 and 44 lie beyond the 60 bytes, so they must come through the read unchanged.
    bestenliste_zuruecksetzen(alt);
    alt[1].punkte = 33;
    alt[2].punkte = 44;
    std::vector<uint8_t> sechzig(voll.begin(), voll.begin() + 60);
    std::fill(sechzig.begin() + 40, sechzig.end(), 'Z');  // no terminator before the cut
    MemoryFile kurz(sechzig);
    bestenliste_lesen(alt, kurz);
    EXPECT_EQ(alt[0].name_text(), "Firma 0");
    EXPECT_EQ(alt[0].punkte, 1000);
    EXPECT_EQ(alt[1].name_text(), std::string(20, 'Z'));
    EXPECT_EQ(alt[1].punkte, 33);
    EXPECT_EQ(alt[2].name_text(), "Kein Eintrag");
    EXPECT_EQ(alt[2].punkte, 44);
}

// The new score takes the index of the first score not higher than it, later entries move down and
// the last drops: 900 ties place 1, goes in at 1, and 200 moves from place 8 to 9. A score lower
// than every place gives -1; one equal to the last takes place 9.
TEST(Bestenliste, AScoreGoesAboveTheFirstThatIsNotHigher) {
    Bestenliste liste = beispiel();  // 1000, 900, ..., 100
    EXPECT_EQ(bestenliste_eintragen(liste, "Neu", 900), 1);
    EXPECT_EQ(liste[1].name_text(), "Neu");
    EXPECT_EQ(liste[2].name_text(), "Firma 1");
    EXPECT_EQ(liste[9].punkte, 200);  // the old tenth dropped
    EXPECT_EQ(bestenliste_eintragen(liste, "Klein", 199), -1);
    EXPECT_EQ(bestenliste_eintragen(liste, "Gleich", 200), 9);
}

// Both roots lie in a fresh folder, and installation 0's save path is a drive-letter path that the
// link test shows landing in user/save.
class Bestenliste_datei : public MitSpieldaten {
protected:
    void SetUp() override {
        MitSpieldaten::SetUp();
        fs::create_directories(basis_ / "install");
        platform::install_game_files(
            std::make_unique<platform::GameFiles>(platform::FileRoots{basis_ / "install", basis_ / "user", {}}));
        daten().installation = 0;
        daten().pfade[8][0] = "C:\\ZARNOVEK\\save";
    }
    // Declared before basis_, which is initialised from it; members initialise in declaration
    // order.
    testhilfe::Testordner ordner_{"best"};
    fs::path basis_ = ordner_.pfad();
};

TEST_F(Bestenliste_datei, FirstStartShowsDefaultsAndExitWritesTheFile) {
    daten().bestenliste_laden();  // no file: the constructor's table stays
    EXPECT_EQ(daten().bestenliste[0].name_text(), "Kein Eintrag");

    daten().bestenliste[0].name_setzen("Spieler 1");
    daten().bestenliste[0].punkte = 77;
    ASSERT_TRUE(daten().bestenliste_speichern());
    const auto host = platform::game_files().host_path_for_read(daten().bestenliste_pfad());
    ASSERT_TRUE(host.has_value());
    EXPECT_EQ(fs::file_size(*host), bestenliste_dateigroesse);

    bestenliste_zuruecksetzen(daten().bestenliste);
    daten().bestenliste_laden();
    EXPECT_EQ(daten().bestenliste[0].name_text(), "Spieler 1");
    EXPECT_EQ(daten().bestenliste[0].punkte, 77);
}

// A link planted at the name of the list's temporary is removed, never written through.
TEST_F(Bestenliste_datei, ALinkAtTheTemporarysNameIsNeverWrittenThrough) {
    std::ofstream(basis_ / "opfer", std::ios::binary) << "victim";
    fs::create_directories(basis_ / "user" / "save");
    // A link to an outside file sits at the draft's name; the save must still succeed, leave the
    // target's text alone and remove the link.
    fs::create_symlink(basis_ / "opfer", basis_ / "user" / "save" / "best.sav.neu");
    daten().bestenliste[0].punkte = 77;
    ASSERT_TRUE(daten().bestenliste_speichern());
    std::ifstream opfer(basis_ / "opfer", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(opfer), std::istreambuf_iterator<char>()), "victim");
    EXPECT_EQ(fs::file_size(basis_ / "user" / "save" / "best.sav"), bestenliste_dateigroesse);
    EXPECT_FALSE(fs::exists(fs::symlink_status(basis_ / "user" / "save" / "best.sav.neu")));
}

// A directory with the draft's name blocks the draft, so the save reports failure and the file
// keeps the score 11.
TEST_F(Bestenliste_datei, AFailedWriteKeepsTheOldFileAndSaysSo) {
    daten().bestenliste[0].punkte = 11;
    ASSERT_TRUE(daten().bestenliste_speichern());
    const auto host = platform::game_files().host_path_for_read(daten().bestenliste_pfad());
    ASSERT_TRUE(host.has_value());
    fs::create_directory(host->string() + ".neu");  // the draft cannot be created

    daten().bestenliste[0].punkte = 5;
    EXPECT_FALSE(daten().bestenliste_speichern());
    ASSERT_EQ(fs::file_size(*host), bestenliste_dateigroesse);
    daten().bestenliste_laden();
    EXPECT_EQ(daten().bestenliste[0].punkte, 11);

    // Written whole, but the close fails (where a network file system reports a lost write).
    fs::remove(host->string() + ".neu");
    // The seam answers true for the close step only, which fails that step; it is cleared before
    // loading so the load reads the real file.
    platform::game_files().set_fault_seam(
        [](platform::FileStep schritt, std::string_view) { return schritt == platform::FileStep::close; });
    daten().bestenliste[0].punkte = 6;
    EXPECT_FALSE(daten().bestenliste_speichern());
    platform::game_files().set_fault_seam({});
    EXPECT_FALSE(fs::exists(host->string() + ".neu"));
    daten().bestenliste_laden();
    EXPECT_EQ(daten().bestenliste[0].punkte, 11);
}

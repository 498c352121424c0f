/*
 * Checks how optionen_lesen and optionen_schreiben carry the game's options between a settings
 * file and a Spieldaten, inside a temporary folder installed as the game's file roots. Each case
 * places a settings file in the install or user folder and reads it. It then writes the options
 * back and inspects the bytes left in the user folder, often together with the standard-error
 * lines both calls print. A case reads before it writes, because the read's returned refusal text
 * is handed to the write and decides what it still reports about an unreadable file, a link, a
 * folder or a device in the file's place. The last case checks the directory table filled from a
 * drive letter and a program directory.
 */
#include "app/optionen_ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/verzeichnistabelle.h"
#include "platform/core/game_files.h"
#include "platform/core/ini_file.h"
#include "state/spieldaten.h"
#include "support/testordner.h"

namespace {

namespace fs = std::filesystem;

// Each case gets its own folder with install and user subfolders, and a GameFiles over them that
// pfad() resolves through.
class Optionen_ini : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the install folder is made here; the first case writes to the user folder without
        // creating it, so the write has to create it itself.
        fs::create_directories(basis_ / "install");
        platform::install_game_files(
            std::make_unique<platform::GameFiles>(platform::FileRoots{basis_ / "install", basis_ / "user", std::nullopt}));
    }
    // Removes the installed GameFiles so no later case resolves paths into this case's deleted
    // folder.
    void TearDown() override { platform::install_game_files(nullptr); }

    // Writes into the install folder, whose copy is the one read while the user folder has none
    // and is never the one written; binary mode keeps CR LF and zero bytes exactly as given.
    void ini_ablegen(const std::string& inhalt) const {
        std::ofstream(basis_ / "install" / "zarnovek.ini", std::ios::binary) << inhalt;
    }
    // Returns the user folder's copy, where every write goes; a missing file gives an empty
    // string.
    std::string ini_lesen() const {
        std::ifstream datei(basis_ / "user" / "zarnovek.ini", std::ios::binary);
        std::stringstream inhalt;
        inhalt << datei.rdbuf();
        return inhalt.str();
    }
    // The name both calls take, built by ini_pfad from the program directory; the GameFiles from
    // SetUp then picks the user or install copy behind it.
    static std::string pfad() { return ini_pfad(platform::GameFiles::program_directory()); }

    // ordner_ must stay declared before basis_, because basis_ is initialised from it.
    testhilfe::Testordner ordner_{"ini"};
    fs::path basis_ = ordner_.pfad();
    // Reused across the iterations of a case; a read sets every option, since keys missing from
    // the file take their default.
    Spieldaten spiel;
};

TEST_F(Optionen_ini, OnlyAudioOffLeavesEveryOtherOptionOnAndWritesAllNineBack) {
    ini_ablegen("[OPTIONEN]\r\nAudio=0\r\n");
    // Non-default values set before the read, so the read has to overwrite them with the defaults
    // the file does not give.
    spiel.opt_umgebung = 0;
    spiel.opt_scrollspeed = 4;
    optionen_lesen(spiel, pfad());
    EXPECT_EQ(spiel.opt_audio, 0);
    for (int32_t wert : {spiel.opt_fahrzeug, spiel.opt_umgebung, spiel.opt_stadtverkehr, spiel.opt_animationen,
                         spiel.opt_jahreszeiten, spiel.opt_autosave, spiel.opt_sound})
        EXPECT_EQ(wert, 1);
    EXPECT_EQ(spiel.opt_scrollspeed, 1);
    EXPECT_EQ(spiel.installation, 0);

    // Set after the read, so the written Scrollspeed=4 proves the write takes its values from
    // Spieldaten, not from the file.
    spiel.opt_scrollspeed = 4;
    ASSERT_TRUE(optionen_schreiben(spiel, pfad()));
    // All nine keys in a fixed order with CR LF ends, though the file held only Audio.
    EXPECT_EQ(ini_lesen(),
              "[OPTIONEN]\r\nAudio=0\r\nFahrzeug=1\r\nUmgebung=1\r\nStadtverkehr=1\r\nAnimationen=1\r\n"
              "Jahreszeiten=1\r\nAutosave=1\r\nScrollspeed=4\r\nSound=1\r\n");
}

// Only the variants 0, 1 and 2 are kept; 3, -1 and text all become 0, the first column of the
// directory table checked at the end.
TEST_F(Optionen_ini, TheInstallationVariantOutsideItsThreeColumnsCountsAsTheFirst) {
    const std::pair<const char*, int> faelle[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 0}, {"-1", 0}, {"x", 0}};
    for (const auto& [text, variante] : faelle) {
        // LF-only line ends, so the reader accepts them as well as CR LF.
        ini_ablegen(std::string("[INSTALL]\nInstallation=") + text + "\n");
        optionen_lesen(spiel, pfad());
        EXPECT_EQ(spiel.installation, variante) << text;
    }
}

// The [ANZEIGE] section and the [INSTALL] key pass through the write unchanged, while the variant
// held in Spieldaten is never written among the options.
TEST_F(Optionen_ini, WritingKeepsOtherSectionsAndNeverWritesTheInstallation) {
    ini_ablegen("[ANZEIGE]\nFenster=1\n[INSTALL]\nInstallation=2\n");
    optionen_lesen(spiel, pfad());
    spiel.opt_fahrzeug = 0;
    ASSERT_TRUE(optionen_schreiben(spiel, pfad()));
    const std::string inhalt = ini_lesen();
    EXPECT_NE(inhalt.find("Fenster=1"), std::string::npos);
    EXPECT_NE(inhalt.find("Installation=2"), std::string::npos);
    EXPECT_NE(inhalt.find("Fahrzeug=0"), std::string::npos);
    // Searches only from [OPTIONEN] on: Installation=2 stays under [INSTALL] and must not be
    // repeated in the options section.
    EXPECT_EQ(inhalt.find("Installation", inhalt.find("[OPTIONEN]")), std::string::npos);
}

// Each switch keeps only 0 or 1; any other number, and text without a digit after an optional
// sign, gives the default 1. Blanks around the number and a comment after it are accepted, and a
// value past 32 bits gives the default rather than wrapping round.
TEST_F(Optionen_ini, ValuesThePopUpCannotShowCountAsTheDefaultsAndAreWrittenBackSo) {
    struct Fall {
        const char* zeile;
        // A member pointer, so one table covers every option field of Spieldaten.
        int32_t Spieldaten::*feld;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        {"Autosave=7", &Spieldaten::opt_autosave, 1},
        {"Autosave=0", &Spieldaten::opt_autosave, 0},
        {"Audio=-1", &Spieldaten::opt_audio, 1},
        {"Fahrzeug=2", &Spieldaten::opt_fahrzeug, 1},
        {"Umgebung=0", &Spieldaten::opt_umgebung, 0},
        {"Stadtverkehr=99", &Spieldaten::opt_stadtverkehr, 1},
        {"Animationen=5", &Spieldaten::opt_animationen, 1},
        {"Jahreszeiten=-0", &Spieldaten::opt_jahreszeiten, 0},
        {"Sound=3", &Spieldaten::opt_sound, 1},
        // Not a number, or no digit after the sign: the default, not 0.
        {"Umgebung=abc", &Spieldaten::opt_umgebung, 1},
        {"Audio=", &Spieldaten::opt_audio, 1},
        {"Fahrzeug=-", &Spieldaten::opt_fahrzeug, 1},
        {"Sound=+ 0", &Spieldaten::opt_sound, 1},
        {"Autosave=  +0  ", &Spieldaten::opt_autosave, 0},
        {"Stadtverkehr=0 ; aus", &Spieldaten::opt_stadtverkehr, 0},
        {"Animationen=4294967296", &Spieldaten::opt_animationen, 1},
        {"Jahreszeiten=-4294967296", &Spieldaten::opt_jahreszeiten, 1},
    };
    // Each row replaces the whole file with a single key, so the other options return to their
    // defaults between rows.
    for (const Fall& f : faelle) {
        ini_ablegen(std::string("[OPTIONEN]\r\n") + f.zeile + "\r\n");
        optionen_lesen(spiel, pfad());
        EXPECT_EQ(spiel.*f.feld, f.erwartet) << f.zeile;
    }
    // Scroll speed keeps only 1, 2 and 4; 3, -7, 260, 0 and text before the digits give 1, while
    // text after the number is ignored, so 4x reads as 4.
    const std::pair<const char*, int> tempi[] = {{"1", 1},   {"2", 2}, {"4", 4},  {"3", 1}, {"-7", 1},
                                                 {"260", 1}, {"0", 1}, {"x4", 1}, {"4x", 4}};
    for (const auto& [text, tempo] : tempi) {
        ini_ablegen(std::string("[OPTIONEN]\r\nScrollspeed=") + text + "\r\n");
        optionen_lesen(spiel, pfad());
        EXPECT_EQ(spiel.opt_scrollspeed, tempo) << text;
    }
    // Three bad values at once, to show the write puts out the normalised values, not the file's
    // text.
    ini_ablegen("[OPTIONEN]\r\nAutosave=7\r\nUmgebung=abc\r\nScrollspeed=-7\r\n");
    optionen_lesen(spiel, pfad());
    ASSERT_TRUE(optionen_schreiben(spiel, pfad()));
    EXPECT_NE(ini_lesen().find("Autosave=1\r\nUmgebung=1\r\nScrollspeed=1\r\n"), std::string::npos) << ini_lesen();
}

// A 20 MB line or binary bytes: every default, a line that says the file could not be read, and at the
// end a good file in its place.
TEST_F(Optionen_ini, AFileThatCannotBeReadIsNamedAndReplacedByAGoodOne) {
    // A valid [OPTIONEN] start followed by binary bytes; the start alone must not be taken.
    const std::string binaer = "[OPTIONEN]\r\nAudio=0\r\n" + std::string("\0\x01\xff", 3);
    // The second file continues the Audio line with 20 << 20 = 20,971,520 zeros, far past the read
    // limit; read in part it would give Audio 0.
    for (const std::string& inhalt : {binaer, "[OPTIONEN]\r\nAudio=0" + std::string(20u << 20, '0')}) {
        ini_ablegen(inhalt);
        ::testing::internal::CaptureStderr();
        optionen_lesen(spiel, pfad());
        const std::string meldung = ::testing::internal::GetCapturedStderr();
        // Audio stays 1: a file that cannot be read gives every default, never part of its values.
        EXPECT_EQ(spiel.opt_audio, 1);
        // The message names the install file that could not be read and the user path the options
        // will go to, and says the install file stays as it is.
        EXPECT_EQ(meldung, "zarnovek: Die Datei " + (basis_ / "install" / "zarnovek.ini").string() +
                               " konnte nicht gelesen werden; beim Beenden werden die Optionen in " +
                               (basis_ / "user" / "zarnovek.ini").string() +
                               " geschrieben, sie selbst bleibt, wie sie ist.\n");
        // The replacement is a complete file of defaults; nothing of the unreadable install file
        // is carried over.
        ASSERT_TRUE(optionen_schreiben(spiel, pfad()));
        EXPECT_EQ(ini_lesen(),
                  "[OPTIONEN]\r\nAudio=1\r\nFahrzeug=1\r\nUmgebung=1\r\nStadtverkehr=1\r\nAnimationen=1\r\n"
                  "Jahreszeiten=1\r\nAutosave=1\r\nScrollspeed=1\r\nSound=1\r\n");
        // Removed so the next iteration reads the install file again rather than this write's
        // result.
        fs::remove(basis_ / "user" / "zarnovek.ini");
    }
}

// Settings of exactly `groesse` bytes: the player's keys at the start and the end, LF comment lines
// between, so that the game's CR LF lines would make the file longer.
std::string ini_der_groesse(size_t groesse) {
    // kopf gives Audio, Scrollspeed and the variant non-default values, so a real read can be told
    // from a fallback; fuss is a section the game does not own.
    const std::string kopf = "[INSTALL]\nInstallation=2\n[OPTIONEN]\nAudio=0\nScrollspeed=4\n";
    const std::string fuss = "[EIGENES]\nSchluessel=7\n";
    std::string mitte;
    // Each filler line is 100 bytes: "; ", 97 dashes and LF.
    const std::string zeile = "; " + std::string(97, '-') + "\n";
    while (kopf.size() + mitte.size() + fuss.size() + 2 * zeile.size() <= groesse) mitte += zeile;
    // The loop above stops while 100 to 199 bytes are still free (r), so this last comment of ';',
    // r - 2 x's and LF is exactly r bytes and the total is groesse; keeping room for two lines
    // keeps r - 2 from going negative.
    mitte += ";" + std::string(groesse - kopf.size() - mitte.size() - fuss.size() - 2, 'x') + "\n";
    return kopf + mitte + fuss;
}

// Around the read limit: a file the game could read keeps its options and the player's keys through the
// write; one it could not is replaced. Either way what it writes reads back, and writing it again
// changes nothing.
TEST_F(Optionen_ini, WhatTheGameWritesItCanAlwaysReadAgain) {
    // The largest file size, in bytes, the reader accepts for a settings file.
    const auto grenze = static_cast<size_t>(platform::read_limit(platform::FileKind::ini));
    // One under, at and one over the limit; the limit itself is still readable, since lesbar is
    // groesse <= grenze.
    for (const size_t groesse : {grenze - 1, grenze, grenze + 1}) {
        SCOPED_TRACE(groesse);
        // Cleared so each size reads the install file, not the previous iteration's output.
        fs::remove(basis_ / "user" / "zarnovek.ini");
        ini_ablegen(ini_der_groesse(groesse));
        // The size cases only mean something if the helper produced exactly the intended size.
        ASSERT_EQ(fs::file_size(basis_ / "install" / "zarnovek.ini"), groesse);
        const bool lesbar = groesse <= grenze;
        ::testing::internal::CaptureStderr();
        optionen_lesen(spiel, pfad());
        // A readable file prints nothing; an unreadable one prints its message.
        EXPECT_EQ(::testing::internal::GetCapturedStderr().empty(), lesbar);
        EXPECT_EQ(spiel.opt_audio, lesbar ? 0 : 1);
        EXPECT_EQ(spiel.opt_scrollspeed, lesbar ? 4 : 1);
        // A change only this write can carry, so the readback proves the new file came from it.
        spiel.opt_fahrzeug = 0;
        ASSERT_TRUE(optionen_schreiben(spiel, pfad()));
        const std::string geschrieben = ini_lesen();
        // Even at the limit, where the game's CR LF lines would make the file longer, the written
        // file stays within what the reader accepts.
        EXPECT_LE(geschrieben.size(), grenze);

        // A fresh Spieldaten, so nothing from the first read can hide a bad readback.
        auto wieder = std::make_unique<Spieldaten>();
        ::testing::internal::CaptureStderr();
        optionen_lesen(*wieder, pfad());
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(wieder->opt_audio, spiel.opt_audio);
        EXPECT_EQ(wieder->opt_fahrzeug, 0);
        EXPECT_EQ(wieder->opt_scrollspeed, spiel.opt_scrollspeed);
        // The variant comes back as 2 only through the kept [INSTALL] section of a readable file;
        // a replaced file gives variant 0.
        EXPECT_EQ(wieder->installation, lesbar ? 2 : 0);
        // Reads the player's own key straight from the written text, 0 when the section was not
        // kept.
        EXPECT_EQ(platform::ini::parse_int(geschrieben, "EIGENES", "Schluessel", 0), lesbar ? 7 : 0);
        ASSERT_TRUE(optionen_schreiben(*wieder, pfad()));
        // Writing what was just read gives the same bytes, so a second write changes nothing.
        EXPECT_EQ(ini_lesen(), geschrieben);
    }
}

// A player's settings of exactly `groesse` bytes: `kopf`'s lines, then a section of the player's own keys
// and a comment up to the size. The lines end in `enden` by turns; the last one has no end when `offen`.
std::string spielerdatei(size_t groesse, std::string_view kopf, std::vector<std::string_view> enden, bool offen) {
    // n counts the lines written so far and picks each line's end from enden in turn.
    std::string text;
    size_t n = 0;
    const auto zeile = [&](std::string_view inhalt) {
        text += inhalt;
        text += enden[n++ % enden.size()];
    };
    // Splits kopf at LF and drops its own ends, so every line takes the rotating end; a last line
    // without LF is still taken, because a missing LF gives npos, capped at kopf.size().
    for (size_t anfang = 0; anfang < kopf.size();) {
        const size_t ende = std::min(kopf.find('\n', anfang), kopf.size());
        zeile(kopf.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    zeile("[EIGENES]");
    // Adds key lines while more than 128 bytes are free; no key line comes near that, so the
    // closing comment always has room.
    for (int i = 0; text.size() + 128 < groesse; ++i)
        zeile("Schluessel_des_Spielers_" + std::to_string(i) + " = " + std::to_string(i % 7) + ", ein Wert mit Text");
    // The closing line continues the rotation of ends, or has none when offen, so the file then
    // ends without a line end.
    const std::string_view letztes_ende = offen ? std::string_view() : enden[n % enden.size()];
    // Sized so the file is exactly groesse: one ';', dashes, then the end.
    text += ";" + std::string(groesse - text.size() - 1 - letztes_ende.size(), '-');
    text += letztes_ende;
    return text;
}

// Its lines with their ends.
std::vector<std::string> zeilen_mit_ende(const std::string& text) {
    // Splits the text into lines that each keep their own LF or CR LF, so a match also checks the
    // end.
    std::vector<std::string> zeilen;
    for (size_t anfang = 0; anfang < text.size();) {
        // A line runs through its LF; a last line without one runs to the text's end, since npos
        // is capped at size - 1 before adding 1.
        const size_t ende = std::min(text.find('\n', anfang), text.size() - 1) + 1;
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende;
    }
    return zeilen;
}

// The settings a player may have: the game keeps every line of them, each with the line end it had, or
// where it cannot (a file it could not read, or one its own lines no longer fit beside) keeps the whole
// file beside the new one. What it writes it reads back, and a second write changes nothing.
TEST_F(Optionen_ini, NoLineOfThePlayersSettingsIsLost) {
    const size_t grenze = static_cast<size_t>(platform::read_limit(platform::FileKind::ini));
    // Every option, with Audio 0, Jahreszeiten 0 and Scrollspeed 4 differing from the defaults; no
    // LF after the last line, so spielerdatei gives it the rotating end.
    const std::string alle_optionen =
        "[INSTALL]\nInstallation=2\n[OPTIONEN]\nAudio=0\nFahrzeug=1\nUmgebung=1\nStadtverkehr=1\n"
        "Animationen=1\nJahreszeiten=0\nAutosave=1\nScrollspeed=4\nSound=1";
    // No [OPTIONEN] section, so the write must add the whole section; near the limit it no longer
    // fits beside these lines.
    const std::string ohne_optionen = "; Einstellungen\n[INSTALL]\nInstallation=2";
    // zeilen_bleiben: every line stays in place; datei_daneben: the old file is kept whole as
    // zarnovek.ini.alt beside a new one.
    enum Ausgang { zeilen_bleiben, datei_daneben };
    const struct Fall {
        const char* name;
        std::string inhalt;
        Ausgang ausgang;
    } faelle[] = {
        {"LF, one byte under the limit", spielerdatei(grenze - 1, alle_optionen, {"\n"}, false), zeilen_bleiben},
        {"LF, at the limit", spielerdatei(grenze, alle_optionen, {"\n"}, false), zeilen_bleiben},
        {"CR LF near the limit", spielerdatei(grenze - 3, alle_optionen, {"\r\n"}, false), zeilen_bleiben},
        {"mixed line ends, the last line without one", spielerdatei(5000, alle_optionen, {"\n", "\r\n", "\n"}, true),
         zeilen_bleiben},
        {"a small file without the options", spielerdatei(2000, ohne_optionen, {"\n"}, true), zeilen_bleiben},
        {"LF near the limit without the options", spielerdatei(grenze - 40, ohne_optionen, {"\n"}, false),
         datei_daneben},
        {"one byte over the limit", spielerdatei(grenze + 1, alle_optionen, {"\n"}, false), datei_daneben},
        {"a zero byte", spielerdatei(3000, alle_optionen, {"\r\n"}, false) + '\0', datei_daneben},
    };
    const fs::path ini = basis_ / "user" / "zarnovek.ini", kopie = basis_ / "user" / "zarnovek.ini.alt";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Rebuilt each case, so a .alt left by an earlier case cannot push this one on to .alt2.
        fs::remove_all(basis_ / "user");
        fs::create_directories(basis_ / "user");
        // Placed straight in the user folder, so the user's own file is the one read and replaced.
        std::ofstream(ini, std::ios::binary) << f.inhalt;
        // Readable means at most the limit and no zero byte; the CR LF case at grenze - 3 is still
        // readable.
        const bool lesbar = f.inhalt.size() <= grenze && f.inhalt.find('\0') == std::string::npos;
        const auto gelesen = std::make_unique<Spieldaten>();
        ::testing::internal::CaptureStderr();
        optionen_lesen(*gelesen, pfad());
        EXPECT_EQ(::testing::internal::GetCapturedStderr().empty(), lesbar);
        // The file's values count only when it was readable and has the section; every other case
        // reads the defaults.
        const bool mit_optionen = lesbar && f.inhalt.find("[OPTIONEN]") != std::string::npos;
        EXPECT_EQ(gelesen->opt_audio, mit_optionen ? 0 : 1);
        EXPECT_EQ(gelesen->opt_scrollspeed, mit_optionen ? 4 : 1);
        gelesen->opt_fahrzeug = 0;
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(optionen_schreiben(*gelesen, pfad()));
        const std::string meldung = ::testing::internal::GetCapturedStderr();
        const std::string geschrieben = ini_lesen();
        // Whatever the case, the written file stays within the read limit.
        EXPECT_LE(geschrieben.size(), grenze);

        if (f.ausgang == zeilen_bleiben) {
            EXPECT_EQ(meldung, "");
            EXPECT_FALSE(fs::exists(kopie));
            // In order, each with its own end; only the options' values may differ.
            size_t ab = 0;
            // Searches each original line from where the previous match ended, so a line dropped,
            // moved or given another end fails.
            for (const std::string& zeile : zeilen_mit_ende(f.inhalt)) {
                // Skipped because Fahrzeug was set to 0 after the read, so its line differs on
                // purpose.
                if (zeile.starts_with("Fahrzeug=")) continue;
                const size_t da = geschrieben.find(zeile, ab);
                ASSERT_NE(da, std::string::npos) << zeile;
                ab = da + zeile.size();
            }
        } else {
            // One line naming the old path and the copy's path.
            EXPECT_EQ(meldung, "zarnovek: Die bisherige Datei " + ini.string() + " ist als " + kopie.string() +
                                   " aufbewahrt.\n");
            std::ifstream alt(kopie, std::ios::binary);
            // The copy equals the original byte for byte, zero byte included.
            EXPECT_TRUE(std::equal(f.inhalt.begin(), f.inhalt.end(), std::istreambuf_iterator<char>(alt),
                                   std::istreambuf_iterator<char>()));
        }

        auto wieder = std::make_unique<Spieldaten>();
        optionen_lesen(*wieder, pfad());
        EXPECT_EQ(wieder->opt_audio, gelesen->opt_audio);
        EXPECT_EQ(wieder->opt_fahrzeug, 0);
        EXPECT_EQ(wieder->opt_scrollspeed, gelesen->opt_scrollspeed);
        // The variant reads back as 2 wherever the first read succeeded, even where the old file
        // was set aside.
        EXPECT_EQ(wieder->installation, lesbar ? 2 : 0);
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(optionen_schreiben(*wieder, pfad()));
        // The second write prints nothing and, below, gives the same bytes.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(ini_lesen(), geschrieben);
        // No second copy: a rewrite must not set its own readable output aside again.
        EXPECT_FALSE(fs::exists(basis_ / "user" / "zarnovek.ini.alt2"));
    }
}

// A copy is never overwritten: the next unreadable file takes the next free name, and with every name
// taken the file stays as it is and the options are not written. A folder in the file's place is not
// touched either.
TEST_F(Optionen_ini, ACopyOfUnreadableSettingsNeverReplacesAnEarlierOne) {
    const fs::path user = basis_ / "user";
    fs::create_directories(user);
    // Each unreadable file carries its number and ends in a zero byte, so every copy can be
    // matched to its iteration.
    const auto unlesbar = [](int n) { return "[OPTIONEN]\r\nAudio=0\r\n; " + std::to_string(n) + '\0'; };
    const auto inhalt = [](const fs::path& datei) {
        std::ifstream ein(datei, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    };
    // With ZARNOVEK.INI.ALT present the first copy goes to .alt2, so a name taken in another
    // letter case counts as taken, and that file is left as it is.
    std::ofstream(user / "ZARNOVEK.INI.ALT") << "in another case";
    // n = 2 to 9 fill .alt2 to .alt9; at n = 10 every name is taken, so the write refuses and the
    // unreadable file stays.
    for (int n = 2; n <= 10; ++n) {
        SCOPED_TRACE(n);
        std::ofstream(user / "zarnovek.ini", std::ios::binary) << unlesbar(n);
        ::testing::internal::CaptureStderr();
        // The captured output is read only to end the capture; the messages are checked in the
        // cases below.
        const bool geschrieben = optionen_schreiben(spiel, pfad());
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(geschrieben, n <= 9);
        // After a successful write the settings file is the new readable one; at n = 10 it is
        // still the unreadable original.
        EXPECT_EQ(platform::ini::unreadable(platform::game_files(), pfad()), n > 9);
        if (n <= 9) EXPECT_EQ(inhalt(user / ("zarnovek.ini.alt" + std::to_string(n))), unlesbar(n));
    }
    EXPECT_EQ(inhalt(user / "ZARNOVEK.INI.ALT"), "in another case");
    for (int n = 2; n <= 9; ++n) EXPECT_EQ(inhalt(user / ("zarnovek.ini.alt" + std::to_string(n))), unlesbar(n));
    EXPECT_FALSE(fs::exists(user / "zarnovek.ini.alt10"));
    // The refused write leaves no .neu file behind.
    EXPECT_FALSE(fs::exists(user / "zarnovek.ini.neu"));

    fs::remove(user / "zarnovek.ini");
    // A folder with content in the file's place: the write fails and leaves both untouched.
    fs::create_directories(user / "zarnovek.ini" / "darin");
    EXPECT_FALSE(optionen_schreiben(spiel, pfad()));
    EXPECT_TRUE(fs::is_directory(user / "zarnovek.ini" / "darin"));
}

// A file's whole content as bytes; a missing file gives an empty string.
std::string datei_inhalt(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

// What stands in the settings' place, each kind of it: the start says what the end will do, the end does
// it (and says only what the start could not), and what is left on the disk shows it.
TEST_F(Optionen_ini, TheStartSaysWhatTheEndWillDoWithWhatIsInTheSettingsPlace) {
    const fs::path user = basis_ / "user", anderswo = basis_ / "anderswo";
    const fs::path ini = user / "zarnovek.ini", ziel = anderswo / "mein.ini";
    const std::string ini_s = ini.string(), ziel_s = ziel.string();
    // Length 22 keeps the literal's closing zero byte in the string.
    const std::string unlesbar("[OPTIONEN]\r\nAudio=0\r\n\0", 22);
    // A valid start followed by over 1 MiB of comment, past the read limit.
    const std::string gross = "[OPTIONEN]\r\nAudio=0\r\n;" + std::string(1u << 20, '-') + "\r\n";
    // The bytes every successful write in this case produces: defaults, except Fahrzeug=0, which
    // each case sets after its read.
    const std::string neu =
        "[OPTIONEN]\r\nAudio=1\r\nFahrzeug=0\r\nUmgebung=1\r\nStadtverkehr=1\r\nAnimationen=1\r\n"
        "Jahreszeiten=1\r\nAutosave=1\r\nScrollspeed=1\r\nSound=1\r\n";
    // The shared start of the messages of a case whose options will not be saved.
    const std::string nicht_gespeichert = "Die Optionen werden beim Beenden nicht gespeichert: ";
    const auto ablegen = [](const fs::path& datei, const std::string& bytes) {
        std::ofstream(datei, std::ios::binary) << bytes;
    };
    // The inode behind a path, 0 when stat fails; stat follows links, so for a link it is the
    // target's inode.
    const auto inode = [](const fs::path& datei) {
        struct stat st {};
        return ::stat(datei.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    // Every name in the user folder, to show that nothing was left beside the file.
    const auto namen = [&user] {
        std::set<std::string> n;
        for (const auto& e : fs::directory_iterator(user)) n.insert(e.path().filename().string());
        return n;
    };
    // Set per case before the read, after the checks below were built, so they must take it by
    // reference.
    ino_t alte_inode = 0;
    // The old file kept whole beside the new one: its own bytes under a second name, or a copy of them.
    const auto aufbewahrt = [&](const fs::path& datei, const std::string& alt, bool verknuepft) {
        // datei, alt and verknuepft are copied into the check, since it runs after the call that
        // made it has returned.
        return [&, datei, alt, verknuepft] {
            EXPECT_EQ(datei_inhalt(datei), neu);
            EXPECT_EQ(datei_inhalt(datei.string() + ".alt"), alt);
            EXPECT_EQ(inode(datei.string() + ".alt") == alte_inode, verknuepft);
        };
    };
    // A check that the link still points where it did and that nothing appeared beside it.
    const auto bleibt_verweis = [&](const fs::path& auf) {
        return [&, auf] {
            EXPECT_EQ(fs::read_symlink(ini), auf);
            EXPECT_EQ(namen(), std::set<std::string>{"zarnovek.ini"});
        };
    };
    const struct Fall {
        const char* name;
        std::function<void()> anlegen;
        // An empty text means nothing at all is printed.
        std::string start, ende;  // the lines on standard error, without "zarnovek: " and the line end
        bool gespeichert;
        std::function<void()> pruefen;
        // Makes the fault seam fail the link step, so the old file has to be copied instead of
        // linked under its second name.
        bool ohne_links = false;  // the file system makes no hard links
    } faelle[] = {
        {"over 1 MiB", [&] { ablegen(ini, gross); },
         "Die Datei " + ini_s +
             " konnte nicht gelesen werden; beim Beenden wird eine neue geschrieben, die alte bleibt als " + ini_s +
             ".alt erhalten.",
         "Die bisherige Datei " + ini_s + " ist als " + ini_s + ".alt aufbewahrt.", true, aufbewahrt(ini, gross, true)},
        {"a zero byte, on a file system without links", [&] { ablegen(ini, unlesbar); },
         "Die Datei " + ini_s +
             " konnte nicht gelesen werden; beim Beenden wird eine neue geschrieben, die alte bleibt als " + ini_s +
             ".alt erhalten.",
         "Die bisherige Datei " + ini_s + " ist als " + ini_s + ".alt aufbewahrt.", true,
         aufbewahrt(ini, unlesbar, false), true},
        {"all nine copies taken",
         [&] {
             ablegen(ini, unlesbar);
             // Fills .alt and .alt2 to .alt9, each holding its own suffix as text (the first one
             // empty), so none may be overwritten.
             for (const char* n : {"", "2", "3", "4", "5", "6", "7", "8", "9"}) ablegen(ini_s + ".alt" + n, n);
         },
         "Die Datei " + ini_s +
             " konnte nicht gelesen werden; die Optionen werden beim Beenden nicht gespeichert: die alte Datei " +
             ini_s + " kann nicht aufbewahrt werden, denn .alt bis .alt9 gibt es schon.",
         "", false,
         [&] {
             EXPECT_EQ(datei_inhalt(ini), unlesbar);
             EXPECT_EQ(datei_inhalt(ini_s + ".alt"), "");
             // The settings file and its nine copies, nothing more.
             EXPECT_EQ(namen().size(), 10u);
         }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(ini.c_str(), 0644), 0); },
         nicht_gespeichert + "an der Stelle von " + ini_s + " steht eine Pipe, keine Datei.", "", false,
         [&] {
             // A pipe is refused at the start and stays in place with nothing added beside it.
             EXPECT_TRUE(fs::is_fifo(ini));
             EXPECT_EQ(namen(), std::set<std::string>{"zarnovek.ini"});
         }},
        {"a folder", [&] { fs::create_directories(ini / "darin"); },
         nicht_gespeichert + "an der Stelle von " + ini_s + " steht ein Ordner, keine Datei.", "", false,
         [&] { EXPECT_TRUE(fs::is_directory(ini / "darin")); }},
        {"a link to a file",
         [&] { ablegen(ziel, "[EIGENES]\nx=1\n"), fs::create_symlink("../anderswo/mein.ini", ini); }, "", "", true,
         [&] {
             // Called at once, since bleibt_verweis returns its check.
             bleibt_verweis("../anderswo/mein.ini")();
             // The write follows the link and keeps the target's content, then adds a CR LF line
             // and the options section.
             EXPECT_EQ(datei_inhalt(ziel), "[EIGENES]\nx=1\n\r\n" + neu);
         }},
        {"a link to nothing", [&] { fs::create_symlink("../anderswo/mein.ini", ini); },
         "Der Verweis " + ini_s + " zeigt auf " + ziel_s +
             ", das es nicht gibt; beim Beenden werden die Optionen dort angelegt.",
         "", true,
         [&] {
             bleibt_verweis("../anderswo/mein.ini")();
             // A link to nothing gets its target created with the options; the link itself stays.
             EXPECT_EQ(datei_inhalt(ziel), neu);
         }},
        {"a link to an unreadable file", [&] { ablegen(ziel, unlesbar), fs::create_symlink(ziel, ini); },
         "Die Datei " + ziel_s + " (Ziel des Verweises " + ini_s +
             ") konnte nicht gelesen werden; beim Beenden wird eine neue geschrieben, die alte bleibt als " + ziel_s +
             ".alt erhalten.",
         "Die bisherige Datei " + ziel_s + " ist als " + ziel_s + ".alt aufbewahrt.", true,
         [&] {
             bleibt_verweis(ziel)();
             // The unreadable target is set aside under its own .alt name, linked to its old
             // inode, beside the target's new content.
             aufbewahrt(ziel, unlesbar, true)();
         }},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", ini); },
         nicht_gespeichert + "an der Stelle von /dev/null steht ein Ger\xC3\xA4t, keine Datei.", "", false,
         bleibt_verweis("/dev/null")},
        {"links in a circle", [&] { fs::create_symlink("zarnovek.ini", ini); },
         nicht_gespeichert + "die Verweise ab " + ini_s + " f\xC3\xBChren im Kreis.", "", false,
         bleibt_verweis("zarnovek.ini")},
        {"a link into a missing folder", [&] { fs::create_symlink("../fehlt/mein.ini", ini); },
         nicht_gespeichert + "der Verweis " + ini_s + " f\xC3\xBChrt in den Ordner " + (basis_ / "fehlt").string() +
             ", den es nicht gibt.",
         "", false, bleibt_verweis("../fehlt/mein.ini")},
    };
    // An empty text means no output; otherwise one line with the program's prefix.
    const auto zeile = [](const std::string& text) { return text.empty() ? text : "zarnovek: " + text + "\n"; };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove_all(user);
        fs::remove_all(anderswo);
        fs::create_directories(user);
        fs::create_directories(anderswo);
        f.anlegen();
        // Taken before the read, so aufbewahrt can tell a linked .alt from a copy.
        alte_inode = inode(ini);
        // Fails only the link step and only for ohne_links; every other step runs normally.
        platform::game_files().set_fault_seam([&f](platform::FileStep schritt, std::string_view) {
            return f.ohne_links && schritt == platform::FileStep::link;
        });
        const auto gelesen = std::make_unique<Spieldaten>();
        ::testing::internal::CaptureStderr();
        // What the read announces it will refuse; handed to the write so the end does not repeat
        // it.
        const std::string absage = optionen_lesen(*gelesen, pfad());
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), zeile(f.start));
        gelesen->opt_fahrzeug = 0;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(optionen_schreiben(*gelesen, pfad(), absage), f.gespeichert);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), zeile(f.ende));
        // Cleared before the checks, so the fault cannot reach the next case.
        platform::game_files().set_fault_seam({});
        f.pruefen();
        // No .neu file beside the link or its target; symlink_status makes a leftover dangling
        // link count too.
        EXPECT_FALSE(fs::exists(fs::symlink_status(ini.string() + ".neu")));
        EXPECT_FALSE(fs::exists(fs::symlink_status(ziel.string() + ".neu")));
    }
}

// Where the end cannot do what the start said, it says why.
TEST_F(Optionen_ini, TheEndSaysWhyItDidNotSaveWhereTheStartDidNotForeseeIt) {
    const fs::path user = basis_ / "user", ini = user / "zarnovek.ini";
    fs::create_directories(user);
    std::ofstream(ini, std::ios::binary) << "[OPTIONEN]\r\nAudio=0\r\n";
    ::testing::internal::CaptureStderr();
    // A readable file: nothing refused and nothing printed at the start.
    EXPECT_EQ(optionen_lesen(spiel, pfad()), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    // A failing write step, which the start could not foresee, so the end names the .neu file it
    // could not write.
    platform::game_files().set_fault_seam(
        [](platform::FileStep schritt, std::string_view) { return schritt == platform::FileStep::write; });
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(optionen_schreiben(spiel, pfad(), ""));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "zarnovek: Die Optionen wurden nicht gespeichert: die neue Datei " + ini.string() +
                  ".neu konnte nicht geschrieben werden.\n");
    platform::game_files().set_fault_seam({});
    // The original file is kept unchanged when its replacement could not be written.
    EXPECT_EQ(datei_inhalt(ini), "[OPTIONEN]\r\nAudio=0\r\n");

    fs::remove(ini);
    // A folder appearing after the read; with an empty refusal text the end reports it itself.
    fs::create_directory(ini);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(optionen_schreiben(spiel, pfad(), ""));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "zarnovek: Die Optionen wurden nicht gespeichert: an der Stelle von " + ini.string() +
                  " steht ein Ordner, keine Datei.\n");
}

// Rows 0 to 3 depend on the variant: with variant 0 all four use the drive, with 1 only rows 1 and
// 3, with 2 none. Rows 4 to 7 are fixed subfolders on the drive, and rows 8 to 15 lie in the
// program directory.
TEST(Verzeichnistabelle, CdRowsUseTheDriveLetterAndTheRestTheProgramDirectory) {
    Spieldaten spiel;
    verzeichnistabelle_fuellen(spiel, 'D', "C:\\ZARNOVEK");
    // Every row in every variant, so a row moved to the wrong place shows.
    const char* const cd = "D:\\zarnovek";
    const char* const p = "C:\\ZARNOVEK";
    const struct {
        const char* varianten[3];
    } erwartet[pfad_kategorien] = {
        {{cd, p, p}},
        {{cd, cd, p}},
        {{cd, p, p}},
        {{cd, cd, p}},
        {{"D:\\zarnovek\\fx", "D:\\zarnovek\\fx", "D:\\zarnovek\\fx"}},
        {{"D:\\zarnovek\\mission", "D:\\zarnovek\\mission", "D:\\zarnovek\\mission"}},
        {{"D:\\zarnovek\\scenario", "D:\\zarnovek\\scenario", "D:\\zarnovek\\scenario"}},
        {{"D:\\zarnovek\\karriere", "D:\\zarnovek\\karriere", "D:\\zarnovek\\karriere"}},
        {{"C:\\ZARNOVEK\\save", "C:\\ZARNOVEK\\save", "C:\\ZARNOVEK\\save"}},
        {{"C:\\ZARNOVEK\\expand", "C:\\ZARNOVEK\\expand", "C:\\ZARNOVEK\\expand"}},
        {{"C:\\ZARNOVEK\\expand", "C:\\ZARNOVEK\\expand", "C:\\ZARNOVEK\\expand"}},
        {{p, p, p}},
        {{p, p, p}},
        {{"C:\\ZARNOVEK\\fx", "C:\\ZARNOVEK\\fx", "C:\\ZARNOVEK\\fx"}},
        {{"C:\\ZARNOVEK\\mission", "C:\\ZARNOVEK\\mission", "C:\\ZARNOVEK\\mission"}},
        {{"C:\\ZARNOVEK\\scenario", "C:\\ZARNOVEK\\scenario", "C:\\ZARNOVEK\\scenario"}},
    };
    // Checks every one of the pfad_kategorien rows in each of the three variant columns.
    for (size_t zeile = 0; zeile < std::size(erwartet); ++zeile)
        for (size_t v = 0; v < 3; ++v)
            EXPECT_EQ(spiel.pfade[zeile][v], erwartet[zeile].varianten[v]) << zeile << " " << v;
}

}  // namespace

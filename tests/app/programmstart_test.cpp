// The whole start-up and end on the headless device with the generated data set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/hauptfenster.h"
#include "app/program.h"
#include "app/the_app.h"
#include "land/landschaft.h"
#include "platform/core/clock.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_device.h"
#include "platform/platform.h"
#include "state/spieldaten.h"
#include "support/testordner.h"

namespace {

namespace fs = std::filesystem;

// The clock, device, platform and driver are declared in that order because each is built from the
// ones before it.
class Programmstart : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(basis_ / "user"); }
    void TearDown() override { platform::install_game_files(nullptr); }

    // The generated data set, every file but the ones left out.
    void daten_einrichten(const std::set<std::string>& ohne = {}) {
        fs::create_directories(basis_ / "data");
        // Each file of the generated set is linked, not copied, into the data folder before the
        // folders are installed.
        for (const auto& eintrag : fs::directory_iterator(ZARNOVEK_DATA_DIR)) {
            const std::string name = eintrag.path().filename().string();
            if (!ohne.contains(name)) fs::create_symlink(eintrag.path(), basis_ / "data" / name);
        }
        std::string meldung;
        ASSERT_TRUE(platform::install_program_files({basis_ / "data", basis_ / "user"}, meldung)) << meldung;
    }
    void ini_ablegen(const std::string& inhalt) const {
        std::ofstream(basis_ / "user" / "zarnovek.ini", std::ios::binary) << inhalt;
    }
    std::string ini_lesen() const {
        std::ifstream datei(basis_ / "user" / "zarnovek.ini", std::ios::binary);
        std::stringstream inhalt;
        inhalt << datei.rdbuf();
        return inhalt.str();
    }
    bool bestenliste_geschrieben() const {
        const fs::path datei = basis_ / "user" / "save" / "best.sav";
        // The high scores count as written only if the file exists with exactly 400 bytes.
        return fs::exists(datei) && fs::file_size(datei) == 400;
    }
    // Checks the eight option keys that must be 1, plus the audio key with the given value, nine
    // keys in all.
    static void alle_neun_optionen(const std::string& ini, const std::string& audio) {
        for (const char* schluessel : {"Fahrzeug=1", "Umgebung=1", "Stadtverkehr=1", "Animationen=1",
                                       "Jahreszeiten=1", "Autosave=1", "Scrollspeed=1", "Sound=1"})
            EXPECT_NE(ini.find(schluessel), std::string::npos) << schluessel << "\n" << ini;
        EXPECT_NE(ini.find("Audio=" + audio), std::string::npos) << ini;
    }

    testhilfe::Testordner ordner_{"start"};
    fs::path basis_ = ordner_.pfad();
    platform::DrivenClock uhr{0, 1'000'000'000};
    platform::HeadlessDevice geraet{uhr, platform::Rect::from_size(0, 0, 1024, 768)};
    platform::Platform plattform{geraet, uhr, {640, 480}};
    platform::Driver treiber{plattform, geraet};
};

// The ini sets only Audio=0. The start must keep that, default the other options, show no box,
// load the fonts and tiles, and open the start screen.
TEST_F(Programmstart, StartsWithTheLogoThenTheMenuAndEndsWritingOptionsAndHighScores) {
    daten_einrichten();
    ini_ablegen("[OPTIONEN]\r\nAudio=0\r\n");
    CTheApp app;
    treiber.set_idle([&app] { app.OnIdle(0); });
    ASSERT_TRUE(treiber.start([&app] { app.InitInstance(); }));
    // The clock stands exactly at the logo wait when start returns, so the logo phase ran its full
    // time.
    EXPECT_EQ(uhr.now_ms(), CTheApp::logo_wartezeit);
    EXPECT_TRUE(geraet.boxes().empty());
    ASSERT_NE(spieldaten, nullptr);
    EXPECT_EQ(spieldaten->opt_audio, 0);
    EXPECT_EQ(spieldaten->opt_umgebung, 1);
    EXPECT_EQ(spieldaten->opt_sound, 1);
    EXPECT_EQ(spieldaten->installation, 0);
    EXPECT_EQ(spieldaten->pfade[0][0], "D:\\zarnovek");
    EXPECT_EQ(spieldaten->landschaftstyp, 1);
    EXPECT_TRUE(spieldaten->schrift_1.existiert());
    EXPECT_TRUE(spieldaten->kachel.existiert());
    EXPECT_TRUE(spieldaten->schrift_2.existiert());
    EXPECT_NE(landschaft, nullptr);
    ASSERT_NE(hauptfenster, nullptr);
    EXPECT_TRUE(hauptfenster->offen(Bildschirm::start));
    EXPECT_FALSE(hauptfenster->offen(Bildschirm::logo));
    for (const auto& g : spieldaten->gegner) EXPECT_NE(g, nullptr);

    ASSERT_TRUE(treiber.advance(2000));
    // The close is scheduled 1 ms ahead; advance returns false once the program has ended.
    geraet.script_close(uhr.now_ms() + 1);
    EXPECT_FALSE(treiber.advance(10));
    EXPECT_EQ(treiber.exit_code(), 0);
    // The end must clear the globals, write every option back with Audio 0, leave out an
    // Installation key and write the high scores.
    EXPECT_EQ(spieldaten, nullptr);
    EXPECT_EQ(hauptfenster, nullptr);
    EXPECT_EQ(landschaft, nullptr);
    alle_neun_optionen(ini_lesen(), "0");
    EXPECT_EQ(ini_lesen().find("Installation"), std::string::npos);
    EXPECT_TRUE(bestenliste_geschrieben());
}

// A close at 1000 ms ends the start within 100 ms with code 0. Options are still saved with the
// default Audio 1, and the high scores are written.
TEST_F(Programmstart, ACloseRequestDuringTheLogoEndsTheProgramAtOnceThroughItsOwnEnd) {
    daten_einrichten();
    CTheApp app;
    geraet.script_close(1000);
    EXPECT_FALSE(treiber.start([&app] { app.InitInstance(); }));
    EXPECT_EQ(treiber.exit_code(), 0);
    EXPECT_GE(uhr.now_ms(), 1000u);
    EXPECT_LT(uhr.now_ms(), 1000u + 100);
    EXPECT_TRUE(geraet.boxes().empty());
    EXPECT_EQ(spieldaten, nullptr);
    EXPECT_EQ(hauptfenster, nullptr);
    alle_neun_optionen(ini_lesen(), "1");
    EXPECT_TRUE(bestenliste_geschrieben());
}

// The font is left out of the data; with no scripted answer the box is cancelled and the start
// ends with abbruch_code.
TEST_F(Programmstart, AMissingFontAsksAndCancelEndsTheProgramCleanly) {
    daten_einrichten({"font_1.zbf"});
    ini_ablegen("[INSTALL]\r\nInstallation=7\r\n");
    CTheApp app;
    EXPECT_FALSE(treiber.start([&app] { app.InitInstance(); }));
    EXPECT_EQ(treiber.exit_code(), CTheApp::abbruch_code);
    ASSERT_EQ(geraet.boxes().size(), 1u);
    const auto& box = geraet.boxes()[0];
    EXPECT_EQ(box.title, "Der Zarnovek");
    EXPECT_EQ(box.text,
              "Folgende Grafikdatei konnte nicht gefunden werden:\n D:\\zarnovek\\font_1.zbf \n Pr\xfc"
              "fen Sie ob die Datei vorhanden ist bzw. ob die CD eingelegt ist");
    EXPECT_EQ(box.buttons, platform::BoxButtons::retry_cancel);
    EXPECT_EQ(spieldaten, nullptr);
    EXPECT_EQ(hauptfenster, nullptr);
    // The variant counted as 0 (the CD, as the box shows); the file keeps the player's line.
    alle_neun_optionen(ini_lesen(), "1");
    EXPECT_NE(ini_lesen().find("Installation=7"), std::string::npos);
    EXPECT_TRUE(bestenliste_geschrieben());
}

TEST_F(Programmstart, RetryReadsTheFontAgain) {
    daten_einrichten({"font_1.zbf"});
    // Two retry answers are queued, and each retry fails on the same missing font, so three boxes
    // are counted.
    geraet.answer_box(platform::BoxResult::retry);
    geraet.answer_box(platform::BoxResult::retry);
    // The third box is answered with cancel: the font stays missing, so the program ends after asking
    // three times.
    CTheApp app;
    EXPECT_FALSE(treiber.start([&app] { app.InitInstance(); }));
    EXPECT_EQ(geraet.boxes().size(), 3u);
    EXPECT_NE(treiber.exit_code(), 0);
}

// The same start, driven through the program's start and idle instead of CTheApp directly.
TEST_F(Programmstart, TheProgramRunsTheApplication) {
    daten_einrichten();
    platform::Program programm;
    treiber.set_idle([&programm] { programm.idle(); });
    ASSERT_TRUE(treiber.start([&programm] { programm.start(); }));
    ASSERT_NE(hauptfenster, nullptr);
    EXPECT_TRUE(hauptfenster->offen(Bildschirm::start));
    ASSERT_TRUE(treiber.advance(100));
    geraet.script_close(uhr.now_ms() + 1);
    EXPECT_FALSE(treiber.advance(10));
    EXPECT_EQ(treiber.exit_code(), 0);
}

// A device or a huge file in place of the settings and the high scores: the start reads them as
// missing (before, a device kept the start reading for good) and says what the end will do with the
// settings: put good ones in place of a huge file, keeping its bytes beside them, or leave a link to a
// device as it is and not save them. The end says that high scores the disk refuses could not be
// written.
class FremdeDateien : public Programmstart, public ::testing::WithParamInterface<bool> {};

TEST_P(FremdeDateien, InPlaceOfSettingsAndHighScoresCountAsMissing) {
    // The parameter chooses a link to /dev/zero or a 64 MiB file in place of both the ini and the
    // high-score file.
    const bool geraet_statt_datei = GetParam();
    daten_einrichten();
    const fs::path ini = basis_ / "user" / "zarnovek.ini", bestenliste = basis_ / "user" / "save" / "best.sav";
    fs::create_directories(bestenliste.parent_path());
    for (const fs::path& datei : {ini, bestenliste}) {
        fs::remove(datei);
        if (geraet_statt_datei) {
            fs::create_symlink("/dev/zero", datei);
        } else {
            std::ofstream(datei, std::ios::binary) << "[OPTIONEN]\r\nAudio=0\r\n";
            // 64u << 20 is 64 MiB; the file's first bytes still hold a valid options line setting
            // Audio=0.
            fs::resize_file(datei, 64u << 20);
        }
    }
    // The seam returns true only at the replace step for best.sav, and the expectations below
    // count on that step failing.
    platform::game_files().set_fault_seam([](platform::FileStep schritt, std::string_view pfad) {
        return schritt == platform::FileStep::replace && pfad.ends_with("best.sav");
    });

    CTheApp app;
    treiber.set_idle([&app] { app.OnIdle(0); });
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(treiber.start([&app] { app.InitInstance(); }));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              geraet_statt_datei
                  ? "zarnovek: Die Optionen werden beim Beenden nicht gespeichert: an der Stelle von "
                    "/dev/zero steht ein Ger\xC3\xA4t, keine Datei.\n"
                  : "zarnovek: Die Datei " + ini.string() +
                        " konnte nicht gelesen werden; beim Beenden wird eine neue geschrieben, die alte "
                        "bleibt als " +
                        ini.string() + ".alt erhalten.\n");
    EXPECT_TRUE(geraet.boxes().empty());
    ASSERT_NE(spieldaten, nullptr);
    // The huge file's Audio=0 is not taken, because the file is read as missing.
    EXPECT_EQ(spieldaten->opt_audio, 1) << "the default, as without a file";
    ASSERT_TRUE(treiber.advance(100));

    ::testing::internal::CaptureStderr();
    geraet.script_close(uhr.now_ms() + 1);
    EXPECT_FALSE(treiber.advance(10));
    const std::string fehler = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(treiber.exit_code(), 0);
    const std::string aufbewahrt = geraet_statt_datei ? ""
                                                      : "zarnovek: Die bisherige Datei " + ini.string() + " ist als " +
                                                            ini.string() + ".alt aufbewahrt.\n";
    // The end must report the failed high-score write and, for the huge file only, that the old
    // ini was kept as .alt.
    EXPECT_EQ(fehler,
              "zarnovek: Die Datei " + bestenliste.string() + " konnte nicht geschrieben werden.\n" + aufbewahrt);
    // The high-score file stays as it was: still a link, or still 64 MiB, with no .neu file left
    // behind.
    EXPECT_EQ(fs::is_symlink(bestenliste), geraet_statt_datei) << "the high scores stay as they were";
    if (!geraet_statt_datei) EXPECT_EQ(fs::file_size(bestenliste), 64u << 20);
    // A device link stays a link with no .alt beside it, while a huge file is replaced by a newly
    // written ini.
    EXPECT_EQ(fs::is_symlink(ini), geraet_statt_datei);
    EXPECT_EQ(fs::exists(fs::symlink_status(ini.string() + ".alt")), !geraet_statt_datei);
    if (!geraet_statt_datei) {
        alle_neun_optionen(ini_lesen(), "1");
        // The huge file stays whole beside the new one.
        EXPECT_EQ(fs::file_size(ini.string() + ".alt"), 64u << 20);
    }
    EXPECT_FALSE(fs::exists(bestenliste.string() + ".neu"));
}

// Names the device-link case Geraet and the huge-file case GrosseDatei.
INSTANTIATE_TEST_SUITE_P(Programmstart, FremdeDateien, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Geraet" : "GrosseDatei"; });

}  // namespace

#include "state/spielstand_slots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "level_testumgebung.h"
#include "platform/core/background_work.h"
#include "platform/core/clock.h"
#include "platform/headless/headless_device.h"
#include "platform/platform.h"
#include "state/level_laden_speichern.h"

namespace {

namespace fs = std::filesystem;
using platform::BoxButtons;
using platform::BoxResult;

class Spielstaende : public MitLevel {
protected:
    void SetUp() override {
        MitLevel::SetUp();
        ordner = std::make_unique<Testordner>(spiel());
    }
    void TearDown() override {
        ordner.reset();
        MitLevel::TearDown();
    }
    std::unique_ptr<Testordner> ordner;
};

std::vector<std::string> texte(const std::vector<Listenzeile>& zeilen) {
    std::vector<std::string> r;
    for (const Listenzeile& z : zeilen) r.push_back(z.text + "#" + std::to_string(z.nummer) + (z.ladbar ? "" : "-"));
    return r;
}

TEST_F(Spielstaende, SlotSavedWithATitleHasADescriptionOfExactlyItsBytes) {
    spiel().jahr = 1971;
    ASSERT_EQ(spielstand_speichern(3, "Lager 7"), Speicherergebnis::gespeichert);
    EXPECT_EQ(ordner->inhalt("user/save/3.dir"), "Lager 7");
    EXPECT_TRUE(level_vorhanden("C:\\ZARNOVEK\\save\\3.lvl"));
    EXPECT_FALSE(fs::exists(ordner->host("user/save/3.lvl.tmp")));
    EXPECT_TRUE(boxen.empty());

    spiel().jahr = 1990;
    ASSERT_EQ(spielstand_laden(3), Ladeergebnis::geladen);
    EXPECT_EQ(spiel().jahr, 1971);

    // In the editor the slot is the editor's, saved as a level.
    spiel().spielart = 1;
    ASSERT_EQ(spielstand_speichern(3, "Insel"), Speicherergebnis::gespeichert);
    EXPECT_EQ(ordner->inhalt("user/save/s_3.dir"), "Insel");
    EXPECT_EQ(ordner->inhalt("user/save/3.dir"), "Lager 7");
    EXPECT_EQ(spielstand_laden(3), Ladeergebnis::geladen);
    EXPECT_EQ(spiel().spielart, 1);
}

// Each change a save makes to the disk, failed one at a time: the slot holds the old game under the
// old title or the new game under the new title, and the box is shown exactly when the save failed.
TEST_F(Spielstaende, AFaultAtAnyStepLeavesTheOldSlotOrTheNewOneWhole) {
    spiel().jahr = 1971;
    const std::vector<uint8_t> alt = speichern();
    spiel().jahr = 2010;
    const std::vector<uint8_t> neu = speichern();
    const fs::path ordner_host = ordner->host("user/save");
    const auto slot_anlegen = [&](bool mit_altem_stand) {
        for (const auto& eintrag : fs::directory_iterator(ordner_host)) fs::remove(eintrag.path());
        if (!mit_altem_stand) return;
        ordner->ablegen("user/save/4.lvl", alt);
        ordner->ablegen("user/save/4.dir", "Alt");
    };
    const auto dateien = [&] {
        std::set<std::string> namen;
        for (const auto& eintrag : fs::directory_iterator(ordner_host)) namen.insert(eintrag.path().filename().string());
        return namen;
    };
    const std::vector<std::string> ohne_alten{"create 4.lvl.tmp", "write 4.lvl.tmp", "close 4.lvl.tmp",
                                              "create 4.dir.tmp", "write 4.dir.tmp", "close 4.dir.tmp",
                                              "replace 4.lvl",    "replace 4.dir"};
    const std::vector<std::string> mit_altem{"create 4.lvl.tmp", "write 4.lvl.tmp", "close 4.lvl.tmp",
                                             "create 4.dir.tmp", "write 4.dir.tmp", "close 4.dir.tmp",
                                             "link 4.lvl.alt",   "replace 4.lvl",   "replace 4.dir",
                                             "remove 4.lvl.alt"};

    for (const bool mit_altem_stand : {true, false}) {
        // A save that goes through, step by step.
        slot_anlegen(mit_altem_stand);
        std::vector<std::string> schritte;
        platform::game_files().set_fault_seam([&](platform::FileStep schritt, std::string_view pfad) {
            constexpr const char* namen[] = {"create", "write", "replace", "remove", "link", "close"};
            schritte.push_back(std::string(namen[static_cast<int>(schritt)]) + " " +
                               std::string(pfad.substr(pfad.rfind('\\') + 1)));
            return false;
        });
        ASSERT_EQ(spielstand_speichern(4, "Neu"), Speicherergebnis::gespeichert);
        ASSERT_EQ(schritte, mit_altem_stand ? mit_altem : ohne_alten);

        for (size_t fehler = 0; fehler < schritte.size(); ++fehler) {
            SCOPED_TRACE((mit_altem_stand ? "old slot, " : "empty slot, ") + schritte[fehler] + " fails");
            slot_anlegen(mit_altem_stand);
            boxen.clear();
            size_t schritt = 0;
            platform::game_files().set_fault_seam(
                [&](platform::FileStep, std::string_view) { return schritt++ == fehler; });
            const Speicherergebnis ergebnis = spielstand_speichern(4, "Neu");

            if (ergebnis == Speicherergebnis::gespeichert) {
                EXPECT_EQ(ordner->inhalt("user/save/4.lvl"), std::string(neu.begin(), neu.end()));
                EXPECT_EQ(ordner->inhalt("user/save/4.dir"), "Neu");
                EXPECT_TRUE(boxen.empty());
                // Only a failed clean-up leaves the old level's second name, which the next save removes.
                if (dateien().contains("4.lvl.alt")) {
                    EXPECT_EQ(schritte[fehler], "remove 4.lvl.alt");
                }
            } else if (mit_altem_stand) {
                EXPECT_EQ(ordner->inhalt("user/save/4.lvl"), std::string(alt.begin(), alt.end()));
                EXPECT_EQ(ordner->inhalt("user/save/4.dir"), "Alt");
                EXPECT_EQ(dateien(), (std::set<std::string>{"4.dir", "4.lvl"}));
                EXPECT_EQ(boxen.size(), 1u);
            } else {
                EXPECT_TRUE(dateien().empty());
                EXPECT_EQ(boxen.size(), 1u);
            }
            // Only the last clean-up may fail without failing the save; where no link can be made, the
            // old level's second name is a copy.
            EXPECT_EQ(ergebnis == Speicherergebnis::gespeichert,
                      schritte[fehler] == "remove 4.lvl.alt" || schritte[fehler] == "link 4.lvl.alt");
        }
    }

    // Without a link and without a copy, the old slot stays as it was.
    slot_anlegen(true);
    boxen.clear();
    platform::game_files().set_fault_seam([](platform::FileStep schritt, std::string_view pfad) {
        return pfad.ends_with("4.lvl.alt") &&
               (schritt == platform::FileStep::link || schritt == platform::FileStep::create);
    });
    EXPECT_EQ(spielstand_speichern(4, "Neu"), Speicherergebnis::schreibfehler);
    EXPECT_EQ(ordner->inhalt("user/save/4.lvl"), std::string(alt.begin(), alt.end()));
    EXPECT_EQ(dateien(), (std::set<std::string>{"4.dir", "4.lvl"}));
    EXPECT_EQ(boxen.size(), 1u);
}

// Links planted at the names of a save's temporaries are removed, never written through: the save lands
// in its slot, and the file they lead to keeps its bytes. The same for the autosave's write in the
// background.
TEST_F(Spielstaende, ALinkAtATemporarysNameIsNeverWrittenThrough) {
    platform::DrivenClock uhr{0, 0};
    platform::HeadlessDevice geraet{uhr};
    platform::Platform plattform{geraet, uhr, {640, 480}};
    ordner->ablegen("opfer", "victim");
    for (const char* name : {"2.lvl.tmp", "2.dir.tmp", "autosave.lvl.tmp"})
        fs::create_symlink(ordner->host("opfer"), ordner->host(std::string("user/save/") + name));
    spiel().jahr = 1971;
    ASSERT_EQ(spielstand_speichern(2, "Lager"), Speicherergebnis::gespeichert);
    autosave_speichern();
    platform::background_work().finish();
    EXPECT_EQ(ordner->inhalt("opfer"), "victim");
    EXPECT_EQ(ordner->inhalt("user/save/2.dir"), "Lager");
    spiel().jahr = 1990;
    ASSERT_EQ(spielstand_laden(2), Ladeergebnis::geladen);
    EXPECT_EQ(spiel().jahr, 1971);
    ASSERT_EQ(level_laden(autosave_pfad(), Ladeart::spielstand), Ladeergebnis::geladen);
    EXPECT_EQ(spiel().jahr, 1971);
    EXPECT_TRUE(boxen.empty());
}

// In the game (with its platform) the yearly save takes its bytes at once and leaves the file to the
// background: nothing is on the disk, and no box shown, until the loop polls or the game must know it
// written (a save, a load, the load list, the end). A failure at any step of the write then keeps the old autosave and shows the box
// a failed save shows; a file that cannot be created offers Retry, which writes it after all.
TEST_F(Spielstaende, TheAutosaveIsWrittenInTheBackgroundAndItsFailuresBoxedWhenItIsDone) {
    platform::DrivenClock uhr{0, 0};
    platform::HeadlessDevice geraet{uhr};
    platform::Platform plattform{geraet, uhr, {640, 480}};
    spiel().jahr = 1980;
    const std::vector<uint8_t> alt = speichern();
    spiel().jahr = 1990;
    const std::vector<uint8_t> neu = speichern();
    const std::string autosave = ordner->host("user/save/autosave.lvl").string();
    const auto inhalt = [&] { return ordner->inhalt("user/save/autosave.lvl"); };

    autosave_speichern();
    spiel().jahr = 2000;  // the bytes were taken when the save was asked for
    EXPECT_FALSE(fs::exists(autosave));
    EXPECT_EQ(texte(ladeliste(false)).back(), "AUTOSAVE#10");
    EXPECT_EQ(inhalt(), std::string(neu.begin(), neu.end()));

    struct Fall {
        platform::FileStep schritt;
        BoxButtons knoepfe;
    };
    for (const Fall& f : {Fall{platform::FileStep::create, BoxButtons::retry_cancel},
                          Fall{platform::FileStep::write, BoxButtons::ok}, Fall{platform::FileStep::close, BoxButtons::ok},
                          Fall{platform::FileStep::replace, BoxButtons::ok}}) {
        SCOPED_TRACE(static_cast<int>(f.schritt));
        ordner->ablegen("user/save/autosave.lvl", alt);
        boxen.clear();
        platform::game_files().set_fault_seam(
            [&](platform::FileStep schritt, std::string_view) { return schritt == f.schritt; });
        spiel().jahr = 1990;
        autosave_speichern();
        platform::background_work().poll();  // starts the write; its end is not awaited
        EXPECT_TRUE(boxen.empty());
        platform::background_work().finish();
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].knoepfe, f.knoepfe);
        EXPECT_EQ(boxen[0].text, f.knoepfe == BoxButtons::ok ? schreibfehler_text("C:\\ZARNOVEK\\save\\autosave.lvl")
                                                           : fehlende_leveldatei_text("C:\\ZARNOVEK\\save\\autosave.lvl"));
        EXPECT_EQ(inhalt(), std::string(alt.begin(), alt.end()));
        EXPECT_FALSE(fs::exists(autosave + ".tmp"));
    }

    // Retry once the disk takes the file again.
    boxen.clear();
    antworten = {BoxResult::retry};
    bei_box = [] { platform::game_files().set_fault_seam({}); };
    platform::game_files().set_fault_seam([](platform::FileStep schritt, std::string_view) {
        return schritt == platform::FileStep::create;
    });
    autosave_speichern();
    ASSERT_EQ(spielstand_laden(autosave_slot), Ladeergebnis::geladen);
    EXPECT_EQ(boxen.size(), 1u);
    EXPECT_EQ(spiel().jahr, 1990);
    EXPECT_EQ(inhalt(), std::string(neu.begin(), neu.end()));
}

// The next save takes the last one's room for its bytes only once that one is written: a save asked for
// while the last still waits for the worker leaves the last one's bytes to it.
TEST_F(Spielstaende, ABackgroundSaveBeforeTheLastIsWrittenLeavesItsBytesAlone) {
    platform::DrivenClock uhr{0, 0};
    platform::HeadlessDevice geraet{uhr};
    platform::Platform plattform{geraet, uhr, {640, 480}};
    const auto stand = [&](int32_t jahr) {
        spiel().jahr = jahr;
        const std::vector<uint8_t> bytes = speichern();
        return std::string(bytes.begin(), bytes.end());
    };
    const std::string erster = stand(1980), zweiter = stand(1990), dritter = stand(2000);

    spiel().jahr = 1980;
    level_im_hintergrund_speichern(slot_pfad(1, false));
    spiel().jahr = 1990;
    level_im_hintergrund_speichern(slot_pfad(2, false));  // the first is written before this one goes
    EXPECT_EQ(ordner->inhalt("user/save/1.lvl"), erster);
    platform::background_work().finish();
    EXPECT_EQ(ordner->inhalt("user/save/2.lvl"), zweiter);
    // Written: the next save takes its room.
    spiel().jahr = 2000;
    level_im_hintergrund_speichern(slot_pfad(3, false));
    platform::background_work().finish();
    EXPECT_EQ(ordner->inhalt("user/save/2.lvl"), zweiter);
    EXPECT_EQ(ordner->inhalt("user/save/3.lvl"), dritter);
    EXPECT_TRUE(boxen.empty());
}

// A save in the room of a bigger one before it is as long as its own bytes.
TEST_F(Spielstaende, ABackgroundSaveSmallerThanTheOneBeforeKeepsNothingOfItsTail) {
    platform::DrivenClock uhr{0, 0};
    platform::HeadlessDevice geraet{uhr};
    platform::Platform plattform{geraet, uhr, {640, 480}};
    Linienliste& auftraege = spiel().gegner[0]->auftraege;
    auftraege.hinzufuegen(40, 41);
    level_im_hintergrund_speichern(slot_pfad(1, false));
    platform::background_work().finish();
    auftraege.leeren();
    const std::vector<uint8_t> kleiner = speichern();
    ASSERT_LT(kleiner.size(), ordner->inhalt("user/save/1.lvl").size());

    level_im_hintergrund_speichern(slot_pfad(2, false));
    platform::background_work().finish();
    EXPECT_EQ(ordner->inhalt("user/save/2.lvl"), std::string(kleiner.begin(), kleiner.end()));
    EXPECT_TRUE(boxen.empty());
}

TEST_F(Spielstaende, SaveThatCannotCreateItsFileOffersRetryAndCancelAbandonsOnlyThatSave) {
    // A folder where the temporary file should go: the file cannot be created.
    fs::create_directories(ordner->host("user/save/5.lvl.tmp"));
    EXPECT_EQ(spielstand_speichern(5, "Versuch"), Speicherergebnis::abgebrochen);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, fehlende_leveldatei_text("C:\\ZARNOVEK\\save\\5.lvl"));
    EXPECT_EQ(boxen[0].knoepfe, BoxButtons::retry_cancel);
    EXPECT_FALSE(fs::exists(ordner->host("user/save/5.lvl")));
    EXPECT_FALSE(fs::exists(ordner->host("user/save/5.dir")));

    // Retry after the obstacle is gone succeeds.
    boxen.clear();
    antworten = {BoxResult::retry};
    bei_box = [&] { fs::remove(ordner->host("user/save/5.lvl.tmp")); };
    EXPECT_EQ(spielstand_speichern(5, "Versuch"), Speicherergebnis::gespeichert);
    EXPECT_EQ(boxen.size(), 1u);
    EXPECT_EQ(ordner->inhalt("user/save/5.dir"), "Versuch");
}

TEST_F(Spielstaende, MissingLevelOffersRetryAndCancelKeepsTheRunningGame) {
    spiel().jahr = 1999;
    EXPECT_EQ(level_laden("C:\\ZARNOVEK\\save\\7.lvl", Ladeart::spielstand), Ladeergebnis::abgebrochen);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, fehlende_leveldatei_text("C:\\ZARNOVEK\\save\\7.lvl"));
    EXPECT_EQ(spiel().jahr, 1999);

    spiel().jahr = 1966;
    const std::vector<uint8_t> stand = speichern();
    spiel().jahr = 1999;
    antworten = {BoxResult::retry};
    bei_box = [&] { ordner->ablegen("user/save/7.lvl", stand); };
    EXPECT_EQ(level_laden("C:\\ZARNOVEK\\save\\7.lvl", Ladeart::spielstand), Ladeergebnis::geladen);
    EXPECT_EQ(spiel().jahr, 1966);
}

TEST_F(Spielstaende, DamagedLevelGivesItsMessageAndKeepsTheRunningGame) {
    spiel().jahr = 1966;
    std::vector<uint8_t> stand = speichern();
    i32_setzen(stand, 788'568, 12);  // month 12
    ordner->ablegen("user/save/6.lvl", stand);
    ordner->ablegen("user/save/8.lvl", std::vector<uint8_t>(stand.begin(), stand.begin() + 500'000));

    spiel().jahr = 1999;
    spiel().geld[0] = 4321;
    spiel().spielername_setzen(0, "Bleibt");
    statistik.kredit = 50'000;
    for (int slot : {6, 8}) {
        boxen.clear();
        EXPECT_EQ(spielstand_laden(slot), Ladeergebnis::beschaedigt);
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].text, beschaedigte_leveldatei_text("C:\\ZARNOVEK\\save\\" + std::to_string(slot) + ".lvl"));
        EXPECT_EQ(boxen[0].knoepfe, BoxButtons::ok);
    }
    EXPECT_EQ(spiel().jahr, 1999);
    EXPECT_EQ(spiel().geld[0], 4321);
    EXPECT_EQ(spiel().spielername_text(0), "Bleibt");
    EXPECT_EQ(statistik.kredit, 50'000);
}

// Before, a device in a save's place was read without end.
TEST_F(Spielstaende, DevicesAndHugeFilesInPlaceOfASaveAreMissingOrDamaged) {
    fs::create_symlink("/dev/zero", ordner->host("user/save/6.lvl"));
    fs::create_symlink("/dev/zero", ordner->host("user/save/6.dir"));
    ordner->ablegen("user/save/7.lvl", speichern());
    fs::resize_file(ordner->host("user/save/7.lvl"), (64u << 20) + 1);
    ordner->ablegen("user/save/7.dir", "Riesig");
    spiel().jahr = 1999;

    EXPECT_EQ(speicherliste(false)[6].text, "Leer");
    EXPECT_FALSE(level_vorhanden(slot_pfad(6, false)));
    EXPECT_EQ(spielstand_laden(6), Ladeergebnis::abgebrochen);
    EXPECT_EQ(spielstand_laden(7), Ladeergebnis::beschaedigt);
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].text, fehlende_leveldatei_text("C:\\ZARNOVEK\\save\\6.lvl"));
    EXPECT_EQ(boxen[1].text, beschaedigte_leveldatei_text("C:\\ZARNOVEK\\save\\7.lvl"));
    EXPECT_EQ(spiel().jahr, 1999);

    // A save replaces the device link with a file of its own.
    ASSERT_EQ(spielstand_speichern(6, "Neu"), Speicherergebnis::gespeichert);
    EXPECT_FALSE(fs::is_symlink(ordner->host("user/save/6.lvl")));
    EXPECT_EQ(beschreibung_lesen(slot_beschreibung_pfad(6, false)), "Neu");
    EXPECT_EQ(spielstand_laden(6), Ladeergebnis::geladen);
}

TEST_F(Spielstaende, ReadOnlyLevelsAndDescriptionsAreReadable) {
    spiel().jahr = 1985;
    ASSERT_EQ(spielstand_speichern(2, "Fest"), Speicherergebnis::gespeichert);
    for (const char* datei : {"user/save/2.lvl", "user/save/2.dir"})
        fs::permissions(ordner->host(datei), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    spiel().jahr = 2000;
    EXPECT_TRUE(level_vorhanden(slot_pfad(2, false)));
    EXPECT_EQ(beschreibung_lesen(slot_beschreibung_pfad(2, false)), "Fest");
    EXPECT_EQ(spielstand_laden(2), Ladeergebnis::geladen);
    EXPECT_EQ(spiel().jahr, 1985);
}

TEST_F(Spielstaende, ListsAreBuiltFromTheDescriptions) {
    ordner->ablegen("user/save/0.dir", "Erster");
    ordner->ablegen("user/save/2.dir", "Zweiter");
    ordner->ablegen("user/save/2.lvl", "");
    ordner->ablegen("user/save/3.lvl", "");  // a level without description counts as empty
    ordner->ablegen("user/save/5.dir", "");  // erased title: an empty row that still loads
    ordner->ablegen("user/save/9.dir", "Ohne Level");
    ordner->ablegen("user/save/s_1.dir", "Editor eins");

    const std::vector<std::string> spiel_liste = texte(ladeliste(false));
    EXPECT_EQ(spiel_liste, (std::vector<std::string>{"Erster#0", "Leer#1-", "Zweiter#2", "Leer#3-", "Leer#4-", "#5",
                                                      "Leer#6-", "Leer#7-", "Leer#8-", "Ohne Level#9"}));
    EXPECT_EQ(texte(ladeliste(true)), (std::vector<std::string>{"Editor eins#1"}));
    ordner->ablegen("user/save/autosave.lvl", "x");
    EXPECT_EQ(texte(ladeliste(false)).back(), "AUTOSAVE#10");
    EXPECT_EQ(texte(ladeliste(true)).size(), 1u) << "the editor lists no automatic save";

    const auto speicher = speicherliste(false);
    ASSERT_EQ(speicher.size(), 10u);
    EXPECT_EQ(speicher[1].text, "Leer");
    EXPECT_EQ(speicher[2].text, "Zweiter");
    EXPECT_EQ(speicherliste(true)[1].text, "Editor eins");

    ordner->ablegen("cd/zarnovek/mission/m0_0.dir", "Anfang");
    ordner->ablegen("cd/zarnovek/mission/m0_3.dir", "Erste Zeile\r\nZweite Zeile");
    ordner->ablegen("cd/zarnovek/mission/m0_10.dir", std::string(150, 'x'));
    ordner->ablegen("cd/zarnovek/mission/m1_0.dir", "Gruppe eins");
    ordner->ablegen("user/mission/m3_4.dir", "Lokal");
    EXPECT_EQ(texte(missionsliste(0)),
              (std::vector<std::string>{"Anfang#0", "Erste Zeile\n#3", std::string(99, 'x') + "#10"}));
    EXPECT_EQ(texte(missionsliste(3)), (std::vector<std::string>{"Lokal#4"}));
    EXPECT_TRUE(missionsliste(2).empty());
    EXPECT_TRUE(missionsliste(4).empty());

    ordner->ablegen("cd/zarnovek/scenario/s2_7.dir", "Flussland");
    ordner->ablegen("install/scenario/s3_0.dir", "Mitgeliefert");
    EXPECT_EQ(texte(scenarioliste(2)), (std::vector<std::string>{"Flussland#7"}));
    EXPECT_EQ(texte(scenarioliste(3)), (std::vector<std::string>{"Mitgeliefert#0"}));
    EXPECT_EQ(texte(scenarioliste(4)), (std::vector<std::string>{"Editor eins#1"}));
}

TEST_F(Spielstaende, FileNamesOfEveryKind) {
    EXPECT_EQ(slot_pfad(4, false), "C:\\ZARNOVEK\\save\\4.lvl");
    EXPECT_EQ(slot_beschreibung_pfad(4, true), "C:\\ZARNOVEK\\save\\s_4.dir");
    EXPECT_EQ(autosave_pfad(), "C:\\ZARNOVEK\\save\\autosave.lvl");
    EXPECT_EQ(lastsave_pfad(), "C:\\ZARNOVEK\\save\\lastsave.lvl");
    EXPECT_EQ(karriere_pfad(2, 9), "D:\\zarnovek\\karriere\\k2_9.lvl");
    EXPECT_EQ(mission_pfad(1, 10), "D:\\zarnovek\\mission\\m1_10.lvl");
    EXPECT_EQ(mission_beschreibung_pfad(3, 0), "C:\\ZARNOVEK\\mission\\m3_0.dir");
    EXPECT_EQ(scenario_pfad(3, 2), "C:\\ZARNOVEK\\scenario\\s3_2.lvl");
}

TEST_F(Spielstaende, AutosaveLastStateAndContinue) {
    spiel().jahr = 1980;
    autosave_speichern();
    spiel().jahr = 1981;
    ASSERT_EQ(letzten_stand_speichern(), Speicherergebnis::gespeichert);
    EXPECT_FALSE(fs::exists(ordner->host("user/save/autosave.dir")));

    spiel().jahr = 1999;
    ASSERT_EQ(spielstand_laden(autosave_slot), Ladeergebnis::geladen);
    EXPECT_EQ(spiel().jahr, 1980);
    spiel().kein_spiel = 1;
    ASSERT_EQ(weiterspielen(), Ladeergebnis::geladen);
    EXPECT_EQ(spiel().jahr, 1981);
    EXPECT_EQ(spiel().kein_spiel, 0);
}

TEST_F(Spielstaende, WithoutABoxServiceThePlatformsBoxIsShown) {
    level_dienste_setzen({});
    platform::DrivenClock uhr{0, 0};
    platform::HeadlessDevice geraet{uhr};
    platform::Platform plattform{geraet, uhr, {640, 480}};
    EXPECT_EQ(level_laden("C:\\ZARNOVEK\\save\\fehlt.lvl", Ladeart::spielstand), Ladeergebnis::abgebrochen);
    ASSERT_EQ(geraet.boxes().size(), 1u);
    EXPECT_EQ(geraet.boxes()[0].title, "Der Zarnovek");
    EXPECT_EQ(geraet.boxes()[0].buttons, BoxButtons::retry_cancel);
}

}  // namespace

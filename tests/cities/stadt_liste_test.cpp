// The city list: slots and their reuse, growing through the found-city tool, name files, station
// names, and the city section with its check.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "cities/staedte_umgebung.h"
#include "platform/core/game_files.h"
#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"
#include "state/level_datei.h"
#include "support/testordner.h"

namespace {

namespace fs = std::filesystem;

// Tests the city list on a template map: slot limits and reuse, founding on an existing city,
// loading name files, naming stations, and the saved city section with its check. The Stadtliste
// fixture writes the list into an in-memory file and feeds those bytes either to the static
// section check or back into the live list's load, so a round trip is gespeichert followed by
// laden on the same list. Namensdatei also installs game files rooted in a test folder and writes
// the name set's file there before each load. text reads a fixed-width name array up to its first
// zero byte.
std::string text(const std::array<char, Stadt_liste::namensbreite>& n) { return n.data(); }

class Stadtliste : public MitStaedten {
protected:
    void SetUp() override {
        MitStaedten::SetUp();
        vorlage("alle hoehe 4");
    }
    // Serializes the live list; the tests use the result both for sizes and offsets and as input
    // to pruefen and laden.
    std::vector<uint8_t> gespeichert() {
        MemoryFile datei;
        BinaryWriter aus(datei);
        staedte().speichern(aus);
        return datei.bytes();
    }
    // Only checks the bytes through the static check; the live list is not touched.
    Pruefung pruefen(std::vector<uint8_t> bytes) {
        MemoryFile datei(std::move(bytes));
        BinaryReader ein(datei);
        return Stadt_liste::abschnitt_pruefen(ein);
    }
    // Replaces the live list's contents with what the bytes hold.
    void laden(std::vector<uint8_t> bytes) {
        MemoryFile datei(std::move(bytes));
        BinaryReader ein(datei);
        staedte().laden(ein);
    }
};

TEST_F(Stadtliste, FullListRefusesAFoundingAndARemovedCitysSlotIsReused) {
    // Occupies every slot, so there is no room for a new founding.
    for (int n = 1; n <= Stadt_liste::plaetze; ++n) stadt(n, 200, 200);
    EXPECT_EQ(gruenden(60, 60, 2), -1);
    // A refused founding leaves the map alone: no way is laid at the centre.
    EXPECT_EQ(feld(60, 60).wegart(), 0);
    // stadt_entfernen finds the city by the field's city number, so this field marks city 17 for
    // removal.
    feld(201, 201).stadtnum_setzen(17);
    staedte().stadt_entfernen(201, 201);
    EXPECT_EQ(staedte().stadt_nummer(17), nullptr);
    // gruenden returns the slot index, which is the number minus one: freed number 17 comes back
    // as 16.
    EXPECT_EQ(gruenden(60, 60, 2), 16);
    EXPECT_EQ(staedte().stadt_nummer(17)->nummer, 17);
}

TEST_F(Stadtliste, FoundingOnACityFieldGrowsThatCity) {
    ASSERT_EQ(gruenden(80, 80, 0), 0);
    Stadt& s = *staedte().stadt_nummer(1);
    const int vorher = s.stadt_einw;
    // Scans east along row 80 for a field owned by city 1; founding there grows city 1 and returns
    // its slot 0 instead of opening slot 1.
    int x = 67;
    while (feld(x, 80).stadtnum() != 1) ++x;
    EXPECT_EQ(staedte().stadt_gruenden(x, 80), 0);
    EXPECT_GT(s.stadt_einw, vorher);
    EXPECT_EQ(staedte().stadt_nummer(2), nullptr);
}

class Namensdatei : public Stadtliste {
protected:
    void SetUp() override {
        Stadtliste::SetUp();
        // The install folder must exist before the game files are rooted at it.
        fs::create_directories(basis() / "install");
        platform::install_game_files(
            std::make_unique<platform::GameFiles>(platform::FileRoots{basis() / "install", basis() / "user", std::nullopt}));
        // Every entry of each path row is filled with the program directory.
        for (auto& zeile : spiel().pfade) zeile.fill(std::string(platform::GameFiles::program_directory()));
    }
    // The game files are removed before the base teardown, so no later test reads this folder.
    void TearDown() override {
        platform::install_game_files(nullptr);
        Stadtliste::TearDown();
    }
    const fs::path& basis() const { return ordner_.pfad(); }
    static constexpr int satz = 2;  // "Names3.txt"
    // Binary mode writes the bytes exactly as given, with no newline translation.
    void datei(const std::string& inhalt) { std::ofstream(basis() / "install" / "Names3.txt", std::ios::binary) << inhalt; }

    // Members are built before SetUp runs, so basis() is already valid inside SetUp.
    testhilfe::Testordner ordner_{"namen"};
};

TEST_F(Namensdatei, LinesAreCutAtBackquoteAndLengthAndAShortFileRepeatsItsLastLine) {
    const std::string lang(30, 'L');
    datei("Weide`ein Kommentar\n" + lang + "\n" + std::string(150, 'x') + "\nEnde\n");
    // A flag set before loading is cleared by a load that reads lines.
    staedte().name_belegt[5] = 1;
    staedte().namen_laden(satz);
    EXPECT_EQ(text(staedte().namen[0]), "Weide");
    // Names are cut to 19 characters: the 30 L's keep 19.
    EXPECT_EQ(text(staedte().namen[1]), std::string(19, 'L'));
    // A line of more than 99 characters is read as two.
    EXPECT_EQ(text(staedte().namen[2]), std::string(19, 'x'));
    // Both halves of the 150-character line are cut to 19.
    EXPECT_EQ(text(staedte().namen[3]), std::string(19, 'x'));
    EXPECT_EQ(text(staedte().namen[4]), "Ende");
    // Once the file runs out, every later slot up to the last one, 127, repeats its last line.
    EXPECT_EQ(text(staedte().namen[127]), "Ende");
    EXPECT_EQ(staedte().name_belegt[5], 0);
}

TEST_F(Namensdatei, ThreeLinesFillTheRestWithTheThird) {
    datei("A\nB\nC\n");
    staedte().namen_laden(satz);
    // With three lines, slots 2 through 127 all hold "C".
    EXPECT_EQ(text(staedte().namen[2]), "C");
    EXPECT_EQ(text(staedte().namen[3]), "C");
    EXPECT_EQ(text(staedte().namen[127]), "C");
}

// The umlauts are the font's codes 26..31; 26 (Ä) is the byte a text-mode read takes for the file's end.
TEST_F(Namensdatei, UmlautCodesAreTakenAsTheyStand) {
    const std::string aehren = "\x1ahrenfeld", sued = std::string("S\x1f") + "d Tangsand";
    datei(aehren + "\n" + sued + "\n");
    staedte().namen_laden(satz);
    // Byte 26 is kept and does not stop the read.
    EXPECT_EQ(text(staedte().namen[0]), aehren);
    EXPECT_EQ(text(staedte().namen[1]), sued);
    EXPECT_EQ(text(staedte().namen[127]), sued);
}

TEST_F(Namensdatei, AnEmptyOrMissingFileKeepsTheNamesAndFlags) {
    datei("Erst\n");
    staedte().namen_laden(satz);
    staedte().name_belegt[0] = 1;
    // An empty file and a missing file each leave the earlier name and flag in place, unlike a
    // file with lines.
    datei("");
    staedte().namen_laden(satz);
    fs::remove(basis() / "install" / "Names3.txt");
    staedte().namen_laden(satz);
    EXPECT_EQ(text(staedte().namen[0]), "Erst");
    EXPECT_EQ(staedte().name_belegt[0], 1);
}

TEST_F(Namensdatei, AFoundedCityTakesAFreeNameAndGivesItBackWhenRemoved) {
    // Before any name file the city keeps its record's name.
    ASSERT_EQ(gruenden(60, 60, 0), 0);
    // Without names the record's name is made from the centre coordinates.
    EXPECT_STREQ(staedte().stadt_nummer(1)->name.data(), "Stadt: 60-60");
    staedte().alle_entfernen();
    datei("Nur\n");
    staedte().namen_laden(satz);
    // Every name alike: each founding still ends its draw, with a name of the set.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(gruenden(40 + 60 * i, 60, 0, static_cast<uint32_t>(i + 1)), i);
    int vergeben = 0;
    for (const int32_t f : staedte().name_belegt) vergeben += f;
    // Each founding marks a different flag even though every name reads "Nur".
    EXPECT_EQ(vergeben, 3);
    EXPECT_STREQ(staedte().stadt_nummer(2)->name.data(), "Nur");
    const int index = staedte().stadt_nummer(2)->namensindex;
    // stadt_loeschen takes the slot index, so 1 removes city number 2, whose index was just read.
    staedte().stadt_loeschen(1);
    EXPECT_EQ(staedte().name_belegt[static_cast<size_t>(index)], 0);
}

TEST_F(Stadtliste, StationsAreNamedAfterTheNearestCityInTableOrderThenByNumber) {
    // With no city at all the name is empty.
    EXPECT_EQ(staedte().terminal_name(10, 10), "");
    Stadt& a = stadt(3, 100, 100);
    std::strcpy(a.name.data(), "Halm");
    const std::vector<std::string> erwartet = {"Halm Nord", "Halm Ost",    "Halm Sued",   "Halm West",  "Halm Mitte",
                                               "Halm Zentral", "Halm Wald", "Halm Vorder", "Halm Hinter", "Halm Berg",
                                               "Halm See",  "Halm Neben", "Halm 1",      "Halm 2"};
    // Each call at the same field moves on to the next suffix: twelve words, then numbers.
    for (const std::string& name : erwartet) EXPECT_EQ(staedte().terminal_name(113, 113), name);
    // Two centres at the same truncated distance: the lower slot names it.
    Stadt& b = stadt(1, 100, 126);
    std::strcpy(b.name.data(), "Kopf");
    // City 1's counter is untouched, so its first suffix is used.
    EXPECT_EQ(staedte().terminal_name(113, 126), "Kopf Nord");
}

TEST_F(Stadtliste, SectionSizesAndARoundTripThatKeepsSlotsNamesPlansInfluenceAndCounters) {
    // An empty list writes 2052 bytes: the record count sits at 2048 and records start at 2052.
    EXPECT_EQ(gespeichert().size(), 2052u);
    ASSERT_EQ(gruenden(60, 60, 1, 4), 0);
    ASSERT_EQ(gruenden(160, 160, 2, 9), 1);
    Stadt& fern = stadt(41, 200, 20);
    fern.terminal_zaehler = 7;
    // A name with umlauts (26 is Ä) is kept byte for byte.
    const std::string umlaute = std::string("\x1ahrenfeld S\x1f") + "d";
    fern.name.fill(0);
    std::copy(umlaute.begin(), umlaute.end(), fern.name.begin());
    // Recomputing after the edit keeps the saved attractiveness consistent with the saved
    // influence.
    fern.einfluss_bei(3, 4) = -1;
    fern.attraktivitaet_berechnen();
    // A flag that no city holds is still saved and restored.
    staedte().name_belegt[100] = 1;
    const auto plan = staedte().stadt_nummer(2)->strassenplan;
    const auto einfluss = staedte().stadt_nummer(2)->einfluss;
    const std::vector<uint8_t> erst = gespeichert();
    // Each of the three present cities adds a 5911-byte record.
    EXPECT_EQ(erst.size(), 2052u + 3 * 5911u);

    laden(erst);
    EXPECT_NE(staedte().stadt_nummer(1), nullptr);
    EXPECT_NE(staedte().stadt_nummer(41), nullptr);
    EXPECT_EQ(staedte().stadt_nummer(3), nullptr);
    EXPECT_EQ(staedte().stadt_nummer(2)->strassenplan, plan);
    EXPECT_EQ(staedte().stadt_nummer(2)->einfluss, einfluss);
    EXPECT_EQ(staedte().stadt_nummer(41)->terminal_zaehler, 7);
    EXPECT_EQ(staedte().stadt_nummer(41)->name.data(), umlaute);
    EXPECT_EQ(staedte().stadt_nummer(41)->einfluss_bei(3, 4), -1);
    // The bare record took no name, and the load keeps that as -1.
    EXPECT_EQ(staedte().stadt_nummer(41)->namensindex, -1);
    EXPECT_EQ(staedte().name_belegt[100], 1);
    // Saving what was loaded reproduces the first bytes exactly.
    EXPECT_EQ(gespeichert(), erst);
}

TEST_F(Stadtliste, LoadingRecomputesTheAttractivenessAndCountsTheInhabitants) {
    Stadt& s = stadt(2, 30, 30);
    haus(40, 40, 35, 2);  // class 5: 320 inhabitants
    // A bogus value that the load must overwrite.
    s.attraktivitaet = 12345;
    const std::vector<uint8_t> bytes = gespeichert();
    laden(bytes);
    const Stadt& neu = *staedte().stadt_nummer(2);
    EXPECT_EQ(neu.stadt_einw, 320);
    EXPECT_NE(neu.attraktivitaet, 12345);
    EXPECT_EQ(neu.attraktivitaet, staedte().stadt_nummer(2)->attraktivitaet_berechnen());
}

TEST_F(Stadtliste, NameBytesAfterTheTerminatorAreWrittenAsZeros) {
    Stadt& s = stadt(1, 30, 30);
    s.name.fill('q');
    std::strcpy(s.name.data(), "Au");
    const std::vector<uint8_t> bytes = gespeichert();
    // The name starts 5860 bytes into the first record.
    const size_t name = 2052 + 5860;
    EXPECT_EQ(bytes[name], 'A');
    // The 'q' filler after "Au" is written as zeros, starting at the terminator.
    for (size_t i = name + 2; i < name + 35; ++i) EXPECT_EQ(bytes[i], 0) << i;
}

TEST_F(Stadtliste, TheCheckRefusesWhatNoCityListCanHold) {
    stadt(5, 30, 30);
    stadt(6, 90, 30);
    const std::vector<uint8_t> gut = gespeichert();
    EXPECT_EQ(pruefen(gut), Pruefung::gut);
    // Patches a 4-byte value in host byte order at an offset of the record bytes.
    const auto i32 = [](std::vector<uint8_t>& b, size_t o, int32_t v) { std::memcpy(&b[o], &v, 4); };
    // Start of the second record, after the header and one record.
    const size_t satz2 = 2052 + 5911;
    struct Fall {
        const char* was;
        size_t offset;
        int32_t wert;
    };
    const Fall faelle[] = {
        {"number 0", 2052, 0},         {"number 64", 2052, 64},           {"number twice", satz2, 5},
        {"64 records", 2048, 64},      {"negative count", 2048, -1},      {"plan cell 12", 2052 + 28, 12},
        {"plan cell -1", 2052 + 40, -1}, {"influence -2", 2052 + 2944, -2}, {"origin far off", 2052 + 4, 100000},
    };
    for (const Fall& f : faelle) {
        std::vector<uint8_t> b = gut;
        i32(b, f.offset, f.wert);
        EXPECT_EQ(pruefen(b), Pruefung::kaputt) << f.was;
    }
    std::vector<uint8_t> kurz = gut;
    kurz.resize(kurz.size() - 1);
    // A missing last byte is reported as short, not broken.
    EXPECT_EQ(pruefen(kurz), Pruefung::kurz);
    // The hook is the list's own section.
    MemoryFile datei(gut);
    BinaryReader ein(datei);
    Pruefangaben angaben;
    // The hook registered for the cities' owner gives the same verdict as the list's own check.
    EXPECT_EQ(abschnitt_hook(Abschnitt_eigner::staedte).pruefen(ein, angaben), Pruefung::gut);
}

TEST_F(Stadtliste, AGrownWorldSavesLoadsAndSavesTheSameLevelBytes) {
    // Every load reverses the vehicle list: the cities' bytes are compared without city cars.
    spiel().opt_stadtverkehr = 0;
    ASSERT_EQ(gruenden(40, 40, 0, 2), 0);
    ASSERT_EQ(gruenden(120, 40, 2, 3), 1);
    ASSERT_EQ(gruenden(80, 120, 3, 4), 2);
    // Nine ticks let the three cities grow and start building sites.
    for (int i = 0; i < 9; ++i) staedte().takt();
    MemoryFile erste;
    BinaryWriter aus(erste);
    ASSERT_TRUE(level_schreiben(aus, spiel()));
    for (const auto& s : staedte().staedte)
        if (s) EXPECT_EQ(s->baustelle_x, -1) << "every site is finished before the map is written";
    // The list is emptied first, so the load fills it from nothing.
    staedte().alle_loeschen();
    ASSERT_TRUE(level_einlesen(erste.bytes(), spiel(), Ladeart::spielstand, false));
    MemoryFile zweite;
    BinaryWriter aus2(zweite);
    ASSERT_TRUE(level_schreiben(aus2, spiel()));
    // Write, read as a saved game, then write again: the bytes must match.
    EXPECT_EQ(zweite.bytes(), erste.bytes());
    EXPECT_NE(staedte().stadt_nummer(3), nullptr);
}

}  // namespace

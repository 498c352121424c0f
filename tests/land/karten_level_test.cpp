// The map section of the level file: every kind of field a game writes goes through a save and a load
// unchanged, and a value no game writes makes the file damaged before anything of the running game
// changes.
#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "land/feld_namen.h"
#include "land/kartenvorlage.h"
#include "state/level_laden_speichern.h"
#include "state/level_testumgebung.h"

namespace {

// Byte offset in the saved level where the map's field bytes begin; the round trip compares the
// in-memory field array with the save from here on.
constexpr size_t karte_ab = 32;  // kind of play, own industries, board votes
// Size of the whole map section: every field's raw bytes, laid out as the array lies in memory, so
// a save can be compared with the array directly.
constexpr size_t karte_bytes = static_cast<size_t>(feld_anzahl) * feld_groesse;

// Reads a fixture from the map lab folder whole and in binary; a file that can't be opened reads
// as an empty string, which SetUp refuses.
std::string datei(const std::string& name) {
    std::ifstream ein(std::string(ZARNOVEK_TEST_MAPLAB) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

class KartenLevel : public MitLevel {
protected:
    void SetUp() override {
        MitLevel::SetUp();
        const std::string text = datei("alle_felder.karte");
        ASSERT_FALSE(text.empty());
        const Vorgabedaten tabellen;
        // Fills the running game's map from the text template with default tables; on failure the
        // error's line and message go into the assertion output.
        const auto fehler = vorlage_lesen(text, {spiel().felder, tabellen});
        ASSERT_FALSE(fehler) << fehler->zeile << ": " << fehler->meldung;
    }
    // Fields lie by column: the index is x * karten_groesse + y, so (1, 2) is karten_groesse + 2.
    Feld& feld(int x, int y) { return spiel().felder[static_cast<size_t>(x * karten_groesse + y)]; }
};

TEST_F(KartenLevel, EveryKindOfFieldRoundTripsByteForByte) {
    std::set<int> formen, wegarten, bodenbaender;
    for (const Feld& f : spiel().felder) {
        formen.insert(f.teile_diff());
        wegarten.insert(f.wegart());
        bodenbaender.insert(f.teile_art());
    }
    // Guards the fixture itself: without 15 shapes, 7 way kinds and these six ground values the
    // round trip would not cover every kind of field.
    EXPECT_EQ(formen.size(), 15u);
    EXPECT_EQ(wegarten.size(), 7u);
    EXPECT_EQ(bodenbaender, (std::set<int>{0, 1, 4, 5, 8, 9}));

    const std::vector<uint8_t> erste = speichern();
    const auto* karte = reinterpret_cast<const uint8_t*>(spiel().felder.data());
    ASSERT_TRUE(std::equal(karte, karte + karte_bytes, erste.begin() + karte_ab));
    // Blanking the map means the second save can match only if loading restored every field.
    spiel().felder.fill(Feld{});
    ASSERT_TRUE(laden(erste));
    EXPECT_EQ(speichern(), erste);
}

// Each case alters one bit field of the fixture, saves, restores the fixture and loads; readable
// values sit just below refused ones, so knotennummer 4095 loads while 4096 must leave money, map
// and messages as before apart from one damaged-file box.
TEST_F(KartenLevel, ValuesNoGameWritesMakeTheFileDamagedAndKeepTheGame) {
    struct Fall {
        int x, y;
        const char* name;
        int wert;
        bool lesbar;
    };
    // (119, 105) is the road crossing, (101, 113) forest, (120, 113) the bridge deck, (117, 107) the
    // factory, (101, 101) a city house, (100, 100) bare ground.
    const Fall faelle[] = {
        {100, 100, "hoehe", 15, false},         {100, 100, "hoehe", 14, true},
        {100, 100, "teile_art", 12, false},     {100, 100, "teile_art", 15, false},
        {100, 100, "teile_art", 11, true},      {100, 100, "teile_diff", 15, false},
        {119, 105, "wegart", 7, false},         {119, 105, "wegteil", 18, false},
        {119, 105, "wegteil", 31, false},       {119, 105, "wegteil", 17, true},
        {119, 105, "knotennummer", 4096, false}, {119, 105, "knotennummer", 65535, false},
        {119, 105, "knotennummer", 4095, true}, {101, 113, "baum1", 34, false},
        {101, 113, "baum2", 127, false},        {101, 113, "baum2", 33, true},
        {120, 113, "bridgeteil", 0, false},     {120, 113, "bridgeteil", 10, false},
        {120, 113, "bridgeteil", 12, false},    {120, 113, "bridgeteil", 11, true},
        {120, 113, "brueckentyp", 1, false},    {120, 113, "brueckentyp", 7, false},
        {120, 113, "brueckentyp", 6, true},     {117, 107, "geb_typ", 44, false},
        {117, 107, "geb_typ", 63, false},       {117, 107, "geb_typ", 43, true},
        {101, 101, "stadtb", 54, false},        {101, 101, "stadtb", 63, false},
        {101, 101, "stadtb", 53, true},         {100, 100, "wort8", 0xFFFF, true},
    };
    const Testordner ordner(spiel());
    const std::string pfad = "C:\\ZARNOVEK\\save\\1.lvl";
    const auto karte = std::make_unique<const std::array<Feld, feld_anzahl>>(spiel().felder);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.name << " " << f.wert << " at " << f.x << ", " << f.y);
        // Looks up the named field's setter and getter member pointers; the result is dereferenced
        // unchecked, so every name in the table must exist.
        const Feld_bitfeld& bit = *feld_bitfeld(f.name);
        (feld(f.x, f.y).*bit.setzen)(f.wert);
        ordner.ablegen("user/save/1.lvl", speichern());
        // Restoring before loading makes a refused load recognisable: the map must still equal the
        // fixture, while an accepted load must bring back the altered value.
        spiel().felder = *karte;
        // Sentinel money: a refused load must leave it at 4321.
        spiel().geld[0] = 4321;
        // Cleared so that only the message boxes of this load are counted.
        boxen.clear();

        const Ladeergebnis ergebnis = level_laden(pfad, Ladeart::spielstand);
        if (f.lesbar) {
            EXPECT_EQ(ergebnis, Ladeergebnis::geladen);
            EXPECT_EQ((feld(f.x, f.y).*bit.lesen)(), f.wert);
            // Restores the fixture so the next case again differs in one field only.
            spiel().felder = *karte;
            continue;
        }
        EXPECT_EQ(ergebnis, Ladeergebnis::beschaedigt);
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].text, beschaedigte_leveldatei_text(pfad));
        EXPECT_EQ(spiel().geld[0], 4321);
        // Fields are compared by their raw bytes.
        EXPECT_TRUE(std::equal(karte->begin(), karte->end(), spiel().felder.begin(),
                               [](const Feld& a, const Feld& b) { return a.bytes == b.bytes; }));
    }
}

}  // namespace

/*
 * Tests of saving and loading level files, checked byte by byte against a fixed layout. The
 * fixture `MitLevel` (used here as `LevelDatei`) supplies the game state and the calls
 * `speichern`, `laden` and `i32_bei`; the helpers below copy, cut, splice and patch the saved
 * bytes. Most tests follow one pattern: set state, save, scramble the running state, load, then
 * compare fields. Others damage or truncate the bytes and expect `level_pruefen` to reject them
 * and name the failing section. Hooks registered for vehicles and for the junction, building and
 * city sections show when and in what order other subsystems run during a save and a load.
 */
#include "state/level_datei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

#include "level_testumgebung.h"
#include "rivals/gegner.h"
#include "state/katalog.h"
#include "state/level_laden_speichern.h"

namespace {

// Where the sections of a file with empty junction, building, vehicle and city lists begin.
constexpr size_t bei_karte = 32, bei_knoten = 786'464, bei_geld = 786'468, bei_staedte = 786'512,
                 bei_woche = 788'564, bei_monat = 788'568, bei_jahr = 788'572, bei_zoom = 788'592,
                 bei_drehung = 788'596, bei_farbe = 788'600, bei_ereignis = 788'741, bei_statistik = 788'743,
                 bei_levelparameter = 795'351, bei_ereigniszahl = 795'439, bei_gegner = 799'123,
                 bei_uebernahme = 799'799, bei_prozent = 799'811, bei_lesezeichen = 799'823, bei_ebenen = 799'903,
                 bei_statistik_zusatz = 799'927, bei_zusatz = 800'759, dateiende = 800'775;

// Size of one rival record: `bei_gegner + 224` is where the second rival (`gegner[1]`) begins, and
// a cut at `beginn[28] + 224` ends exactly between the first and second rival.
constexpr size_t frischer_gegner = 224;  // the record of a rival as the rival selection makes one

using LevelDatei = MitLevel;

// Copies the half-open range [von, bis); callers keep von <= bis <= b.size(). Most callers pass
// von = 0 to truncate a file at a given offset.
std::vector<uint8_t> ausschnitt(const std::vector<uint8_t>& b, size_t von, size_t bis) {
    return {b.begin() + static_cast<ptrdiff_t>(von), b.begin() + static_cast<ptrdiff_t>(bis)};
}

// Drops the half-open range [von, bis). For example, ohne(voll, bei_uebernahme,
// bei_statistik_zusatz) removes 799'927 - 799'799 = 128 bytes: the take-over years, percentages,
// bookmarks and layers.
std::vector<uint8_t> ohne(const std::vector<uint8_t>& b, size_t von, size_t bis) {
    std::vector<uint8_t> r = ausschnitt(b, 0, von);
    r.insert(r.end(), b.begin() + static_cast<ptrdiff_t>(bis), b.end());
    return r;
}

// Inserts before offset `bei`, so every later section shifts by neu.size(). Callers then patch the
// matching count so the file stays consistent.
std::vector<uint8_t> eingefuegt(const std::vector<uint8_t>& b, size_t bei, const std::vector<uint8_t>& neu) {
    std::vector<uint8_t> r = b;
    r.insert(r.begin() + static_cast<ptrdiff_t>(bei), neu.begin(), neu.end());
    return r;
}

// The editor save (spielart 1) rewrites the state it saves rather than copying it, so each value
// set below is one the file must not carry.
TEST_F(LevelDatei, EditorSaveOfAnEmptyMapPutsEverySectionWhereTheLayoutSays) {
    Spieldaten& s = spiel();
    s.spielart = 1;
    s.erweitert = 0;
    s.jahr = 1983;
    s.monat = 7;
    s.woche = 2;
    s.vorstandsstimmen = 40;
    s.industrien[2] = 3;
    // A booking and a tile height give the statistics and the map non-zero content. The checks
    // below show the statistics cleared and the height kept.
    ausgabe_buchen(0, 5000, Bilanzzeile::wege);
    levelparameter.endjahr = 1999;
    // Field index 3 * 256 + 4 = 772.
    s.felder[3 * 256 + 4].hoehe_setzen(5);
    // Events as a test run in the editor left them: one ran twice, one is running with changed prices.
    s.ereignisse[3].anzahl = 2;
    s.ereignisse[4].rest = 5;
    s.ereignisse[4].preise[0] = 1;

    const std::vector<uint8_t> b = speichern();

    ASSERT_EQ(b.size(), dateiende);
    // Kind 12 is written although spielart is 1 and erweitert is 0.
    EXPECT_EQ(i32_bei(b, 0), 12) << "the editor writes a free game with the extended set";
    // The value at byte 12 (4 + 2 * 4) reads zero even though industrien[2] was set to 3.
    EXPECT_EQ(i32_bei(b, 4 + 2 * 4), 0);
    EXPECT_EQ(i32_bei(b, 28), 0);
    // Map fields are 12 bytes each from offset 32: field 772 starts at 32 + 9264 = 9296. Byte 9297
    // carries the height set above as 0x50.
    EXPECT_EQ(b[bei_karte + 12 * (3 * 256 + 4) + 1], 0x50);
    EXPECT_EQ(i32_bei(b, bei_knoten), 0);
    EXPECT_EQ(i32_bei(b, bei_staedte + 2048), 0);
    // The week is kept, while the month and year fall back to 0 and 1960 instead of 7 and 1983.
    EXPECT_EQ(i32_bei(b, bei_woche), 2);
    EXPECT_EQ(i32_bei(b, bei_monat), 0);
    EXPECT_EQ(i32_bei(b, bei_jahr), 1960);
    // The 5000 booked above is gone, so the whole statistics block is zero.
    EXPECT_TRUE(std::all_of(b.begin() + bei_statistik, b.begin() + bei_levelparameter, [](uint8_t v) { return v == 0; }));
    // The value at offset +60 in the level parameters is 1960, not the 1999 given to endjahr.
    EXPECT_EQ(i32_bei(b, bei_levelparameter + 60), 1960) << "level parameters reset";
    // The count is followed by 40 records. The distance from the count to the rivals, 799'123 -
    // 795'439 = 3684 = 4 + 40 × 92, fits that layout.
    EXPECT_EQ(i32_bei(b, bei_ereigniszahl), 40);
    // The expected records are built from the catalogue and serialized the same way, so the
    // changed counts, remaining time and prices set above must not appear.
    std::array<Ereignis, ereignis_anzahl> vorgabe;
    katalog::ereignisse_anlegen(vorgabe);
    for (size_t i = 0; i < ereignis_anzahl; ++i) {
        std::array<uint8_t, ereignis_dateigroesse> satz{};
        ereignis_schreiben(vorgabe[i], satz);
        const size_t bei = bei_ereigniszahl + 4 + i * ereignis_dateigroesse;
        EXPECT_EQ(ausschnitt(b, bei, bei + ereignis_dateigroesse), std::vector<uint8_t>(satz.begin(), satz.end()))
            << "event " << i << " as built in";
    }
    // Three rivals, each with take-over year 2060 and 100 percent. The percentages start 12 bytes
    // (three values) after the years.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(i32_bei(b, bei_uebernahme + 4 * i), 2060);
        EXPECT_EQ(i32_bei(b, bei_prozent + 4 * i), 100);
    }
    // 20 bookmarks of -1 fill exactly the 80 bytes up to the layers.
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(i32_bei(b, bei_lesezeichen + 4 * i), -1);
    // Six layer switches of 1 fill the 24 bytes up to the extended statistics.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(i32_bei(b, bei_ebenen + 4 * i), 1);
    EXPECT_TRUE(std::all_of(b.begin() + bei_statistik_zusatz, b.end(), [](uint8_t v) { return v == 0; }));

    // The check walks the same layout.
    const Levelpruefung p = level_pruefen(b, Ladeart::level, false);
    // The check reports section starts by section number: 5 junctions, 11 week, 22 statistics, 28
    // rivals, 35 extension. These must equal the constants above.
    ASSERT_TRUE(p.lesbar);
    EXPECT_EQ(p.beginn[5], static_cast<int64_t>(bei_knoten));
    EXPECT_EQ(p.beginn[11], static_cast<int64_t>(bei_woche));
    EXPECT_EQ(p.beginn[22], static_cast<int64_t>(bei_statistik));
    EXPECT_EQ(p.beginn[28], static_cast<int64_t>(bei_gegner));
    EXPECT_EQ(p.beginn[35], static_cast<int64_t>(bei_zusatz));

    // The editor itself now shows the level as saved.
    EXPECT_EQ(s.spielart, 1);
    // Saving in the editor also changed the running state: year 1960, extended set on, statistics
    // cleared, event counts reset. spielart stays 1.
    EXPECT_EQ(s.jahr, 1960);
    EXPECT_EQ(s.erweitert, 1);
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::wege][0].dieses_jahr, 0);
    EXPECT_EQ(s.ereignisse[3].anzahl, 0);
}

// A free game saved, loaded over a different game and saved again must give identical bytes. The
// many values set here cover most sections.
TEST_F(LevelDatei, FreeGameSurvivesSaveLoadSaveByteForByte) {
    Spieldaten& s = spiel();
    s.erweitert = 1;
    s.woche = 2;
    s.monat = 2;
    s.jahr = 1975;
    s.spielername_setzen(0, "Firma Ost");
    s.spielerfarbe[0] = 2;
    s.drehung = 3;
    s.landschaftstyp = 3;
    s.lesezeichen[4] = 17;
    s.zeige_baeume = 0;
    s.ereignis_pause = 4;
    s.gegner_am_zug = 1;
    s.gegner[1]->uebernahme_jahr = 1990;
    s.gegner[2]->uebernahme_prozent = 140;
    s.felder[77].wald_setzen(1);
    s.ereignisse[3].anzahl = 2;
    levelansicht() = {12.5, -3.25, 4};
    einnahme_buchen(0, 777, 21);
    statistik.kredit = 250'000;
    statistik.uebernommen = {0, 1, 0};
    statistik_zusatz.umsatz_papier.jahr[2][5] = 31;
    // The two reserved bytes are not interpreted; they must survive the round trip unchanged.
    levelparameter.reserviert = {0xAB, 0xCD};
    levelparameter.endkapital = 999;
    zusatzindustrien.erscheinen_papierfabrik = 1990;
    s.geld = {123'456'789'012, -5, 7, 8};
    const std::vector<uint8_t> erste = speichern();
    // The file's first value is 12, and the load below turns it into spielart 2 with erweitert 1.
    EXPECT_EQ(i32_bei(erste, 0), 12);
    EXPECT_EQ(erste[bei_levelparameter + 70], 0xAB);
    EXPECT_EQ(erste[bei_levelparameter + 71], 0xCD);

    // Another game is running when the file is loaded.
    s.spielart = 4;
    s.erweitert = 0;
    s.woche = 0;
    s.monat = 9;
    s.jahr = 2001;
    s.geld = {};
    s.spielername_setzen(0, "Anders");
    levelansicht() = {};
    s.statistik_loeschen();
    levelparameter.reserviert = {0, 0};
    // The occupation set here must be cleared by the load and not kept from the running game.
    s.felder[77].belegt_setzen(2);

    ASSERT_TRUE(laden(erste));
    EXPECT_EQ(s.spielart, 2);
    EXPECT_EQ(s.erweitert, 1);
    EXPECT_EQ(s.woche, 2);
    EXPECT_EQ(s.monat, 2);
    EXPECT_EQ(s.jahr, 1975);
    EXPECT_EQ(s.geld[0], 123'456'789'012);
    // The displayed money follows the loaded money at once.
    EXPECT_EQ(s.geld_angezeigt[0], 123'456'789'012);
    EXPECT_EQ(s.spielername_text(0), "Firma Ost");
    // Only the first colour was set to 2; the other three read 3, 0, 1.
    EXPECT_EQ(s.spielerfarbe, (std::array<uint8_t, 4>{2, 3, 0, 1}));
    EXPECT_EQ(levelansicht().zoom, 4);
    EXPECT_EQ(levelansicht().scroll_v, -3.25);
    EXPECT_EQ(s.felder[77].wald(), 1);
    EXPECT_EQ(s.felder[77].belegt(), 0);
    EXPECT_EQ(statistik.kredit, 250'000);
    EXPECT_EQ(levelparameter.reserviert, (std::array<uint8_t, 2>{0xAB, 0xCD}));
    EXPECT_EQ(s.gegner[2]->uebernahme_prozent, 140);
    // Saving right after the load must reproduce the first file exactly.
    EXPECT_EQ(speichern(), erste);

    // Vehicle and tunnel occupation belong to the vehicles of the game that wrote the file.
    std::vector<uint8_t> belegt = erste;
    // Field 77 starts at 32 + 12 × 77 = 956. Bits set in its bytes 3, 5 and 7 must all be dropped
    // on load, while the forest flag stays.
    const size_t feld = bei_karte + 12 * 77;
    belegt[feld + 3] |= 0x30;
    belegt[feld + 5] |= 0x80;
    belegt[feld + 7] |= 0x01;
    ASSERT_TRUE(laden(belegt));
    EXPECT_EQ(s.felder[77].belegt(), 0);
    EXPECT_EQ(s.felder[77].geb_change(), 0);
    EXPECT_EQ(s.felder[77].tunnel_belegt(), 0);
    EXPECT_EQ(s.felder[77].wald(), 1);
}

// A vehicle list of the vehicle subsystem's shape: placeholders go to the head.
class Testfahrzeug final : public Fahrzeugsatz {
public:
    Testfahrzeug(int32_t art, int32_t kennung) : art_(art), kennung_(kennung) {}
    int32_t satzart() const override { return art_; }
    void speichern(BinaryWriter& aus) const override {
        aus.write_i32(kennung_);
        // 469 + 4 = 473, the size `laden` and `satz_pruefen` skip for kinds other than 8.
        aus.write_bytes(std::vector<uint8_t>(art_ == 8 ? 128 : 469, 0));
        if (art_ != 8) aus.write_i32(0);  // empty route
    }
    void laden(BinaryReader& ein) override {
        kennung_ = ein.read_i32();
        std::vector<uint8_t> rest(art_ == 8 ? 128 : 473);
        ein.read_bytes(rest);
    }
    int32_t kennung() const { return kennung_; }

private:
    int32_t art_;
    int32_t kennung_;
};

// The load builds vehicles through `platzhalter`, which pushes to the front, so the list comes
// back in reverse. Saving 11, 22, 33 and loading gives 33, 22, 11. A second save and load brings
// back 11, 22, 33 and the first file.
TEST_F(LevelDatei, EveryLoadReversesTheVehicleListSoTwoLoadsRestoreIt) {
    std::deque<std::unique_ptr<Testfahrzeug>> liste;
    Fahrzeug_hook h;
    h.liste = [&] {
        std::vector<const Fahrzeugsatz*> r;
        for (const auto& f : liste) r.push_back(f.get());
        return r;
    };
    // Putting placeholders at the front is what reverses the order on each load.
    h.platzhalter = [&](int32_t art) {
        liste.push_front(std::make_unique<Testfahrzeug>(art, 0));
        return liste.front().get();
    };
    h.alle_loeschen = [&] { liste.clear(); };
    // The check reads only the number and skips the rest of the record. It returns `kurz` when the
    // file ends inside it.
    h.satz_pruefen = [](BinaryReader& ein, int32_t art, Fahrzeugangaben& f) {
        f.nummer = ein.read_i32();
        return bytes_ueberspringen(ein, art == 8 ? 128 : 473) ? Pruefung::gut : Pruefung::kurz;
    };
    fahrzeug_hook_anmelden(h);
    liste.push_back(std::make_unique<Testfahrzeug>(8, 11));
    liste.push_back(std::make_unique<Testfahrzeug>(1, 22));
    liste.push_back(std::make_unique<Testfahrzeug>(8, 33));

    const std::vector<uint8_t> erste = speichern();
    ASSERT_TRUE(laden(erste));
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0]->kennung(), 33);
    EXPECT_EQ(liste[2]->kennung(), 11);
    const std::vector<uint8_t> zweite = speichern();
    // The second file holds the same records in reverse order, so it differs from the first.
    EXPECT_NE(zweite, erste);
    ASSERT_TRUE(laden(zweite));
    EXPECT_EQ(liste[0]->kennung(), 11);
    EXPECT_EQ(speichern(), erste);
}

// An older layout has 27 event records and no count before them. A rival on turn and a bookmark
// are set so the test can see that the sections after the events are still found.
TEST_F(LevelDatei, EventSectionWithoutCountIsReadAsTwentySevenRecords) {
    Spieldaten& s = spiel();
    s.gegner_am_zug = 2;
    s.lesezeichen[0] = 99;
    const std::vector<uint8_t> neu = speichern();
    // The file up to where the count would be, then 27 records with years 1960 to 1986, then
    // everything from the rivals on.
    std::vector<uint8_t> alt = ausschnitt(neu, 0, bei_ereigniszahl);
    for (int i = 0; i < 27; ++i) {
        Ereignis e;
        e.start_jahr = 1960 + i;
        e.produkte[0] = static_cast<uint8_t>(i);
        e.preise[0] = 100 + i;
        e.dauer = 3;
        std::array<uint8_t, ereignis_dateigroesse> satz{};
        ereignis_schreiben(e, satz);
        alt.insert(alt.end(), satz.begin(), satz.end());
    }
    alt.insert(alt.end(), neu.begin() + bei_gegner, neu.end());
    // Cleared so that only the load can bring back 2 and 99.
    s.gegner_am_zug = -1;
    s.lesezeichen[0] = -1;

    ASSERT_TRUE(laden(alt));
    EXPECT_EQ(s.ereignisse[0].start_jahr, 1960);
    EXPECT_EQ(s.ereignisse[26].start_jahr, 1986);
    EXPECT_EQ(s.ereignisse[26].preise[0], 126);
    std::array<Ereignis, ereignis_anzahl> eingebaut;
    katalog::ereignisse_anlegen(eingebaut);
    EXPECT_EQ(s.ereignisse[27].start_jahr, eingebaut[27].start_jahr) << "slots past the file keep the built-in events";
    EXPECT_EQ(s.gegner_am_zug, 2) << "the sections after the events are found";
    EXPECT_EQ(s.lesezeichen[0], 99);

    // An old file may end after any of its events: it keeps what it holds and defaults the rest. One
    // that ends inside an event is cut.
    const size_t nach_fuenf = bei_ereigniszahl + 5 * ereignis_dateigroesse;
    ASSERT_TRUE(laden(ausschnitt(alt, 0, nach_fuenf)));
    EXPECT_EQ(s.ereignisse[4].start_jahr, 1964);
    EXPECT_EQ(s.ereignisse[5].start_jahr, eingebaut[5].start_jahr);
    EXPECT_EQ(s.gegner[0]->uebernahme_jahr, 2060);
    EXPECT_EQ(s.lesezeichen[0], -1);
    // These cut points land 40 bytes into the sixth record, one byte before the end of the fifth,
    // and 4 bytes into the first. Each lies inside an event and is reported as section 27.
    for (const size_t ende : {nach_fuenf + 40, nach_fuenf - 1, bei_ereigniszahl + 4}) {
        const Levelpruefung p = level_pruefen(ausschnitt(alt, 0, ende), Ladeart::spielstand, false);
        EXPECT_FALSE(p.lesbar) << ende;
        EXPECT_EQ(p.abschnitt, 27) << ende;
    }
}

// A mission file is the full file without the 128 bytes of take-over years, percentages, bookmarks
// and layers. The mission writer must produce exactly that, and loading it as a mission must keep
// the file's own kind and settings.
TEST_F(LevelDatei, MissionFileWithoutTakeOverBookmarksAndLayersLoadsAsMission) {
    Spieldaten& s = spiel();
    s.spielart = 4;
    s.erweitert = 0;
    statistik_zusatz.umsatz_bau.monat[0][12] = 55;
    // These level parameters are what the load turns into the building type years and product
    // availability checked at the end.
    levelparameter.anzahl[5] = -1;
    levelparameter.erscheinen[0] = 1970;
    zusatzindustrien.erscheinen_baubedarf = 1981;
    const std::vector<uint8_t> voll = speichern();
    const std::vector<uint8_t> mission = ohne(voll, bei_uebernahme, bei_statistik_zusatz);
    MemoryFile geschrieben;
    BinaryWriter aus(geschrieben);
    ASSERT_TRUE(missionslevel_schreiben(aus, s));
    // The comparison covers the whole file, so any extra or missing byte fails.
    EXPECT_EQ(geschrieben.bytes(), mission) << "the mission writer leaves out exactly sections 30 to 33";
    EXPECT_TRUE(level_pruefen(mission, Ladeart::mission, false).lesbar);
    // Cleared and changed before the load so the checks below show what came from the file.
    s.statistik_loeschen();
    s.spielart = 2;
    s.erweitert = 1;

    ASSERT_TRUE(laden(mission, Ladeart::mission));
    EXPECT_EQ(s.spielart, 4);
    EXPECT_EQ(s.erweitert, 0);
    EXPECT_EQ(statistik_zusatz.umsatz_bau.monat[0][12], 55) << "section 34 follows 29 directly";
    EXPECT_EQ(zusatzindustrien.erscheinen_baubedarf, 1981);
    // Without the extended set the load gives the additional industry a count of -1, even though
    // its year 1981 was read.
    EXPECT_EQ(zusatzindustrien.anzahl_baubedarf, -1) << "no extended set";
    EXPECT_EQ(s.gebaeudetypen[15].jahr, 1970);
    EXPECT_EQ(s.gebaeudetypen[26].jahr, jahr_nie) << "no car industry in this level";
    EXPECT_EQ(s.gebaeudetypen[40].jahr, jahr_nie);
    EXPECT_EQ(s.produkte[33].verfuegbar, 0);
    for (const auto& g : s.gegner) EXPECT_EQ(g->zustand, Gegner::zustand_inaktiv);
}

// Each case gives the file's extended-set flag, the overview tab before the load and the tab
// expected after it. Tab 2 falls back to 0 only when the file lacks the extended set.
TEST_F(LevelDatei, AFileWithoutTheExtendedSetLeavesNoExtendedOverviewTabOpen) {
    // (extended set in the file, tab of the vehicle overview before, after the load)
    const struct {
        int32_t erweitert, vorher, nachher;
    } faelle[] = {{0, 2, 0}, {0, 1, 1}, {1, 2, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.erweitert << " " << f.vorher);
        Spieldaten& s = spiel();
        s.erweitert = f.erweitert;
        const std::vector<uint8_t> datei = speichern();
        s.fz_reiter = f.vorher;
        ASSERT_TRUE(laden(datei));
        EXPECT_EQ(s.fz_reiter, f.nachher);
    }
}

// One way to damage a file: a label for the trace and a function from the good bytes to the
// damaged ones.
struct Schaden {
    const char* was;
    std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)> machen;
};

// Copy with one 32-bit value replaced at `at`.
std::vector<uint8_t> mit_i32(const std::vector<uint8_t>& b, size_t at, int32_t v) {
    std::vector<uint8_t> r = b;
    i32_setzen(r, at, v);
    return r;
}
// Copy with one byte replaced.
std::vector<uint8_t> mit_byte(const std::vector<uint8_t>& b, size_t at, uint8_t v) {
    std::vector<uint8_t> r = b;
    r[at] = v;
    return r;
}

// Appends one 5911-byte city record, starting with its number, after the 2048 bytes before the
// count and the count itself. It then sets the count: 2048 + 4 = 2052 = bei_woche - bei_staedte.
std::vector<uint8_t> mit_stadt(const std::vector<uint8_t>& b, int32_t anzahl, int32_t nummer) {
    std::vector<uint8_t> satz = i32_bytes({nummer});
    satz.resize(5911, 0);
    std::vector<uint8_t> r = eingefuegt(b, bei_woche, satz);
    i32_setzen(r, bei_staedte + 2048, anzahl);
    return r;
}

TEST_F(LevelDatei, ShortOrOutOfRangeFilesAreDamagedBeforeAnythingChanges) {
    const std::vector<uint8_t> gut = speichern();
    // Each case damages only one thing: a cut inside a section, a value out of range, or an
    // inserted record with a bad number or kind. Inserted records come with a raised count so the
    // file stays otherwise consistent.
    const std::vector<Schaden> faelle = {
        {"empty file", [](auto&) { return std::vector<uint8_t>{}; }},
        {"ends inside the map", [](auto& b) { return ausschnitt(b, 0, 100'000); }},
        {"ends inside the junction count", [](auto& b) { return ausschnitt(b, 0, bei_knoten + 2); }},
        {"ends before the statistics", [](auto& b) { return ausschnitt(b, 0, bei_statistik); }},
        {"kind of play 7", [](auto& b) { return mit_i32(b, 0, 7); }},
        {"kind of play 99", [](auto& b) { return mit_i32(b, 0, 99); }},
        {"landscape set 0", [](auto& b) { return mit_i32(b, bei_geld + 32, 0); }},
        {"landscape set 5", [](auto& b) { return mit_i32(b, bei_geld + 32, 5); }},
        {"week 4", [](auto& b) { return mit_i32(b, bei_woche, 4); }},
        {"month 12", [](auto& b) { return mit_i32(b, bei_monat, 12); }},
        {"month -1", [](auto& b) { return mit_i32(b, bei_monat, -1); }},
        {"zoom 3", [](auto& b) { return mit_i32(b, bei_zoom, 3); }},
        {"rotation 4", [](auto& b) { return mit_i32(b, bei_drehung, 4); }},
        {"colour 4", [](auto& b) { return mit_byte(b, bei_farbe, 4); }},
        {"running event 40", [](auto& b) { return mit_byte(b, bei_ereignis, 40); }},
        {"running event -3", [](auto& b) { return mit_byte(b, bei_ereignis, 0xFD); }},
        {"scroll not a number",
         [](auto& b) {
             std::vector<uint8_t> r = b;
             const double nan = std::numeric_limits<double>::quiet_NaN();
             // The 16 bytes between the year and the zoom hold two doubles. The NaN goes into the
             // second one.
             std::memcpy(&r[bei_zoom - 8], &nan, 8);
             return r;
         }},
        {"junction count 4096", [](auto& b) { return mit_i32(b, bei_knoten, 4096); }},
        {"junction number 0",
         [](auto& b) {
             // One junction record of 44 bytes: the number 0, then 40 zero bytes, placed right
             // after the count at bei_knoten, which is then set to 1.
             std::vector<uint8_t> r = eingefuegt(b, bei_geld, i32_bytes({0}));
             r.insert(r.begin() + bei_geld + 4, 40, 0);
             i32_setzen(r, bei_knoten, 1);
             return r;
         }},
        {"building count 1 without its owner", [](auto& b) { return mit_i32(b, bei_staedte - 8, 1); }},
        {"vehicle kind 7", [](auto& b) { return mit_i32(eingefuegt(b, bei_staedte, i32_bytes({7})), bei_staedte - 4, 1); }},
        {"city count 64", [](auto& b) { return mit_i32(b, bei_staedte + 2048, 64); }},
        {"city number 0", [](auto& b) { return mit_stadt(b, 1, 0); }},
        {"city number 64", [](auto& b) { return mit_stadt(b, 1, 64); }},
        {"event count 41", [](auto& b) { return mit_i32(b, bei_ereigniszahl, 41); }},
        {"event count -1", [](auto& b) { return mit_i32(b, bei_ereigniszahl, -1); }},
        {"rival profile 5", [](auto& b) { return mit_i32(b, bei_gegner + 24, 5); }},
        {"rival on turn 3", [](auto& b) { return mit_i32(b, bei_uebernahme - 4, 3); }},
    };
    // Only readability is checked; which section reports the damage is left open here.
    for (const Schaden& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_FALSE(level_pruefen(f.machen(gut), Ladeart::spielstand, false).lesbar);
    }
    // A city with a number in range is walked over and the file stays readable.
    EXPECT_TRUE(level_pruefen(mit_stadt(gut, 1, 63), Ladeart::spielstand, false).lesbar);
}

// Files written before the later sections existed end between two sections: from the level parameters
// on, a file may end before any section, and what it lacks takes its defaults. A file that ends inside a
// section, or inside the statistics or before them, is cut.
TEST_F(LevelDatei, AFileCutInsideASectionIsDamagedAndOneEndingBetweenTwoLoads) {
    // Gives rival 1 an order, so the file is cut from a state whose rival has a non-empty order
    // list.
    spiel().gegner[1]->auftraege.hinzufuegen(40, 41);
    const std::vector<uint8_t> voll = speichern();
    MemoryFile mission;
    BinaryWriter aus(mission);
    ASSERT_TRUE(missionslevel_schreiben(aus, spiel()));
    // Full saves and mission files are cut the same way, each checked with its own load kind.
    for (const auto& fall : {std::pair{Ladeart::spielstand, voll}, std::pair{Ladeart::mission, mission.bytes()}}) {
        const Ladeart art = fall.first;
        const std::vector<uint8_t>& datei = fall.second;
        const Levelpruefung gliederung = level_pruefen(datei, art, false);
        ASSERT_TRUE(gliederung.lesbar);
        const auto bis = [&](size_t ende) { return level_pruefen(ausschnitt(datei, 0, ende), art, false); };
        // The sections the file holds from the statistics on, each by its number and first byte.
        std::vector<std::pair<int, size_t>> abschnitte;
        // Collects the sections from the last mandatory one on. A negative start means the file
        // lacks that section. A sentinel at the file size closes the last section.
        for (int n = letzter_pflichtabschnitt; n <= abschnitt_anzahl; ++n)
            if (const int64_t anfang = gliederung.beginn[static_cast<size_t>(n)]; anfang >= 0)
                abschnitte.emplace_back(n, static_cast<size_t>(anfang));
        abschnitte.emplace_back(0, datei.size());
        for (size_t i = 0; i + 1 < abschnitte.size(); ++i) {
            const auto [nummer, anfang] = abschnitte[i];
            SCOPED_TRACE(testing::Message() << (art == Ladeart::mission ? "mission, " : "") << "section " << nummer);
            // A cut exactly at a section start is readable only for sections after the last
            // mandatory one.
            EXPECT_EQ(bis(anfang).lesbar, nummer > letzter_pflichtabschnitt) << "ends before it";
            // A cut one byte into a section, or one byte before the next starts, must fail and
            // name that section.
            for (const size_t ende : {anfang + 1, abschnitte[i + 1].second - 1}) {
                const Levelpruefung p = bis(ende);
                EXPECT_FALSE(p.lesbar) << "ends " << ende - anfang << " bytes into it";
                EXPECT_EQ(p.abschnitt, nummer);
            }
        }
        // Even within the rivals, a cut between two whole records is rejected.
        EXPECT_FALSE(bis(static_cast<size_t>(gliederung.beginn[28]) + frischer_gegner).lesbar)
            << "ends between two rivals";
    }
}

// Each cut below ends exactly between two sections. Everything before the cut is read and
// everything after it takes its default.
TEST_F(LevelDatei, AFileEndingBetweenTwoSectionsLoadsWithDefaults) {
    Spieldaten& s = spiel();
    s.jahr = 1977;
    s.lesezeichen[2] = 5;
    s.gegner[0]->uebernahme_jahr = 1980;
    s.gegner[0]->denkpause = 66;
    ausgabe_buchen(0, 1234, Bilanzzeile::gebaeude);
    levelparameter.endjahr = 1999;
    s.zeige_baeume = 0;
    const std::vector<uint8_t> voll = speichern();

    // After the statistics: reset level parameters, built-in events, fresh rivals, no take-over terms.
    s.ereignisse[0].anzahl = 9;
    ASSERT_TRUE(laden(ausschnitt(voll, 0, bei_levelparameter)));
    EXPECT_EQ(s.jahr, 1977);
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::gebaeude][0].dieses_jahr, 1234);
    EXPECT_EQ(levelparameter.endjahr, 1960);
    EXPECT_EQ(s.ereignisse[0].anzahl, 0);
    EXPECT_EQ(s.gegner[0]->denkpause, s.gegner_profile[0].denkpause);
    EXPECT_EQ(s.gegner[0]->uebernahme_jahr, 2060);
    EXPECT_EQ(s.lesezeichen[2], -1);

    // Before the rivals: the level parameters are read, the rivals start afresh.
    ASSERT_TRUE(laden(ausschnitt(voll, 0, bei_gegner)));
    EXPECT_EQ(levelparameter.endjahr, 1999);
    EXPECT_EQ(s.gegner[0]->denkpause, s.gegner_profile[0].denkpause);

    // Right before the display layers: take-over data and bookmarks fall back although present.
    ASSERT_TRUE(laden(ausschnitt(voll, 0, bei_ebenen)));
    EXPECT_EQ(s.gegner[0]->denkpause, 66);
    EXPECT_EQ(s.gegner[0]->uebernahme_jahr, 2060);
    EXPECT_EQ(s.lesezeichen[2], -1);

    // Set to 1 so that the 0 after the full load shows the layer section was read.
    s.zeige_baeume = 1;
    ASSERT_TRUE(laden(voll));
    EXPECT_EQ(s.gegner[0]->uebernahme_jahr, 1980);
    EXPECT_EQ(s.lesezeichen[2], 5);
    EXPECT_EQ(s.zeige_baeume, 0);
}

// Pins the byte layout of one rival record and shows that loading keeps the record's values but
// empties the orders, lines, route and pairs the running game had built.
TEST_F(LevelDatei, RivalRecordsHoldTheRivalsOwnValuesAndNoListsOfAnEarlierGame) {
    Spieldaten& s = spiel();
    Gegner& g = *s.gegner[1];
    g.zustand = Gegner::zustand_stadtsuche;
    g.stadt = 17;
    g.wartezaehler = 5;
    g.schritt = 3;
    g.plan = {11, 12, 13, 14};
    g.versuch = 2;
    g.kandidaten_anzahl = 2;
    g.kandidaten[0] = 4;
    g.kandidaten[1] = 9;
    g.stadt_index = 6;
    g.reserviert[11] = 0x5A;
    g.such_x = 100;
    g.ziel_y = 200;
    g.letzte_richtung = 2;
    g.generation = 4;
    const std::vector<uint8_t> erste = speichern();

    // Second record (gegner[1]). Plan 1 comes before plan 0, the one-byte attempt leaves plan 3 at
    // +77, and candidates are single bytes with 255 marking an unused slot.
    const size_t satz = bei_gegner + 224;
    EXPECT_EQ(i32_bei(erste, satz + 0), Gegner::zustand_stadtsuche);
    EXPECT_EQ(i32_bei(erste, satz + 8), 17);
    EXPECT_EQ(i32_bei(erste, satz + 16), 5);
    EXPECT_EQ(i32_bei(erste, satz + 20), 2) << "company number";
    EXPECT_EQ(i32_bei(erste, satz + 56), 3);
    EXPECT_EQ(i32_bei(erste, satz + 60), 12) << "plan 1 before plan 0";
    EXPECT_EQ(i32_bei(erste, satz + 64), 11);
    EXPECT_EQ(i32_bei(erste, satz + 72), 13);
    EXPECT_EQ(erste[satz + 76], 2) << "the attempt is one byte";
    EXPECT_EQ(i32_bei(erste, satz + 77), 14);
    EXPECT_EQ(erste[satz + 86], 9);
    EXPECT_EQ(erste[satz + 87], 255) << "unused candidate";
    EXPECT_EQ(erste[satz + 163], 0x5A);
    EXPECT_EQ(i32_bei(erste, satz + 172), 100);
    EXPECT_EQ(i32_bei(erste, satz + 188), 200);
    EXPECT_EQ(i32_bei(erste, satz + 204), 4);
    EXPECT_EQ(i32_bei(erste, satz + 208), -1);

    // The running game's rival has plans and lines of its own when the file is loaded.
    g.stadt = -1;
    g.generation = 3;
    g.reserviert = {};
    g.auftrag = g.auftraege.hinzufuegen(1, 2);
    g.linie = g.linien.hinzufuegen(3, 4);
    g.strecke[0].legen(5, 6, 1);
    g.paare.vorne_einfuegen(7, 8);
    ASSERT_TRUE(laden(erste));
    EXPECT_EQ(g.stadt, 17);
    EXPECT_EQ(g.plan, (std::array<int32_t, 4>{11, 12, 13, 14}));
    EXPECT_EQ(g.versuch, 2);
    EXPECT_EQ(g.generation, 4);
    EXPECT_EQ(g.reserviert[11], 0x5A);
    EXPECT_EQ(g.auftraege.erster, nullptr);
    EXPECT_EQ(g.linien.erster, nullptr);
    EXPECT_EQ(g.auftrag, nullptr);
    EXPECT_EQ(g.linie, nullptr);
    EXPECT_TRUE(g.strecke[0].ist_leer());
    EXPECT_TRUE(g.paare.ist_leer());
    // The cleared lists leave the bytes unchanged on the next save.
    EXPECT_EQ(speichern(), erste);
}

// The month is zero-based here: monat = 1 is saved as February and monat = 2 as March.
TEST_F(LevelDatei, LoadAppliesTheCatalogueRulesAndClearsTheNews) {
    Spieldaten& s = spiel();
    s.jahr = 1962;
    s.monat = 1;
    // The third value 7 does not survive the load.
    statistik.uebernommen = {0, 1, 7};
    s.ereignis_aktiv = 5;
    s.letzte_news = {3, 4, 5, 6, 7};
    const std::vector<uint8_t> februar = speichern();
    s.monat = 2;
    const std::vector<uint8_t> maerz = speichern();

    ASSERT_TRUE(laden(februar));
    EXPECT_EQ(statistik.uebernommen, (std::array<int32_t, 3>{0, 1, 0}));
    const Ereignis& e = s.ereignisse[5];
    // The active event 5 must name at least one product, so the price loop below checks something.
    ASSERT_NE(e.produkte[0], kein_produkt);
    for (size_t i = 0; i < ereignis_produkte; ++i) {
        if (e.produkte[i] != kein_produkt) {
            EXPECT_EQ(s.produkte[e.produkte[i]].preis, e.preise[i]);
        }
    }
    // Only index 3 keeps its value after the load; the others become -1.
    EXPECT_EQ(s.letzte_news, (std::array<int32_t, 5>{-1, -1, -1, 6, -1}));
    EXPECT_EQ(s.produkte[11].jahr, 1962);
    // Product 11, with year 1962, is not yet available in February but is in March.
    EXPECT_EQ(s.produkte[11].verfuegbar, 0) << "a product of this year appears in March";
    ASSERT_TRUE(laden(maerz));
    EXPECT_EQ(s.produkte[11].verfuegbar, 1);
}

TEST_F(LevelDatei, ALoadForgetsTheTruckAndLocomotiveShopsChoicesButNotTheShipAndAircraftRows) {
    const std::vector<uint8_t> datei = speichern();
    // After the load the first three choices are 0 and the last two keep 2 and 1.
    spiel().kauf_wahl = {6, 2, 1, 2, 1};
    ASSERT_TRUE(laden(datei));
    EXPECT_EQ(spiel().kauf_wahl, (std::array<int32_t, 5>{0, 0, 0, 2, 1}));
}

// Starting a career level (third argument true) reads the level from the file but keeps the
// player's board votes, colour, name and grid option. It also clears the take-over statistics,
// rival states, bookmarks and news.
TEST_F(LevelDatei, CareerLevelStartReadsOnlyTheLevelsBeginning) {
    Spieldaten& s = spiel();
    s.spielart = 3;
    s.erweitert = 0;
    s.jahr = 1962;
    s.monat = 0;
    s.vorstandsstimmen = 12;
    s.spielerfarbe[0] = 1;
    s.spielername_setzen(0, "Aus der Datei");
    s.ereignis_aktiv = 5;
    s.lesezeichen[0] = 3;
    statistik.uebernommen = {1, 1, 0};
    levelparameter.anzahl[1] = -1;
    const std::vector<uint8_t> karriere = speichern();
    EXPECT_EQ(i32_bei(karriere, 0), 3);

    s.vorstandsstimmen = 30;
    s.spielerfarbe = {3, 0, 1, 2};
    s.spielername_setzen(0, "Spielerin");
    s.zeige_gitternetz = 0;
    s.gegner[0]->zustand = Gegner::zustand_entscheiden;
    ASSERT_TRUE(laden(karriere, Ladeart::spielstand, true));
    EXPECT_EQ(s.spielart, 3);
    EXPECT_EQ(s.vorstandsstimmen, 30);
    EXPECT_EQ(s.spielerfarbe[0], 3);
    EXPECT_EQ(s.spielername_text(0), "Spielerin");
    EXPECT_EQ(s.zeige_gitternetz, 1);
    EXPECT_EQ(statistik.uebernommen, (std::array<int32_t, 3>{0, 0, 0}));
    // At a level start product 11 is available from month 0 of 1962, with no wait for March.
    EXPECT_EQ(s.produkte[11].verfuegbar, 1) << "the year alone decides at a level start";
    EXPECT_EQ(s.letzte_news[3], -1);
    EXPECT_EQ(s.gebaeudetypen[22].jahr, jahr_nie);
    EXPECT_EQ(s.gebaeudetypen[40].jahr, jahr_nie);
    EXPECT_EQ(s.lesezeichen[0], -1);
    for (const auto& g : s.gegner) {
        EXPECT_EQ(g->zustand, Gegner::zustand_inaktiv);
        EXPECT_EQ(g->uebernahme_jahr, 2060);
    }

    // A career file marked with the extended set still starts a career level without it.
    ASSERT_TRUE(laden(mit_i32(karriere, 0, 13), Ladeart::spielstand, true));
    EXPECT_EQ(s.spielart, 3);
    EXPECT_EQ(s.erweitert, 0);
}

// Each hook records its call in `ablauf`. The expected order is: before-save, clearing buildings,
// reading the junction, cities after load, then buildings after load with the year already loaded.
TEST_F(LevelDatei, HooksOfOtherSubsystemsRunAtTheirPlaces) {
    std::vector<std::string> ablauf;
    Abschnitt_hook knoten;
    // Writes a junction count of 1 and one 44-byte record: number 9 plus 40 zero bytes.
    knoten.schreiben = [&](BinaryWriter& aus) {
        aus.write_i32(1);
        aus.write_i32(9);
        aus.write_bytes(std::vector<uint8_t>(40, 0));
    };
    knoten.laden = [&](BinaryReader& ein) {
        const int32_t n = ein.read_i32();
        const int32_t nummer = ein.read_i32();
        std::vector<uint8_t> satz(40);
        ein.read_bytes(satz);
        ablauf.push_back("knoten " + std::to_string(n) + " " + std::to_string(nummer));
    };
    abschnitt_hook_anmelden(Abschnitt_eigner::knoten, knoten);
    Abschnitt_hook gebaeude;
    gebaeude.leeren = [&] { ablauf.push_back("gebaeude leeren"); };
    gebaeude.nach_laden = [&] { ablauf.push_back("gebaeude nach laden im jahr " + std::to_string(spiel().jahr)); };
    abschnitt_hook_anmelden(Abschnitt_eigner::gebaeude, gebaeude);
    Abschnitt_hook staedte;
    staedte.vor_dem_speichern = [&] { ablauf.push_back("haeuser fertig"); };
    staedte.nach_laden = [&] { ablauf.push_back("stadtautos"); };
    abschnitt_hook_anmelden(Abschnitt_eigner::staedte, staedte);

    spiel().jahr = 1999;
    const std::vector<uint8_t> b = speichern();
    EXPECT_EQ(i32_bei(b, bei_knoten + 4), 9);
    // The file grows by that 44-byte record.
    EXPECT_EQ(b.size(), dateiende + 44);
    ASSERT_TRUE(laden(b));
    EXPECT_EQ(ablauf, (std::vector<std::string>{"haeuser fertig", "gebaeude leeren", "knoten 1 9", "stadtautos",
                                                "gebaeude nach laden im jahr 1999"}));

    // Back to the way network's own section: without a landscape object the junction is walked over
    // and not written again.
    abschnitt_hook_abmelden(Abschnitt_eigner::knoten);
    // With no junction hook the load walks over the record, and the next save is back at the base
    // size.
    ASSERT_TRUE(laden(b));
    EXPECT_EQ(speichern().size(), dateiende);
}

TEST_F(LevelDatei, ShortWriteAnywhereIsReportedAtTheEnd) {
    MemoryFile voll;
    // A limit of 1000 bytes ends writing inside the map section.
    voll.set_write_limit(1000);
    BinaryWriter aus(voll);
    EXPECT_FALSE(level_schreiben(aus, spiel()));

    Abschnitt_hook staedte;
    staedte.schreiben = [](BinaryWriter& a) { a.mark_failed(); };
    abschnitt_hook_anmelden(Abschnitt_eigner::staedte, staedte);
    MemoryFile datei;
    BinaryWriter aus2(datei);
    EXPECT_FALSE(level_schreiben(aus2, spiel()));
    // The city hook writes nothing, so the 2052 bytes of the city section are missing, yet every
    // later section is still written.
    EXPECT_EQ(datei.bytes().size(), dateiende - 2052) << "writing goes on after the failure";
}

}  // namespace

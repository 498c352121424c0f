// Damage in the rivals' records of a save the game wrote after two years of play: a list count whose
// records the rest of the file cannot hold, a train number that names no train of the rival or a train
// another line runs, trains swapped between two rivals, and a file cut anywhere inside a section. Each
// such file is refused with the damaged-file box and leaves the running game as it was; the untouched
// save loads with its rival records as they were, and a file that ends between two sections still loads
// with every train its owner's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "buildings/gebaeude_liste.h"
#include "land/welt_umgebung.h"
#include "rivals/gegner.h"
#include "simulation/spielschritt.h"
#include "state/level_datei.h"
#include "state/level_laden_speichern.h"
#include "state/level_testumgebung.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

constexpr int32_t groesste = std::numeric_limits<int32_t>::max();

// Where a rival record's counts and train numbers lie in the file.
struct Satzstellen {
    size_t auftraege = 0;               // the job list's count of records (its own count follows)
    size_t linien = 0;                  // the line list's count of records
    size_t sackgassen = 0;              // the dead-end stack's count
    size_t paare = 0;                   // the pair count
    size_t ende = 0;                    // the first byte after the record
    std::vector<size_t> auftragszuege;  // each job's train number
    std::vector<size_t> linienzuege;    // each line's train number
};

Satzstellen satz_ab(const std::vector<uint8_t>& b, size_t at) {
    Satzstellen s;
    // A stack's or the pairs' count and its records.
    const auto zahl = [&](size_t satz) {
        const auto n = static_cast<size_t>(i32_bei(b, at));
        at += 4;
        return n * satz;
    };
    const auto liste = [&](size_t& stelle, std::vector<size_t>& zuege) {
        stelle = at;
        const size_t n = static_cast<size_t>(i32_bei(b, at));
        at += 8;
        for (size_t i = 0; i < n; ++i, at += 99) zuege.push_back(at + 89);
    };
    at += 32;
    liste(s.auftraege, s.auftragszuege);
    for (int route = 0; route < 2; ++route) at += zahl(28);
    liste(s.linien, s.linienzuege);
    at += 12;
    s.sackgassen = at;
    at += zahl(28);
    at += 4 + 1 + 4 + 4 + 63 + 4 + 12;
    s.paare = at;
    at += zahl(8);
    s.ende = at + 56;
    return s;
}

// The rivals whose first line runs its train, by slot.
std::vector<size_t> mit_linienzug(const std::vector<uint8_t>& datei, std::span<const Satzstellen> satz) {
    std::vector<size_t> r;
    for (size_t slot = 0; slot < satz.size(); ++slot)
        if (!satz[slot].linienzuege.empty() && i32_bei(datei, satz[slot].linienzuege[0]) > 0) r.push_back(slot);
    return r;
}

class GegnerDateiSchaeden : public MitWelt {
protected:
    void SetUp() override {
        MitWelt::SetUp();
        Level_dienste d;
        d.meldung = [this](std::string_view text, platform::BoxButtons) {
            meldungen.emplace_back(text);
            return platform::BoxResult::ok;
        };
        level_dienste_setzen(std::move(d));
    }
    void TearDown() override {
        level_dienste_setzen({});
        fahrzeug_liste.alle_loeschen();
        MitWelt::TearDown();
    }

    // January 1962 of a free game on a generated world, its three rivals (profiles 0..2) at play from
    // January 1960 as the main loop runs them, saved as the game saves. Played once for the suite.
    const std::vector<uint8_t>& spielstand_1962() {
        static const std::vector<uint8_t> datei = [this] {
            platform::zufall_start(1);
            einstellen(1, 2, 2, 2);
            generieren();
            Spieldaten& s = spiel();
            s.spielart = Spielart::frei;
            s.jahr = 1960;
            s.monat = s.woche = 0;
            for (int slot = 0; slot < gegner_anzahl; ++slot)
                s.gegner[static_cast<size_t>(slot)] = std::make_unique<Gegner>(slot, slot);
            s.spiel_beendet = 0;
            for (uint32_t uhr = 1; s.jahr < 1962; ++uhr) simulation_schritt(uhr);
            return speichern();
        }();
        return datei;
    }
    // The places of the three rival records in a save, which end where the next section begins.
    std::array<Satzstellen, gegner_anzahl> rivalensaetze(const std::vector<uint8_t>& datei) {
        const Levelpruefung gliederung = level_pruefen(datei, Ladeart::spielstand, false);
        EXPECT_TRUE(gliederung.lesbar);
        std::array<Satzstellen, gegner_anzahl> satz;
        size_t at = static_cast<size_t>(gliederung.beginn[28]);
        for (Satzstellen& s : satz) at = (s = satz_ab(datei, at)).ende;
        EXPECT_EQ(at, static_cast<size_t>(gliederung.beginn[29]));
        return satz;
    }

    std::vector<uint8_t> speichern() {
        MemoryFile datei;
        BinaryWriter aus(datei);
        EXPECT_TRUE(level_schreiben(aus, spiel()));
        return datei.bytes();
    }
    // The bytes the running game writes after two loads of its own save, and after every second
    // load from then on: a load clears what the map and the cities held only while the game ran, and
    // each load reverses the vehicle list.
    std::vector<uint8_t> eingeschwungen() {
        for (int i = 0; i < 2; ++i) EXPECT_EQ(laden(speichern()), Ladeergebnis::geladen);
        return speichern();
    }
    // The bytes as a saved game in slot 4, loaded from there.
    Ladeergebnis laden(const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(ordner / "user" / "save");
        std::ofstream(ordner / "user" / "save" / "4.lvl", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        meldungen.clear();
        return level_laden(pfad, Ladeart::spielstand);
    }

    // Each train's owner by its number.
    static std::map<int32_t, int32_t> zugbesitzer() {
        std::map<int32_t, int32_t> r;
        for (const auto& f : fahrzeug_liste.fahrzeuge)
            if (f->ist_zug()) r[f->nummer] = f->besitzer;
        return r;
    }

    const std::string pfad = "C:\\ZARNOVEK\\save\\4.lvl";
    std::vector<std::string> meldungen;
};

TEST_F(GegnerDateiSchaeden, ACountTooLargeForTheFileOrATrainNoLineMayRunMakesTheSaveDamaged) {
    const std::vector<uint8_t>& datei = spielstand_1962();
    const std::array<Satzstellen, gegner_anzahl> satz = rivalensaetze(datei);
    // By now two rivals run a line with its train, and one has jobs.
    const std::vector<size_t> mit_zug = mit_linienzug(datei, satz);
    ASSERT_GE(mit_zug.size(), 2u);
    const auto mit_auftrag = std::find_if(satz.begin(), satz.end(),
                                          [](const Satzstellen& s) { return !s.auftragszuege.empty(); });
    ASSERT_NE(mit_auftrag, satz.end());
    const Satzstellen& a = satz[mit_zug[0]];
    const Satzstellen& letzter = satz.back();
    const int32_t zug_a = i32_bei(datei, a.linienzuege[0]);
    const int32_t zug_b = i32_bei(datei, satz[mit_zug[1]].linienzuege[0]);
    const bool auftrag_bei_a = mit_auftrag == satz.begin() + static_cast<std::ptrdiff_t>(mit_zug[0]);

    ASSERT_EQ(laden(datei), Ladeergebnis::geladen);
    int32_t hoechste_nummer = 0;
    for (const auto& f : fahrzeug_liste.fahrzeuge) hoechste_nummer = std::max(hoechste_nummer, f->nummer);
    const std::vector<Beschaedigung> werte = {
        {"lines counted 1000", a.linien, 1000, false},
        {"lines counted 2^31-1", a.linien, groesste, false},
        {"the last rival's jobs counted 1000", letzter.auftraege, 1000, false},
        {"dead ends counted 2^31-1", a.sackgassen, groesste, false},
        {"the last rival's pairs counted 2^31-1", letzter.paare, groesste, false},
        {"a line's train a number no vehicle has", a.linienzuege[0], hoechste_nummer + 1, false},
        {"a line's train 0", a.linienzuege[0], 0, false},
        {"a line's train -2", a.linienzuege[0], -2, false},
        {"a line's train another rival's line's", a.linienzuege[0], zug_b, false},
        {"a job's train another rival's line's", mit_auftrag->auftragszuege[0], auftrag_bei_a ? zug_b : zug_a, false},
    };
    std::vector<std::pair<std::string, std::vector<uint8_t>>> faelle;
    for (const Beschaedigung& f : werte) faelle.emplace_back(f.name, beschaedigt(datei, f));
    const Levelpruefung gliederung = level_pruefen(datei, Ladeart::spielstand, false);
    const auto bei = [&](int nummer, size_t dahinter) {
        return static_cast<size_t>(gliederung.beginn[static_cast<size_t>(nummer)]) + dahinter;
    };
    const std::pair<const char*, size_t> schnitte[] = {
        {"cut 41 bytes into the statistics", bei(22, 41)},
        {"cut inside the level parameters", bei(23, 40)},
        {"cut inside the last vehicle news", bei(25, 2)},
        {"cut after the tenth market event", bei(27, 10 * ereignis_dateigroesse)},
        {"cut between two rivals' records", satz[0].ende},
        {"cut after a rival's line counts", a.linien + 8},
        {"cut after a rival's last line", a.linien + 8 + 99 * a.linienzuege.size()},
        {"cut inside the rival on turn", bei(29, 1)},
        {"cut inside the bookmarks", bei(32, 44)},
        {"cut inside the extra statistics", bei(34, 100)},
        {"cut one byte short", datei.size() - 1},
    };
    for (const auto& [name, ende] : schnitte)
        faelle.emplace_back(name,
                            std::vector<uint8_t>(datei.begin(), datei.begin() + static_cast<std::ptrdiff_t>(ende)));

    // The running game is another one: whatever a refused load read would show in its save.
    spiel().jahr = 1977;
    gegner_ersetzen(spiel(), static_cast<int>(mit_zug[0]));
    const std::vector<uint8_t> vorher = eingeschwungen();
    for (const auto& [name, bytes] : faelle) {
        SCOPED_TRACE(name);
        EXPECT_EQ(laden(bytes), Ladeergebnis::beschaedigt);
        EXPECT_EQ(meldungen, std::vector<std::string>{beschaedigte_leveldatei_text(pfad)});
        if (speichern() == vorher) continue;
        ADD_FAILURE() << "the running game changed";
        ASSERT_EQ(laden(vorher), Ladeergebnis::geladen);
        ASSERT_EQ(laden(speichern()), Ladeergebnis::geladen);
        ASSERT_TRUE(speichern() == vorher) << "the running game could not be brought back";
    }
}

// A file that ends between two sections ends there: what it holds is read, the rivals it holds no record
// of start afresh, and every train stays its owner's.
TEST_F(GegnerDateiSchaeden, TheUntouchedSaveAndFilesEndingBetweenTwoSectionsLoad) {
    const std::vector<uint8_t>& datei = spielstand_1962();
    ASSERT_EQ(laden(datei), Ladeergebnis::geladen);
    EXPECT_TRUE(meldungen.empty());
    const std::vector<uint8_t> einmal = speichern();
    // The rivals' records come back byte for byte.
    const auto abschnitt = [](const std::vector<uint8_t>& b, int nummer) {
        const Levelpruefung p = level_pruefen(b, Ladeart::spielstand, false);
        return std::vector<uint8_t>(b.begin() + p.beginn[static_cast<size_t>(nummer)],
                                    b.begin() + p.beginn[static_cast<size_t>(nummer) + 1]);
    };
    EXPECT_TRUE(abschnitt(einmal, 28) == abschnitt(datei, 28));
    // What the running game held only while it ran is gone with the first load.
    EXPECT_TRUE(eingeschwungen() == einmal);

    ASSERT_EQ(laden(datei), Ladeergebnis::geladen);
    const std::map<int32_t, int32_t> besitzer = zugbesitzer();
    ASSERT_TRUE(std::any_of(besitzer.begin(), besitzer.end(), [](const auto& z) { return z.second != 0; }));
    const Levelpruefung gliederung = level_pruefen(datei, Ladeart::spielstand, false);
    for (int nummer = letzter_pflichtabschnitt + 1; nummer <= abschnitt_anzahl; ++nummer) {
        SCOPED_TRACE(testing::Message() << "ends before section " << nummer);
        const auto ende = static_cast<std::ptrdiff_t>(gliederung.beginn[static_cast<size_t>(nummer)]);
        EXPECT_EQ(laden(std::vector<uint8_t>(datei.begin(), datei.begin() + ende)), Ladeergebnis::geladen);
        EXPECT_EQ(zugbesitzer(), besitzer);
    }
}

// A rival's record gives back the trains it names; the train of a line the record lost stays the rival's,
// as its stops are the rival's stations, and a line without a train loads: a rival scraps a line's train
// when it moves the line to a newer rail kind and buys the next once the rail is laid. Trains swapped
// between two rivals' lines would each change hands: the file is damaged.
TEST_F(GegnerDateiSchaeden, ATrainStaysTheRivalsWhoseStationsItServes) {
    const std::vector<uint8_t>& datei = spielstand_1962();
    const std::array<Satzstellen, gegner_anzahl> satz = rivalensaetze(datei);
    const std::vector<size_t> mit_zug = mit_linienzug(datei, satz);
    ASSERT_GE(mit_zug.size(), 2u);
    const Satzstellen& a = satz[mit_zug[0]];
    const int32_t zug_a = i32_bei(datei, a.linienzuege[0]);
    const int32_t zug_b = i32_bei(datei, satz[mit_zug[1]].linienzuege[0]);

    ASSERT_EQ(laden(beschaedigt(datei, {"the line without its train", a.linienzuege[0], -1, false})),
              Ladeergebnis::geladen);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(spiel().gegner[mit_zug[0]]->linien.erster->zug, nullptr);
    EXPECT_EQ(zugbesitzer().at(zug_a), static_cast<int32_t>(mit_zug[0]) + 1);

    // Every job and line of the two rivals that names one of the trains names the other.
    std::vector<uint8_t> getauscht = datei;
    for (const Satzstellen& s : satz)
        for (const std::vector<size_t>* stellen : {&s.auftragszuege, &s.linienzuege})
            for (size_t stelle : *stellen) {
                const int32_t zug = i32_bei(datei, stelle);
                if (zug == zug_a || zug == zug_b) i32_setzen(getauscht, stelle, zug == zug_a ? zug_b : zug_a);
            }
    EXPECT_EQ(laden(getauscht), Ladeergebnis::beschaedigt);
    EXPECT_EQ(meldungen, std::vector<std::string>{beschaedigte_leveldatei_text(pfad)});
    EXPECT_EQ(level_pruefen(getauscht, Ladeart::spielstand, false).grund,
              "train " + std::to_string(zug_b) + " of rival " + std::to_string(mit_zug[0] + 1) + " stops at rival " +
                  std::to_string(mit_zug[1] + 1) + "'s stations");
    // A career level's start reads no rival records and gives every train to the player.
    meldungen.clear();
    EXPECT_EQ(levelstart_laden(pfad), Ladeergebnis::geladen);
    EXPECT_TRUE(meldungen.empty());
    for (const auto& [zug, besitzer] : zugbesitzer()) EXPECT_EQ(besitzer, 0) << "train " << zug;
}

// A stop where no station stands says nothing of a train's owner: the train of a rival's line that also
// stops there stays the rival's, named by its line, and by its stations when the line lost its number.
TEST_F(GegnerDateiSchaeden, AStopWithoutAStationLeavesTheTrainTheRivals) {
    const std::vector<uint8_t>& datei = spielstand_1962();
    const std::vector<size_t> mit_zug = mit_linienzug(datei, rivalensaetze(datei));
    ASSERT_FALSE(mit_zug.empty());
    const int32_t rivale = static_cast<int32_t>(mit_zug[0]) + 1;
    ASSERT_EQ(laden(datei), Ladeergebnis::geladen);
    Fahrzeug* zug = spiel().gegner[mit_zug[0]]->linien.erster->zug;
    ASSERT_NE(zug, nullptr);
    const int32_t nummer = zug->nummer;
    Haltepunkt& hinter = zug->halte[static_cast<size_t>(zug->halteanzahl)];
    hinter.x.fill(0);
    hinter.y.fill(0);
    ASSERT_EQ(gebaude_liste->stationsbesitzer(0, 0), 0);
    ++zug->halteanzahl;
    const std::vector<uint8_t> mit_halt = speichern();

    ASSERT_EQ(laden(mit_halt), Ladeergebnis::geladen);
    EXPECT_EQ(zugbesitzer().at(nummer), rivale);
    const Satzstellen satz = rivalensaetze(mit_halt)[mit_zug[0]];
    ASSERT_EQ(i32_bei(mit_halt, satz.linienzuege[0]), nummer);
    ASSERT_EQ(laden(beschaedigt(mit_halt, {"the line without its train", satz.linienzuege[0], -1, false})),
              Ladeergebnis::geladen);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(zugbesitzer().at(nummer), rivale);
}

}  // namespace

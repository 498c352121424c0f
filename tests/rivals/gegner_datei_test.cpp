// The rivals' records in the level file: three rivals caught in the middle of their work go through
// save, load, save byte for byte with their cursors and trains found again; the record's layout; the
// values no game writes; and files that end anywhere in the rival section.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rivals/gegner_datei_fixturen.h"
#include "state/level_abschnitte.h"
#include "state/level_testumgebung.h"
#include "vehicles/fahrzeug_abschnitt.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

// Where the parts of a record with one job, one node in each stack, one line, one dead end and one
// pair lie (the record of gegner_mit_je_einem).
constexpr size_t auftrag_satz = 40;
constexpr size_t strecke0 = auftrag_satz + 99;
constexpr size_t linien_zahl = strecke0 + 2 * 32;
constexpr size_t linien_satz = linien_zahl + 8;
constexpr size_t schritt = linien_satz + 99;
constexpr size_t sackgasse = schritt + 12;
constexpr size_t plan2 = sackgasse + 32;
constexpr size_t versuch = plan2 + 4;
constexpr size_t kandidaten = versuch + 5;
constexpr size_t stadt_index = kandidaten + 4 + 63;
constexpr size_t paare = stadt_index + 16;
constexpr size_t route = paare + 12;
constexpr size_t bezuege = route + 40;
constexpr size_t satzlaenge = bezuege + 16;

Pruefung pruefen(const std::vector<uint8_t>& bytes, int32_t firma) {
    MemoryView datei(bytes);
    BinaryReader ein(datei);
    Gegner_zuege zuege;
    return Gegner::pruefen(ein, firma, zuege);
}

class GegnerDatei : public MitLevelUndFahrzeugen {
protected:
    Gegner& rivale(int slot) { return *spiel().gegner[static_cast<size_t>(slot)]; }

    // The rival section of a whole file: its first byte and the first byte after it.
    std::pair<size_t, size_t> abschnitt(const std::vector<uint8_t>& datei) {
        const Levelpruefung p = level_pruefen(datei, Ladeart::spielstand, false);
        EXPECT_TRUE(p.lesbar);
        return {static_cast<size_t>(p.beginn[28]), static_cast<size_t>(p.beginn[29])};
    }
};

TEST_F(GegnerDatei, ThreeRivalsMidWorkGoSaveLoadSaveByteForByte) {
    gegnerfixturen::mitten_in_der_strecke(rivale(0));
    gegnerfixturen::mitten_im_filter(rivale(1));
    gegnerfixturen::mitten_im_umbau(rivale(2));
    // The trains mark their fields as after any load, so the map stays as it is from here on.
    ASSERT_TRUE(laden(speichern()));
    const std::array<gegnerfixturen::Stand, 3> vorher{gegnerfixturen::stand(rivale(0)), gegnerfixturen::stand(rivale(1)),
                                                      gegnerfixturen::stand(rivale(2))};
    const std::vector<uint8_t> erste = speichern();

    // The running game has other plans: the load replaces them all.
    for (int slot = 0; slot < gegner_anzahl; ++slot) {
        Gegner& g = rivale(slot);
        g.auftraege.leeren();
        g.auftrag = g.pruef_auftrag = g.vorgaenger = g.auftraege.hinzufuegen(9, 9);
        g.strecke[1].legen(1, 1, 1);
        g.zustand = 1;
    }
    ASSERT_TRUE(laden(erste));
    for (int slot = 0; slot < gegner_anzahl; ++slot) {
        SCOPED_TRACE(slot);
        const Gegner& g = rivale(slot);
        EXPECT_EQ(gegnerfixturen::stand(g), vorher[static_cast<size_t>(slot)]);
        for (const Gegner_linie* l = g.linien.erster; l != nullptr; l = l->naechste) {
            if (l->zug == nullptr) continue;
            EXPECT_EQ(l->zug, fahrzeug_liste.finde_nummer(l->zug->nummer)) << "a train of the loaded list";
            EXPECT_EQ(l->zug->besitzer, g.spieler);
        }
    }
    // The vehicle section comes back in reverse order after each load; the rival section at once.
    const std::vector<uint8_t> zweite = speichern();
    const auto [anfang, ende] = abschnitt(erste);
    EXPECT_EQ(abschnitt(zweite), std::make_pair(anfang, ende));
    EXPECT_TRUE(std::equal(erste.begin() + static_cast<std::ptrdiff_t>(anfang), erste.begin() + static_cast<std::ptrdiff_t>(ende),
                           zweite.begin() + static_cast<std::ptrdiff_t>(anfang)));
    ASSERT_TRUE(laden(zweite));
    EXPECT_EQ(speichern(), erste);
}

TEST_F(GegnerDatei, RecordFieldsLieWhereTheFileFormatPutsThem) {
    Gegner& g = rivale(1);
    gegnerfixturen::gegner_mit_je_einem(g);
    Gegner_linie& a = *g.auftraege.erster;
    a.ladencode = 22;
    a.fabrik_x = 0x0102;
    a.fabrik_y = 7;
    a.fabrikcode = 17;
    a.art = 2;
    a.produkt = 31;
    a.quelle = 1;
    a.quellen[3] = {44, 45};
    a.wert = -300;
    a.terminal_y[2] = 99;
    a.terminal_richtung = {1, 2, 3};
    a.gelaende = {0, 1, 0};
    a.laden_x = 201;
    a.laden_y = 202;
    g.strecke[0].kopf->richtung = 2;
    g.strecke[0].kopf->versucht = {1, 0, 1, 0};
    g.strecke[0].kopf->x = 150;
    g.strecke[0].kopf->y = 151;
    const std::vector<uint8_t> b = gegnerfixturen::satz_von(g);

    ASSERT_EQ(b.size(), satzlaenge);
    const size_t j = auftrag_satz;
    EXPECT_EQ(i32_bei(b, j - 8), 1) << "records walked";
    EXPECT_EQ(i32_bei(b, j - 4), 1) << "the list's own count";
    EXPECT_EQ(b[j], 22);
    EXPECT_EQ(i32_bei(b, j + 1), 0x0102);
    EXPECT_EQ(i32_bei(b, j + 5), 7);
    EXPECT_EQ(b[j + 9], 17);
    EXPECT_EQ(b[j + 10], 2);
    EXPECT_EQ(b[j + 11], 0);
    EXPECT_EQ(b[j + 12], 31);
    EXPECT_EQ(b[j + 13], 1);
    EXPECT_EQ(i32_bei(b, j + 14 + 24), 44);
    EXPECT_EQ(i32_bei(b, j + 18 + 24), 45);
    EXPECT_EQ(static_cast<int16_t>(b[j + 46] | b[j + 47] << 8), -300);
    EXPECT_EQ(i32_bei(b, j + 52 + 16), 99);
    EXPECT_EQ(b[j + 74], 3);
    EXPECT_EQ(i32_bei(b, j + 79), 1);
    EXPECT_EQ(b[j + 87], 201);
    EXPECT_EQ(i32_bei(b, j + 89), -1) << "a job has no train";
    EXPECT_EQ(b[j + 93], 202);
    EXPECT_EQ(i32_bei(b, j + 95), 0);
    EXPECT_EQ(i32_bei(b, strecke0), 1);
    EXPECT_EQ(i32_bei(b, strecke0 + 4), 2) << "a node starts with its direction";
    EXPECT_EQ(i32_bei(b, strecke0 + 8), 1);
    EXPECT_EQ(i32_bei(b, strecke0 + 16), 1);
    EXPECT_EQ(i32_bei(b, strecke0 + 24), 150);
    EXPECT_EQ(i32_bei(b, strecke0 + 28), 151);
    EXPECT_EQ(i32_bei(b, linien_satz + 89), g.linien.erster->zug->nummer);
    EXPECT_EQ(i32_bei(b, paare), 1);
    EXPECT_EQ(i32_bei(b, bezuege), 0) << "the job cursor by its number";
    EXPECT_EQ(i32_bei(b, bezuege + 12), 0) << "the line cursor by its number";
}

TEST_F(GegnerDatei, LoadGivesTheLinesTrainsBackAndDropsTrainsThatAreGone) {
    Gegner& g = rivale(0);
    gegnerfixturen::gegner_mit_je_einem(g);
    Gegner_linie* ohne = g.linien.hinzufuegen(30, 31);
    ohne->zug = &fahrzeug_hinstellen(2, 5, 5);
    std::vector<uint8_t> b = gegnerfixturen::satz_von(g);
    g.linien.erster->naechste->zug->besitzer = 0;  // as if the player had owned it meanwhile
    fahrzeug_liste.loeschen(*ohne->zug);

    MemoryView datei(b);
    BinaryReader ein(datei);
    g.laden(ein);
    ASSERT_EQ(g.zustand, 180);
    ASSERT_EQ(g.linien.anzahl, 2);
    EXPECT_EQ(g.linien.erster->zug, nullptr) << "its train was scrapped";
    ASSERT_NE(g.linien.erster->naechste->zug, nullptr);
    EXPECT_EQ(g.linien.erster->naechste->zug->besitzer, 1);
}

// A train runs one line; the job a line was made from names the line's train until the job list is
// emptied, and such a file loads.
TEST_F(GegnerDatei, ATrainRunsOneLineAndOnlyTheJobItCameFromMayNameItToo) {
    Gegner& g = rivale(0);
    gegnerfixturen::gegner_mit_je_einem(g);
    gegnerfixturen::linie(g, g.linien, 30, 30, true);
    const std::vector<uint8_t> datei = speichern();
    const size_t satz = abschnitt(datei).first;
    const int32_t zug = i32_bei(datei, satz + linien_satz + 89);
    struct Fall {
        Beschaedigung aenderung;
        bool lesbar;
    };
    for (const Fall& f : {Fall{{"the job names the first line's train", satz + auftrag_satz + 89, zug, false}, true},
                          Fall{{"the second line names it", satz + linien_satz + 99 + 89, zug, false}, false}}) {
        SCOPED_TRACE(f.aenderung.name);
        EXPECT_EQ(level_pruefen(beschaedigt(datei, f.aenderung), Ladeart::spielstand, false).lesbar, f.lesbar);
    }
}

// Rivals run trains on rail, monorail and superconductor rail: each is found again as its line's train.
TEST_F(GegnerDatei, LinesOfEveryRailKindGetTheirTrainsBack) {
    Gegner& g = rivale(2);
    for (const int32_t art : {2, 3, 4}) {
        Gegner_linie& l = gegnerfixturen::linie(g, g.linien, static_cast<int16_t>(30 * art), 30, false);
        l.zug = &fahrzeug_hinstellen(art, 30 * art, 33);
    }
    ASSERT_TRUE(laden(speichern()));
    std::vector<int32_t> arten;
    for (const Gegner_linie* l = rivale(2).linien.erster; l != nullptr; l = l->naechste) {
        ASSERT_NE(l->zug, nullptr);
        EXPECT_EQ(l->zug->besitzer, 3);
        arten.push_back(l->zug->art);
    }
    std::sort(arten.begin(), arten.end());
    EXPECT_EQ(arten, (std::vector<int32_t>{2, 3, 4}));
}

// A record that ends right after the last record of one of its lists is cut there, not a count the rest
// of the file cannot hold.
TEST_F(GegnerDatei, ARecordEndingRightAfterAListsLastRecordIsCutThere) {
    gegnerfixturen::gegner_mit_je_einem(rivale(0));
    const std::vector<uint8_t> gut = gegnerfixturen::satz_von(rivale(0));
    const std::pair<const char*, size_t> enden[] = {
        {"the jobs", strecke0}, {"route 0", strecke0 + 32}, {"route 1", linien_zahl},
        {"the lines", schritt}, {"the dead ends", plan2},   {"the pairs", route},
    };
    for (const auto& [liste, ende] : enden) {
        SCOPED_TRACE(liste);
        EXPECT_EQ(pruefen(std::vector<uint8_t>(gut.begin(), gut.begin() + static_cast<std::ptrdiff_t>(ende)), 1),
                  Pruefung::kurz);
    }
}

// A career level start reads no rival records and keeps the rivals; their lines must let go of the
// trains the load deleted.
TEST_F(GegnerDatei, ALevelStartLeavesNoRivalLinePointingAtADeletedTrain) {
    gegnerfixturen::gegner_mit_je_einem(rivale(0));
    ASSERT_TRUE(laden(speichern(), Ladeart::level, true));
    ASSERT_NE(rivale(0).linien.erster, nullptr);
    EXPECT_EQ(rivale(0).linien.erster->zug, nullptr);
    EXPECT_EQ(i32_bei(gegnerfixturen::satz_von(rivale(0)), linien_satz + 89), -1);
}

// A value no game writes makes the record damaged; the same file as a whole is refused with the
// damaged-file message and the running game stays.
TEST_F(GegnerDatei, ValuesOutOfRangeMakeTheRecordDamaged) {
    gegnerfixturen::gegner_mit_je_einem(rivale(0));
    const std::vector<uint8_t> gut = gegnerfixturen::satz_von(rivale(0));
    ASSERT_EQ(pruefen(gut, 1), Pruefung::gut);
    EXPECT_EQ(pruefen(gut, 2), Pruefung::kaputt) << "slot 1's record must be company 2";

    const size_t j = auftrag_satz;
    const std::vector<Beschaedigung> faelle = {
        {"state 11", 0, 11, false},
        {"state 260", 0, 260, false},
        {"state -1", 0, -1, false},
        {"shop code 23", 4, 23, false},
        {"city 63", 8, 63, false},
        {"city -2", 8, -2, false},
        {"terminal 3", 12, 3, false},
        {"profile 5", 24, 5, false},
        {"job count -1", j - 8, -1, false},
        {"header count above the records", j - 4, 2, false},
        {"job shop code 25", j, 25, true},
        {"job factory off the map", j + 1, 256, false},
        {"job factory code 16", j + 9, 16, true},
        {"job site kind 3", j + 10, 3, true},
        {"job product 58", j + 12, 58, true},
        {"job source 4", j + 13, 4, true},
        {"job producer x -2", j + 14, -2, false},
        {"job terminal y 256", j + 52, 256, false},
        {"job orientation 4", j + 72, 4, true},
        {"job terrain trial 2", j + 75, 2, false},
        {"job shop x 256", j + 88, 1, true},
        {"line product 60", linien_satz + 12, 60, true},
        {"node direction 4", strecke0 + 4, 4, false},
        {"node tried 2", strecke0 + 8, 2, false},
        {"node x 256", strecke0 + 24, 256, false},
        {"dead end y -1", sackgasse + 28, -1, false},
        {"row 28", schritt, 28, false},
        {"plan -1", plan2, -1, false},
        {"attempt 3", versuch, 3, true},
        {"candidate count 64", kandidaten, 64, false},
        {"candidate 63", kandidaten + 4, 63, true},
        {"city index 63", stadt_index, 63, false},
        {"pair count -1", paare, -1, false},
        {"pair off the map", paare + 4, 300, false},
        {"search field x 256", route + 4, 256, false},
        {"target y -1", route + 20, -1, false},
        {"direction 4", route + 24, 4, false},
        {"start x -1", route + 28, -1, false},
        {"generation 2", route + 36, 2, false},
        {"generation 6", route + 36, 6, false},
    };
    for (const Beschaedigung& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(pruefen(beschaedigt(gut, f), 1), Pruefung::kaputt);
    }

    Testordner ordner(spiel());
    const std::vector<uint8_t> datei = speichern();
    const size_t anfang = abschnitt(datei).first;
    spiel().jahr = 1977;
    rivale(0).zustand = 250;
    for (const size_t f : {size_t{2}, size_t{6}, size_t{8}}) {
        SCOPED_TRACE(faelle[f].name);
        Beschaedigung b = faelle[f];
        b.stelle += anfang;
        beschaedigt_laden(ordner, "4.lvl", beschaedigt(datei, b));
        EXPECT_EQ(spiel().jahr, 1977);
        EXPECT_EQ(rivale(0).zustand, 250);
        EXPECT_EQ(rivale(0).linien.anzahl, 1);
    }
}

// Each rival whose record the file holds whole keeps it; the rival the file ends in and those after it
// start afresh with their slot's profile.
TEST_F(GegnerDatei, AFileCutAnywhereInTheRivalSectionReplacesTheRivalsFromThere) {
    gegnerfixturen::mitten_in_der_strecke(rivale(0));
    gegnerfixturen::mitten_im_filter(rivale(1));
    gegnerfixturen::mitten_im_umbau(rivale(2));
    std::array<std::vector<uint8_t>, 3> saetze;
    for (int slot = 0; slot < gegner_anzahl; ++slot) saetze[static_cast<size_t>(slot)] = gegnerfixturen::satz_von(rivale(slot));
    const std::vector<uint8_t> datei = speichern();
    const auto [anfang, ende] = abschnitt(datei);
    ASSERT_EQ(ende - anfang, saetze[0].size() + saetze[1].size() + saetze[2].size());
    std::array<std::vector<uint8_t>, 3> frisch;
    for (int slot = 0; slot < gegner_anzahl; ++slot) {
        gegner_ersetzen(spiel(), slot);
        frisch[static_cast<size_t>(slot)] = gegnerfixturen::satz_von(rivale(slot));
    }

    const Abschnitt& rivalen = level_abschnitte()[27];
    ASSERT_EQ(rivalen.nummer, 28);
    for (size_t schnitt = anfang; schnitt < ende; ++schnitt) {
        const std::span<const uint8_t> rest(datei.data() + anfang, schnitt - anfang);
        MemoryView ausschnitt(rest);
        BinaryReader ein(ausschnitt);
        Lesekontext k{ein, spiel(), Ladeart::spielstand, false, false, {}};
        rivalen.lesen(k);
        size_t ganz = 0;
        size_t vorne = 0;
        while (ganz < 3 && vorne + saetze[ganz].size() <= rest.size()) vorne += saetze[ganz++].size();
        for (size_t slot = 0; slot < 3; ++slot) {
            const auto& erwartet = slot < ganz ? saetze[slot] : frisch[slot];
            if (gegnerfixturen::satz_von(rivale(static_cast<int>(slot))) != erwartet) {
                ADD_FAILURE() << "cut at " << schnitt - anfang << ": rival " << slot << (slot < ganz ? " not kept" : " not fresh");
                return;
            }
        }
    }
}

}  // namespace

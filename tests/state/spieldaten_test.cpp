/*
 * Tests for the `Spieldaten` record: the defaults of a fresh record, and how building `Gegner`
 * objects fills in money, names and think pauses from the rival profiles. Further tests cover
 * clamped name and path lookups, board votes computed in 64 bits, and the state lines of the debug
 * dump. The last tests check that destroying a record clears the global `spieldaten` pointer and
 * removes the global sound manager.
 */
#include "state/spieldaten.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/script.h"
#include "platform/platform.h"
#include "sound/sound_verwaltung.h"
#include "state/test_spieldaten.h"

using Spieldaten_test = MitSpieldaten;

// Only player 0 starts with money, and the displayed money starts equal to it. The option flags
// are read through the record's `Optionen` view, and each of them starts at 1.
TEST_F(Spieldaten_test, FreshRecordHasTheStartDefaults) {
    const Spieldaten& d = daten();
    EXPECT_EQ(d.geld, (std::array<int64_t, 4>{300'000, 0, 0, 0}));
    EXPECT_EQ(d.geld_angezeigt, d.geld);
    EXPECT_EQ(d.jahr, 1960);
    EXPECT_EQ(d.monat, 0);
    EXPECT_EQ(d.woche, 0);
    EXPECT_EQ(d.ereignis_aktiv, -1);
    EXPECT_EQ(d.ereignis_pause, 11);
    EXPECT_EQ(d.gegner_am_zug, -1);
    for (int32_t l : d.lesezeichen) EXPECT_EQ(l, -1);
    for (int32_t n : d.letzte_news) EXPECT_EQ(n, -1);
    for (const Bestenliste_eintrag& e : d.bestenliste) {
        EXPECT_EQ(e.name_text(), "Kein Eintrag");
        EXPECT_EQ(e.punkte, 0);
    }
    const Optionen& o = d;
    for (int32_t v : {o.zeige_stadtgebaeude, o.zeige_stadtnamen, o.zeige_gebaeudenamen, o.zeige_produktion,
                      o.zeige_baeume, o.zeige_gitternetz, o.opt_animationen, o.panel_seite, o.opt_audio,
                      o.opt_fahrzeug, o.opt_umgebung, o.opt_jahreszeiten, o.opt_stadtverkehr, o.opt_autosave})
        EXPECT_EQ(v, 1);
    EXPECT_EQ(o.opt_scrollspeed, 1);
    EXPECT_EQ(d.spielername_text(0), "Spieler 1");
    EXPECT_EQ(d.erweitert, 1);
    EXPECT_EQ(d.installation, 1);
    EXPECT_EQ(d.schwierigkeit, 50);
    EXPECT_EQ(d.kein_spiel, 1);
    EXPECT_EQ(d.bau_typ, -1);
    EXPECT_EQ(d.weg_art, 2);
    EXPECT_EQ(d.letzte_palette, 1);
    EXPECT_EQ(d.fahrplan_gemerkt.feld_x, -1);
    EXPECT_EQ(d.fahrplan_gemerkt.feld_y, -1);
    for (int32_t f : d.laden_filter) EXPECT_EQ(f, 1);
    EXPECT_FALSE(d.schilder.existiert());
    EXPECT_FALSE(d.gebaude_grafik[96].existiert());
    EXPECT_EQ(levelparameter.startkapital, 300'000);
    EXPECT_EQ(levelparameter.scenarionummer, -1);
}

TEST_F(Spieldaten_test, RivalProfilesAndRivalConstruction) {
    EXPECT_EQ(daten().gegner_profile[0].startkapital, 1'000'000);
    EXPECT_STREQ(daten().gegner_profile[4].name.data(), "Sir Ansgar Pell");
    EXPECT_EQ(daten().gegner_profile[3].denkpause, 8);
    EXPECT_EQ(daten().gegner_profile[2].jahr, 1959);

    // Rival slot i plays as player i + 1. So slot 0 puts profile 0's 1,000,000 into `geld[1]`, and
    // slot 2 reports `spieler` 3 and names player 2.
    for (int i = 0; i < gegner_anzahl; ++i) daten().gegner[static_cast<size_t>(i)] = std::make_unique<Gegner>(i, i);
    EXPECT_EQ(daten().geld[1], 1'000'000);
    EXPECT_EQ(daten().geld[3], 700'000);
    EXPECT_EQ(daten().spielername_text(2), "Marisol Pell");
    const Gegner& g = *daten().gegner[2];
    EXPECT_EQ(g.spieler, 3);
    EXPECT_EQ(g.denkpause, 6);
    EXPECT_EQ(g.uebernahme_jahr, 2060);
    EXPECT_EQ(g.uebernahme_prozent, 100);
    EXPECT_NE(g.zustand, Gegner::zustand_inaktiv);

    // Too poor for a new line: its city search ends the turn in its first step.
    daten().gegner_am_zug = 2;
    daten().gegner[2]->zustand = Gegner::zustand_stadtsuche;
    daten().geld[3] = 0;
    daten().gegner[2]->denkpause = -4;
    daten().gegner[2]->denken();
    EXPECT_EQ(daten().gegner_am_zug, -1);
    EXPECT_EQ(daten().gegner[2]->denkpause, 6);
}

TEST_F(Spieldaten_test, NamesAndPathsStayInsideTheirTables) {
    // An 80-character name is cut to `spielername_laenge - 1`. Setting slot 4 stores nothing, so
    // reading slot 4 gives an empty name.
    daten().spielername_setzen(0, std::string(80, 'n'));
    EXPECT_EQ(daten().spielername_text(0).size(), spielername_laenge - 1);
    daten().spielername_setzen(4, "nicht da");
    EXPECT_EQ(daten().spielername_text(4), "");

    daten().pfade[8][2] = "C:\\ZARNOVEK\\save";
    daten().installation = 2;
    // `pfad` joins the row's column for `installation` and the file name with a backslash. An
    // `installation` of 7 gives the same result as column 2 here.
    EXPECT_EQ(daten().pfad(8, "best.sav"), "C:\\ZARNOVEK\\save\\best.sav");
    daten().installation = 7;  // a bad ini value picks the last column, never memory beyond it
    EXPECT_EQ(daten().pfad(8, "x"), "C:\\ZARNOVEK\\save\\x");
}

TEST_F(Spieldaten_test, BoardVotesCountInSixtyFourBitsAndAddTakeOvers) {
    // Money plus the month-12 value minus credit: 1,500,000,000 + 600,000,000 - 100,000,000 =
    // 2,000,000,000. Divided by 20,000,000 that gives 100 votes, and the two set take-over flags
    // add 20. In the second case 4,900,000,000 gives 245 + 20.
    daten().geld[0] = 1'500'000'000;
    statistik.kredit = 100'000'000;
    statistik.wert_monat[0][12] = 600'000'000;
    statistik.uebernommen = {1, 1, 0};
    EXPECT_EQ(daten().vorstandsstimmen_berechnen(), 2'000'000'000 / 20'000'000 + 20);
    daten().geld[0] = 4'400'000'000;  // the low 32 bits alone would give a small number
    EXPECT_EQ(daten().vorstandsstimmen_berechnen(), 4'900'000'000 / 20'000'000 + 20);
}

// Lines come in a fixed order: date, one money line per company, then build, landscape, name,
// colour, product and option lines. The -5,000,000,000 shows that money is printed as a full
// signed 64-bit value.
TEST_F(Spieldaten_test, DumpShowsTheDateAndEveryCompanysMoney) {
    daten().monat = 3;
    daten().geld[2] = -5'000'000'000;
    const std::vector<std::string> zeilen = daten().dump_zeilen();
    EXPECT_EQ(zeilen, (std::vector<std::string>{"jahr 1960", "monat 3", "woche 0", "geld 0 300000", "geld 1 0",
                                                "geld 2 -5000000000", "geld 3 0", "bau_typ -1", "bau_drehung 0",
                                                "landschaftstyp 1", "gen_namen 0", "spielername 0 Spieler 1",
                                                "spielerfarbe 0 0 0 0", "produkte_verfuegbar",
                                                "optionen 1 1 1 1 1 1 1 scroll 1"}));
}

TEST_F(Spieldaten_test, TheHarnessDumpCarriesTheStateLines) {
    // A driven clock and a headless device allow a `Platform` to be built without a window.
    // `dump_lines` must then include the record's own lines, such as the changed year.
    platform::DrivenClock uhr(0);
    platform::HeadlessDevice geraet(uhr, platform::Rect::from_size(0, 0, 640, 480));
    platform::Platform schicht(geraet, uhr, {640, 480});
    daten().jahr = 1971;
    const std::vector<std::string> zeilen = platform::script::dump_lines(schicht);
    for (const char* zeile : {"jahr 1971", "monat 0", "geld 0 300000", "geld 3 0"})
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), zeile), zeilen.end()) << zeile;
}

// The destructor sets the global `spieldaten` back to null. The rival owned through `gegner[0]`
// goes with the record.
TEST(Spieldaten_leben, DestroyingTheRecordClearsThePointerAndFreesTheRivals) {
    spieldaten = new Spieldaten;
    spieldaten->gegner[0] = std::make_unique<Gegner>(0, 0);
    delete spieldaten;
    EXPECT_EQ(spieldaten, nullptr);
}

// Deleting the record also deletes the global sound manager and sets `sound_verwaltung` to null.
TEST(Spieldaten_leben, TheSoundManagerGoesWithTheRecord) {
    spieldaten = new Spieldaten;
    sound_verwaltung = new Sound_verwaltung(platform::WindowId{}, nullptr, nullptr);
    delete spieldaten;
    EXPECT_EQ(sound_verwaltung, nullptr);
}

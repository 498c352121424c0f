// The idle pass on the driven clock: calendar, control words, cadences, interest, results and news.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/um_nachrichten.h"
#include "app/verzeichnistabelle.h"
#include "buildings/gebaeude_basis.h"
#include "platform/core/game_files.h"
#include "simulation/marktereignisse.h"
#include "sound/sound_verwaltung.h"
#include "spiel_umgebung.h"
#include "support/skriptpopup.h"
#include "support/testordner.h"

namespace app_test {
namespace {

// With one pass per millisecond and steps that need more than their interval, a tick comes every
// 15001 ms, a vehicle step every 26 ms and an animation step every 126 ms.
constexpr uint32_t tick = 15001;

using Hauptschleife = Spiel_umgebung;

TEST_F(Hauptschleife, MonthTurnsAfterFourTicksAndTheYearAfterFortyEight) {
    laufen(tick - 1);
    EXPECT_EQ(daten().woche, 0);
    laufen(1);
    EXPECT_EQ(daten().woche, 1);
    laufen(3 * tick - 1);
    EXPECT_EQ(daten().monat, 0);
    laufen(1);
    EXPECT_EQ(daten().woche, 0);
    EXPECT_EQ(daten().monat, 1);
    laufen(44 * tick - 1);
    EXPECT_EQ(daten().jahr, 1960);
    EXPECT_EQ(daten().monat, 11);
    laufen(1);
    EXPECT_EQ(daten().jahr, 1961);
    EXPECT_EQ(daten().monat, 0);
    // One balance sheet at the new year, one date line per month.
    EXPECT_EQ(panel.anzahl(UM_BILANZ_OEFFNEN), 1u);
    EXPECT_EQ(hauptfenster_rekorder.anzahl(UM_KH_UEBER_AKTUALISIEREN), 48u);
}

// What each control word stops, over 40 s of game time.
struct Kontrollfall {
    const char* name;
    void (*setzen)(Spieldaten&);
    bool gegner;
    bool fahrzeuge;
    bool animationen;
    bool takte;
    bool umgebung;  // the ambient-sound chances are drawn
};

const Kontrollfall kontrollfaelle[] = {
    {"nichts", [](Spieldaten&) {}, true, true, true, true, true},
    {"pause", [](Spieldaten& s) { s.pause = 1; }, false, false, true, false, true},
    {"popup", [](Spieldaten& s) { s.dialog_offen = 1; }, false, false, true, false, false},
    {"editor", [](Spieldaten& s) { s.spielart = 1; }, false, true, true, false, false},
    {"spiel_beendet", [](Spieldaten& s) { s.spiel_beendet = 1; }, false, false, false, false, false},
    {"ergebnis_gemeldet", [](Spieldaten& s) { s.ergebnis_gemeldet = 1; }, true, false, true, false, true},
    {"fenster_offen", [](Spieldaten& s) { s.fenster_offen = 1; }, true, true, true, true, true},
    {"umgebung_aus", [](Spieldaten& s) { s.opt_umgebung = 0; }, true, true, true, true, false},
};

TEST_F(Hauptschleife, EachControlWordStopsWhatItShould) {
    for (const Kontrollfall& fall : kontrollfaelle) {
        SCOPED_TRACE(fall.name);
        Spieldaten& s = daten();
        s.pause = s.dialog_offen = s.spiel_beendet = s.ergebnis_gemeldet = s.fenster_offen = 0;
        s.spielart = 2;
        s.opt_umgebung = 1;
        s.woche = 0;
        s.uhr = {};
        geraeusch_zaehler = 0;
        fahrzeug_liste.alle_loeschen();
        auto& fahrzeug = static_cast<Zaehlfahrzeug&>(fahrzeug_liste.einfuegen(std::make_unique<Zaehlfahrzeug>()));
        // The game's start stamps every clock.
        const uint32_t start = jetzt();
        s.uhr.fahrzeuge.letzter = s.uhr.animation.letzter = s.uhr.takt.letzter = s.uhr.gegner.letzter = start;
        fall.setzen(s);
        laufen(40'000);
        EXPECT_EQ(s.uhr.gegner.letzter != start, fall.gegner);
        EXPECT_EQ(fahrzeug.schritte > 0, fall.fahrzeuge);
        EXPECT_EQ(s.uhr.animation.letzter != start, fall.animationen);
        EXPECT_EQ(s.woche != 0, fall.takte);
        // About one pass in 655 counts a chance: some 60 in 40 s, none when the chances are not drawn.
        EXPECT_EQ(geraeusch_zaehler != 0, fall.umgebung);
    }
}

TEST_F(Hauptschleife, AfterALongPauseTheNextTickComesOnTheFirstPassAndRestartsTheInterval) {
    laufen(1000);
    daten().pause = 1;
    laufen(20'000);
    EXPECT_EQ(daten().woche, 0);
    daten().pause = 0;
    laufen(1);
    EXPECT_EQ(daten().woche, 1);
    const uint32_t gestempelt = daten().uhr.takt.letzter;
    EXPECT_EQ(gestempelt, jetzt());
    laufen(tick - 1);
    EXPECT_EQ(daten().woche, 1);
    laufen(1);
    EXPECT_EQ(daten().woche, 2);
}

TEST_F(Hauptschleife, VehiclesStepEvery25AndAnimationsEvery125Milliseconds) {
    auto& fahrzeug = static_cast<Zaehlfahrzeug&>(fahrzeug_liste.einfuegen(std::make_unique<Zaehlfahrzeug>()));
    std::vector<uint32_t> animationen;
    for (int i = 0; i < 1000; ++i) {
        const uint32_t vorher = daten().uhr.animation.letzter;
        laufen(1);
        if (daten().uhr.animation.letzter != vorher) animationen.push_back(jetzt());
    }
    EXPECT_EQ(fahrzeug.schritte, 1000 / 26);
    ASSERT_EQ(animationen.size(), 1000u / 126);
    for (size_t i = 1; i < animationen.size(); ++i) EXPECT_EQ(animationen[i] - animationen[i - 1], 126u);
}

// The real loop passes only when naechster_durchlauf says something is due. Every step then comes at
// the time it comes with a pass each millisecond, and the ambient chances of the milliseconds between
// are drawn first in the next pass: paused, when nothing else draws, the very random numbers come out
// the same (running, the rivals' tick changes what the second run starts from).
TEST_F(Hauptschleife, ARestingLoopRunsEveryStepOnTimeAndDrawsEveryChance) {
    struct Lauf {
        std::vector<std::string> schritte;  // the group's letter and the time since the start
        int gezaehlt = 0;
        int naechste_zahl = 0;
        int durchlaeufe = 0;
    };
    constexpr uint32_t dauer = 20'000;
    const auto laufen_lassen = [&](bool pause, bool ruhend) {
        Spieldaten& s = daten();
        s.pause = pause ? 1 : 0;
        s.opt_umgebung = 1;
        s.woche = 0;
        const uint32_t start = jetzt();
        s.uhr.fahrzeuge.letzter = s.uhr.animation.letzter = s.uhr.takt.letzter = s.uhr.gegner.letzter = start;
        geraeusch_zaehler = 0;
        platform::zufall_start(4711);
        Lauf lauf;
        while (jetzt() - start < dauer) {
            if (ruhend)
                uhr.advance(std::min(std::max(app.naechster_durchlauf(), 1u) - 1, dauer - 1 - (jetzt() - start)));
            const Uhr vorher = s.uhr;
            laufen(1);
            ++lauf.durchlaeufe;
            for (const auto& [buchstabe, alt, neu] :
                 {std::tuple{'f', vorher.fahrzeuge.letzter, s.uhr.fahrzeuge.letzter},
                  std::tuple{'a', vorher.animation.letzter, s.uhr.animation.letzter},
                  std::tuple{'t', vorher.takt.letzter, s.uhr.takt.letzter},
                  std::tuple{'g', vorher.gegner.letzter, s.uhr.gegner.letzter}})
                if (neu != alt) lauf.schritte.push_back(buchstabe + std::to_string(neu - start));
        }
        lauf.gezaehlt = geraeusch_zaehler;
        lauf.naechste_zahl = platform::zufall();
        return lauf;
    };
    for (const bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "paused" : "running");
        const Lauf jede_millisekunde = laufen_lassen(pause, false);
        const Lauf ruhend = laufen_lassen(pause, true);
        EXPECT_EQ(ruhend.schritte, jede_millisekunde.schritte);
        EXPECT_GT(jede_millisekunde.gezaehlt, 0);
        EXPECT_EQ(ruhend.gezaehlt, jede_millisekunde.gezaehlt);
        if (pause) EXPECT_EQ(ruhend.naechste_zahl, jede_millisekunde.naechste_zahl);
        EXPECT_EQ(jede_millisekunde.durchlaeufe, static_cast<int>(dauer));
        // Paused, a pass for each vehicle and animation step; running, for each rival step too.
        EXPECT_LT(ruhend.durchlaeufe, static_cast<int>(pause ? dauer / 20 : dauer / 5));
    }
}

// The loop wakes for every vehicle step: a pass after a longer frame draws the chances of one step,
// not one for each millisecond. Paused, nothing but the chances draws, each one number (only the
// hundredth to pass its first draw draws more).
TEST_F(Hauptschleife, APassAfterALongFrameDrawsTheChancesOfOneVehicleStepAtMost) {
    const auto gezogen = [](platform::GameRandom vorher, const platform::GameRandom& nachher) {
        for (int n = 0; n < 100'000; ++n, vorher.next()) {
            platform::GameRandom a = vorher, b = nachher;
            if (a.next() == b.next() && a.next() == b.next() && a.next() == b.next()) return n;
        }
        return -1;
    };
    struct Fall {
        uint32_t abstand;  // since the pass before
        int chancen;
    };
    constexpr uint32_t schritt = CTheApp::fahrzeug_intervall + 1;
    for (const Fall fall : {Fall{1, 1}, Fall{schritt, schritt}, Fall{1000, schritt}, Fall{60'000, schritt}}) {
        SCOPED_TRACE(fall.abstand);
        Spieldaten& s = daten();
        s.pause = 1;
        s.opt_umgebung = 1;
        geraeusch_zaehler = 0;
        platform::zufall_start(4711);
        laufen(1);
        const platform::GameRandom vorher = platform::game_random();
        uhr.advance(fall.abstand - 1);
        laufen(1);
        EXPECT_EQ(gezogen(vorher, platform::game_random()), fall.chancen);
    }
}

// Sets the calendar to the last week of a month, so the next tick starts the following month.
void vor_monatsanfang(Spieldaten& s, int jahr, int monat) {
    s.jahr = jahr;
    s.monat = monat;
    s.woche = 3;
}

TEST_F(Hauptschleife, ALoanCostsItsInterestEveryMonth) {
    statistik.kredit = 250'000;
    const int64_t geld = daten().geld[0];
    laufen(4 * tick);
    EXPECT_EQ(daten().geld[0], geld - 2'500);
    // Booked before the roll-over: the interest belongs to the month that just ended, and the new one
    // starts clean.
    EXPECT_EQ(statistik.gewinn_monat[0][laufend - 1], -2'500);
    EXPECT_EQ(statistik.gewinn_monat[0][laufend], 0);
    laufen(8 * tick);
    EXPECT_EQ(daten().geld[0], geld - 7'500);
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::zinsen][0].dieses_jahr, 7'500);
    // December's interest still counts for the year that ends with it.
    vor_monatsanfang(daten(), 1960, 11);
    laufen(tick);
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::zinsen][0].letztes_jahr, 10'000);
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::zinsen][0].dieses_jahr, 0);
}

TEST_F(Hauptschleife, EachMonthStartCountsTheEventPauseDown) {
    // (pause before, pause after one month); a negative byte is left alone.
    const std::pair<uint8_t, uint8_t> faelle[] = {{11, 10}, {1, 0}, {0, 0}, {0xff, 0xff}};
    daten().ereignis_aktiv = ereignisse_aus;  // no event starts or ends in between
    for (const auto& [vorher, nachher] : faelle) {
        SCOPED_TRACE(int{vorher});
        daten().ereignis_pause = vorher;
        vor_monatsanfang(daten(), 1970, 4);
        laufen(tick - 1);
        EXPECT_EQ(daten().ereignis_pause, vorher);
        laufen(1);
        EXPECT_EQ(daten().ereignis_pause, nachher);
        laufen(3 * tick);  // the other ticks of the month leave it
        EXPECT_EQ(daten().ereignis_pause, nachher);
    }
}

TEST_F(Hauptschleife, WithSeasonsTheTreesAreRedrawnAtEveryMonthStart) {
    const struct {
        int32_t baeume, jahreszeiten;
        bool neu;
    } faelle[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.baeume << " " << f.jahreszeiten);
        daten().zeige_baeume = f.baeume;
        daten().opt_jahreszeiten = f.jahreszeiten;
        vor_monatsanfang(daten(), 1970, 4);
        laufen(tick);
        ASSERT_EQ(daten().woche, 0);
        EXPECT_EQ(daten().objekte_neu, f.neu ? 1 : 0);
        laufen(tick);  // inside the month nothing changes with the season
        EXPECT_EQ(daten().objekte_neu, 0);
    }
}

TEST_F(Hauptschleife, AFreeGameIsWonOnceAtOneHundredVotesCountedInSixtyFourBits) {
    // The low 32 bits alone would give 35 votes.
    daten().geld[0] = 5'000'000'000;
    laufen(1);
    EXPECT_EQ(daten().vorstandsstimmen, 250);
    ASSERT_EQ(hauptfenster_rekorder.anzahl(UM_SPIELENDE_OEFFNEN), 1u);
    EXPECT_EQ(hauptfenster_rekorder.letzte(UM_SPIELENDE_OEFFNEN)->l, 37);
    EXPECT_EQ(daten().ergebnis_gemeldet, 1);
    EXPECT_EQ(daten().dialog_offen, 1);
    // The end screen took over; nothing decides the game a second time.
    daten().dialog_offen = 0;
    laufen(5 * tick);
    EXPECT_EQ(hauptfenster_rekorder.anzahl(UM_SPIELENDE_OEFFNEN), 1u);
}

TEST_F(Hauptschleife, AGameThatHasEndedIsNotDecidedAgain) {
    // Retiring opened the end screen, which ends the game without a result of the loop.
    daten().spiel_beendet = 1;
    daten().geld[0] = 3'000'000'000;
    laufen(100);
    EXPECT_EQ(hauptfenster_rekorder.anzahl(UM_SPIELENDE_OEFFNEN), 0u);
    EXPECT_EQ(daten().ergebnis_gemeldet, 0);
}

TEST_F(Hauptschleife, InJanuary2061SeventyFiveVotesWin) {
    const std::pair<int64_t, int32_t> faelle[] = {{1'610'000'000, 37}, {1'490'000'000, 38}};
    for (const auto& [geld, ergebnis] : faelle) {
        SCOPED_TRACE(ergebnis);
        hauptfenster_rekorder.nachrichten.clear();
        panel.nachrichten.clear();
        daten().ergebnis_gemeldet = daten().dialog_offen = 0;
        daten().uhr.takt.letzter = jetzt();
        vor_monatsanfang(daten(), 2060, 11);
        daten().geld[0] = geld;
        laufen(tick);
        EXPECT_EQ(daten().jahr, 2061);
        EXPECT_EQ(hauptfenster_rekorder.anzahl(UM_SPIELENDE_OEFFNEN), 0u);
        laufen(1);
        ASSERT_EQ(hauptfenster_rekorder.anzahl(UM_SPIELENDE_OEFFNEN), 1u);
        EXPECT_EQ(hauptfenster_rekorder.letzte(UM_SPIELENDE_OEFFNEN)->l, ergebnis);
        EXPECT_EQ(panel.anzahl(UM_BILANZ_OEFFNEN), 0u);
    }
}

TEST_F(Hauptschleife, AMissionPastItsEndYearIsLostInTheFirstPassOfTheNextYear) {
    const std::pair<int, uint32_t> arten[] = {{4, UM_MISSION_LOST_OEFFNEN}, {3, UM_KARRIERE_LOST_OEFFNEN}};
    for (const auto& [spielart, nachricht] : arten) {
        SCOPED_TRACE(spielart);
        panel.nachrichten.clear();
        daten().ergebnis_gemeldet = 0;
        daten().spielart = spielart;
        daten().uhr.takt.letzter = jetzt();
        levelparameter.endjahr = 1970;
        levelparameter.endkapital = 1'000'000;  // not won meanwhile
        vor_monatsanfang(daten(), 1970, 11);
        laufen(tick);
        EXPECT_EQ(daten().jahr, 1971);
        EXPECT_EQ(panel.anzahl(nachricht), 0u);
        laufen(1);
        EXPECT_EQ(panel.anzahl(nachricht), 1u);
        EXPECT_EQ(daten().ergebnis_gemeldet, 1);
        // The pop-up sets the control word itself.
        EXPECT_EQ(daten().dialog_offen, 0);
        laufen(100);
        EXPECT_EQ(panel.anzahl(nachricht), 1u);
    }
}

TEST_F(Hauptschleife, AMissionIsWonWhenTargetsAndProfitAreMet) {
    daten().spielart = 4;
    levelparameter.endjahr = 1970;
    levelparameter.anzahl = {1, -1, 0, 0, 0, 2};
    levelparameter.endkapital = 50'000;
    daten().industrien = {1, 0, 0, 0, 0, 1};
    statistik.gewinn_summe[0].dieses_jahr = 50'000;
    laufen(10);
    EXPECT_EQ(panel.anzahl(UM_MISSION_WON_OEFFNEN), 0u);
    daten().industrien[5] = 2;
    laufen(1);
    EXPECT_EQ(panel.anzahl(UM_MISSION_WON_OEFFNEN), 1u);
}

TEST_F(Hauptschleife, AResultWaitsUntilTheBriefingIsClosed) {
    levelparameter.endjahr = 1970;
    const std::pair<int, uint32_t> arten[] = {{4, UM_MISSION_WON_OEFFNEN}, {3, UM_KARRIERE_WON_OEFFNEN}};
    for (const auto& [spielart, nachricht] : arten) {
        SCOPED_TRACE(spielart);
        daten().spielart = spielart;
        daten().ergebnis_gemeldet = 0;
        auto& briefing = spielart == 4 ? panel.mission_text : panel.karriere_text;
        briefing = std::make_unique<Skriptpopup>();
        laufen(10);
        EXPECT_EQ(panel.anzahl(nachricht), 0u);
        briefing.reset();
        laufen(1);
        EXPECT_EQ(panel.anzahl(nachricht), 1u);
    }
}

TEST_F(Hauptschleife, TheNewYearSavesAutomaticallyAndAFailedSaveOnlyReports) {
    namespace fs = std::filesystem;
    const testhilfe::Testordner ordner("autosave");
    const fs::path& basis = ordner.pfad();
    platform::install_game_files(
        std::make_unique<platform::GameFiles>(platform::FileRoots{basis / "install", basis / "user", std::nullopt}));
    verzeichnistabelle_fuellen(daten(), 'Z', platform::GameFiles::program_directory());

    vor_monatsanfang(daten(), 1965, 11);
    laufen(tick);
    EXPECT_TRUE(fs::exists(basis / "user" / "save" / "autosave.lvl"));
    EXPECT_TRUE(geraet.boxes().empty());

    // The save folder turns into a file: the save cannot be written.
    fs::remove_all(basis / "user" / "save");
    std::ofstream(basis / "user" / "save") << "x";
    vor_monatsanfang(daten(), 1966, 11);
    laufen(tick);
    EXPECT_EQ(daten().jahr, 1967);
    EXPECT_EQ(geraet.boxes().size(), 1u);
    // The game goes on.
    laufen(tick);
    EXPECT_EQ(daten().woche, 1);
    EXPECT_FALSE(treiber.ended());

    platform::install_game_files(nullptr);
}

TEST_F(Hauptschleife, TheNextTrackWaitsWhileAWindowIsOpen) {
    auto musik = std::make_unique<Sound_verwaltung>(hauptfenster_rekorder.id(), nullptr, &plattform.tracks());
    sound_verwaltung = musik.get();
    musik->cd_spielt = 1;
    musik->cd_titel = Sound_verwaltung::erster_listentitel;
    const int32_t platz = musik->listenposition;
    titeluhren_stellen();
    musik->titel_wartezeit = 1000;
    daten().fenster_offen = 1;
    laufen(2000);
    EXPECT_EQ(musik->listenposition, platz);
    daten().fenster_offen = 0;
    laufen(1);
    EXPECT_EQ(musik->listenposition, (platz + 1) % Sound_verwaltung::titelanzahl);
    EXPECT_EQ(musik->titel_wartezeit, Sound_verwaltung::keine_wartezeit);
    sound_verwaltung = nullptr;
}

TEST_F(Hauptschleife, ProductsAreAnnouncedInMarchOnlyWhenTheLevelHasTheirIndustry) {
    for (Produkt& p : daten().produkte) p.jahr = 1959;
    auto produkt = [this](int k, int hersteller) -> Produkt& {
        Produkt& p = daten().produkte[static_cast<size_t>(k)];
        p.jahr = 1975;
        p.hersteller = static_cast<uint8_t>(hersteller);
        p.verfuegbar = 0;
        return p;
    };
    produkt(3, 9);    // cars: not in this level
    produkt(4, 14);   // jewellery
    produkt(5, 22);   // paper: not in this level
    produkt(6, 5);    // a raw material: never announced
    levelparameter.anzahl[5] = -1;
    zusatzindustrien.anzahl_papierfabrik = -1;
    vor_monatsanfang(daten(), 1975, 1);
    laufen(tick);
    ASSERT_EQ(daten().monat, 2);
    ASSERT_EQ(panel.anzahl(UM_NEUES_PRODUKT_OEFFNEN), 1u);
    EXPECT_EQ(panel.letzte(UM_NEUES_PRODUKT_OEFFNEN)->w, 4u);
    EXPECT_EQ(daten().produkte[4].verfuegbar, 1);
    EXPECT_EQ(daten().produkte[3].verfuegbar, 0);
    EXPECT_EQ(daten().produkte[6].verfuegbar, 0);
}

TEST_F(Hauptschleife, NoProductNewsInTheFirstYear) {
    for (Produkt& p : daten().produkte) p.jahr = 1960;
    vor_monatsanfang(daten(), 1960, 1);
    laufen(tick);
    EXPECT_EQ(panel.anzahl(UM_NEUES_PRODUKT_OEFFNEN), 0u);
}

TEST_F(Hauptschleife, VehicleModelsAndBuildingTypesAreAnnouncedInJuly) {
    for (Fahrzeug_typ& t : daten().fahrzeugtypen) t.jahr = 1959;
    for (Gebaude_typ& t : daten().gebaeudetypen) t.jahr = 1959;
    for (int m : {0, 3, 12, 19, 22}) daten().fahrzeugtypen[static_cast<size_t>(m)].jahr = 1980;
    daten().gebaeudetypen[32].jahr = 1990;  // no airfield from the start: no aircraft news
    daten().gebaeudetypen[14].jahr = 1980;
    vor_monatsanfang(daten(), 1980, 5);
    laufen(tick);
    std::vector<uint32_t> modelle;
    std::vector<uint32_t> gebaeude;
    for (const auto& m : panel.nachrichten) {
        if (m.code == UM_NEUES_FAHRZEUG_OEFFNEN) modelle.push_back(m.w);
        if (m.code == UM_NEUES_GEBAUDE_OEFFNEN) gebaeude.push_back(m.w);
    }
    EXPECT_EQ(modelle, (std::vector<uint32_t>{3, 12, 19}));
    EXPECT_EQ(gebaeude, std::vector<uint32_t>{9});
}

TEST_F(Hauptschleife, TheRivalWithTheSmallestCountdownTakesItsStep) {
    auto& g = daten().gegner;
    g[0]->denkpause = 0;
    g[1]->denkpause = -1;
    g[2]->denkpause = -1;
    // Too poor for a new line: each one's city search ends its turn in its first step.
    for (int slot : {1, 2}) {
        g[static_cast<size_t>(slot)]->zustand = Gegner::zustand_stadtsuche;
        daten().geld[static_cast<size_t>(slot + 1)] = 0;
    }
    laufen(11);
    // Rival 1 had its step (ties go to the lower slot) and took its profile's interval again.
    EXPECT_EQ(g[1]->denkpause, daten().gegner_profile[1].denkpause);
    EXPECT_EQ(g[2]->denkpause, -1);
    EXPECT_EQ(daten().gegner_am_zug, -1);
    laufen(11);
    EXPECT_EQ(g[2]->denkpause, daten().gegner_profile[2].denkpause);
    EXPECT_EQ(g[0]->denkpause, 0);
}

TEST_F(Hauptschleife, TicksCountRivalsDownAndMonthsLetThemCoolDown) {
    auto& g = daten().gegner;
    g[0]->denkpause = 50;
    g[1]->denkpause = 50;
    g[1]->zustand = Gegner::zustand_inaktiv;
    laufen(4 * tick);
    EXPECT_EQ(g[0]->denkpause, 46);
    EXPECT_EQ(g[1]->denkpause, 50);
    EXPECT_EQ(g[0]->uebernahme_prozent, 98);
    EXPECT_EQ(g[1]->uebernahme_prozent, 100);
}

TEST_F(Hauptschleife, AMonthReleasesVehiclesHeldAtTheirStop) {
    auto& f = static_cast<Zaehlfahrzeug&>(fahrzeug_liste.einfuegen(std::make_unique<Zaehlfahrzeug>()));
    f.am_halt_bleiben = 1;
    f.halt_wert = {1, 1};
    f.halt_haken[0] = 1;
    laufen(3 * tick);
    EXPECT_EQ(f.am_halt_bleiben, 1);
    laufen(tick);
    EXPECT_EQ(f.am_halt_bleiben, 0);
    EXPECT_EQ(f.halt_wert[0], 0);
    EXPECT_EQ(f.halt_haken[0], 0);
    EXPECT_EQ(f.halt_wert[1], 1);
}

TEST_F(Hauptschleife, RemovedVehiclesLeaveTheListAndAVisibleOneRedrawsTheMap) {
    Stadt_liste staedte;
    stadt_liste = &staedte;
    staedte.staedte[4] = std::make_unique<Stadt>();
    staedte.staedte[4]->stadtautos = 3;
    auto& bleibt = static_cast<Zaehlfahrzeug&>(fahrzeug_liste.einfuegen(std::make_unique<Zaehlfahrzeug>()));
    auto& stadtauto = static_cast<Zaehlfahrzeug&>(fahrzeug_liste.einfuegen(std::make_unique<Zaehlfahrzeug>()));
    stadtauto.art = Fahrzeug::art_stadtauto;
    stadtauto.besitzer = 5;
    stadtauto.entfernen_bei = 1;
    auto& sichtbar = static_cast<Zaehlfahrzeug&>(fahrzeug_liste.einfuegen(std::make_unique<Zaehlfahrzeug>()));
    sichtbar.sichtbar = 1;
    sichtbar.entfernen_bei = 2;

    laufen(26);
    EXPECT_EQ(staedte.staedte[4]->stadtautos, 2);
    EXPECT_EQ(daten().objekte_neu, 0);  // the city car was not in sight
    laufen(26);
    EXPECT_EQ(daten().objekte_neu, 1);
    EXPECT_EQ(daten().landschaft_neu, 1);
    ASSERT_FALSE(fahrzeug_liste.leer());
    EXPECT_EQ(fahrzeug_liste.fahrzeuge.front().get(), &bleibt);
    EXPECT_EQ(std::next(fahrzeug_liste.fahrzeuge.begin()), fahrzeug_liste.fahrzeuge.end());
    EXPECT_EQ(bleibt.schritte, 2);
}

TEST_F(Hauptschleife, HeldVehiclesOnlyRefreshTheirVisibility) {
    auto& f = static_cast<Zaehlfahrzeug&>(fahrzeug_liste.einfuegen(std::make_unique<Zaehlfahrzeug>()));
    f.sichtbar = 1;  // no map view: nothing is in sight
    daten().pause = 1;
    laufen(30);
    EXPECT_EQ(f.schritte, 0);
    EXPECT_EQ(f.sichtbar, 0);
}

TEST_F(Hauptschleife, MoneyChangesRefreshThePurchaseListsOnce) {
    laufen(30);
    EXPECT_EQ(hauptfenster_rekorder.anzahl(UM_KAUFLISTEN_AKTUALISIEREN), 0u);
    daten().geld[2] += 10;  // a rival's money: copied, no refresh
    laufen(26);
    EXPECT_EQ(daten().geld_angezeigt[2], daten().geld[2]);
    EXPECT_EQ(hauptfenster_rekorder.anzahl(UM_KAUFLISTEN_AKTUALISIEREN), 0u);
    daten().geld[0] -= 10;
    laufen(26);
    EXPECT_EQ(daten().geld_angezeigt[0], daten().geld[0]);
    laufen(100);
    EXPECT_EQ(hauptfenster_rekorder.anzahl(UM_KAUFLISTEN_AKTUALISIEREN), 1u);
}

TEST_F(Hauptschleife, TheCityPreRunTakesEveryPassUntilItStops) {
    for (Produkt& p : daten().produkte) p.verfuegbar = 0;
    daten().jahr = 1990;
    daten().dialog_offen = 1;
    daten().fenster_offen = 1;
    panel.stadtwachstum = std::make_unique<POPUP_STADTWACHSTUM>();
    panel.stadtwachstum->gesamt = 3;
    laufen(2);
    ASSERT_TRUE(panel.stadtwachstum);
    EXPECT_EQ(panel.stadtwachstum->erledigt, 2);
    laufen(1);
    EXPECT_FALSE(panel.stadtwachstum);
    EXPECT_EQ(daten().dialog_offen, 0);
    EXPECT_EQ(daten().fenster_offen, 0);
    EXPECT_EQ(hauptfenster_rekorder.anzahl(UM_TASTATUR_EIN), 1u);
    EXPECT_EQ(daten().produkte[0].verfuegbar, 1);  // a product of 1959
}

TEST_F(Hauptschleife, TheCityPreRunReleasesTheProductsOfTheStartYearOnlyFromMarch) {
    // (month the pre-run ends in, product of the year before available, product of the year available)
    const struct {
        int monat;
        bool vorjahr, dieses_jahr;
    } faelle[] = {{0, true, false}, {1, true, false}, {2, true, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.monat);
        for (Produkt& p : daten().produkte) p.verfuegbar = 0;
        daten().produkte[11].jahr = 1989;
        daten().produkte[12].jahr = 1990;
        daten().jahr = 1990;
        daten().monat = f.monat;
        panel.stadtwachstum = std::make_unique<POPUP_STADTWACHSTUM>();
        panel.stadtwachstum->gesamt = 1;
        laufen(1);
        ASSERT_FALSE(panel.stadtwachstum);
        EXPECT_EQ(daten().produkte[11].verfuegbar, f.vorjahr ? 1 : 0);
        EXPECT_EQ(daten().produkte[12].verfuegbar, f.dieses_jahr ? 1 : 0);
    }
}

// The map view without its control panel and edge zones: the test's panel stands in.
class Kartenansicht_rekorder : public SPIEL_FELD, public Aufzeichnung {
public:
    int OnCreate() override { return 0; }
    void OnMouseMove(uint32_t flags, platform::Point punkt) override {
        merken(platform::msg::mouse_move, flags, platform::point_param(punkt));
    }
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override {
        merken(code, w, l);
        return 0;
    }
};

TEST_F(Hauptschleife, ADeferredMouseMoveReachesTheMapViewAfter250Milliseconds) {
    Kartenansicht_rekorder ansicht;
    erzeugen(ansicht);
    spiel_feld = &ansicht;
    ansicht.zug_start_x = 7;  // a drag is running
    mausbewegung_verarbeitet = jetzt();
    mausbewegung_offen = 1;
    laufen(250);
    EXPECT_EQ(ansicht.anzahl(platform::msg::mouse_move), 0u);
    laufen(1);
    ASSERT_EQ(ansicht.anzahl(platform::msg::mouse_move), 1u);
    EXPECT_EQ(ansicht.letzte(platform::msg::mouse_move)->w, uint32_t{platform::MK_LBUTTON});
    EXPECT_EQ(mausbewegung_offen, 0);
}

TEST_F(Hauptschleife, TheInfoToolIsRefreshedEveryTickAndTheFactoryOverviewOncePerAnimationStep) {
    Kartenansicht_rekorder ansicht;
    erzeugen(ansicht);
    spiel_feld = &ansicht;
    ansicht.werkzeug = WERKZEUG_INFO;
    fa_ueber_anforderung = 1;
    laufen(2 * tick);
    EXPECT_EQ(panel.anzahl(UM_INFO_ANZEIGEN), 2u);
    EXPECT_EQ(hauptfenster_rekorder.anzahl(UM_FA_UEBER_AKTUALISIEREN), 1u);
    EXPECT_EQ(fa_ueber_anforderung, 2);
}

// A building whose stock changed, as a shop after a delivery or a producer after a refill tells it.
class Meldegebaeude : public Gebaude_basis {
public:
    using Gebaude_basis::Gebaude_basis;
    void bestand_geaendert(int info_art) const { auffrischen(info_art); }
};

TEST_F(Hauptschleife, TheInfoPanelOfTheSelectedBuildingIsRedrawnAtOnceWhenItsStockChanges) {
    Kartenansicht_rekorder ansicht;
    erzeugen(ansicht);
    spiel_feld = &ansicht;
    ansicht.werkzeug = WERKZEUG_INFO;
    Meldegebaeude laden(20, 20);
    panel.gewaehltes_gebaeude = &laden;
    daten().info_art = 17;
    laden.bestand_geaendert(17);
    EXPECT_EQ(panel.anzahl(UM_INFO_ANZEIGEN), 1u);
    EXPECT_EQ(hauptfenster_rekorder.anzahl(UM_INFO_ANZEIGEN), 0u);
    panel.gewaehltes_gebaeude = nullptr;
}

}  // namespace
}  // namespace app_test

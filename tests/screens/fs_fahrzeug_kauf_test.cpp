/*
 * Tests the truck, locomotive, ship and aircraft shops over the main window on a Kartenwelt map.
 * SetUp points the world's game state at the fixture's paths, clears the global vehicle list and
 * statistics, and writes page and strip images plus a picture for every model and colour whose
 * single colour is 100 + model, so one pixel names the model shown. It then places four
 * player-owned stations whose map fields carry the building's type code and slot number. The
 * helpers open a shop at a field next to a station's corner, click list rows, buy or cancel at
 * fixed points, and read the fact lines. The static functions for offers, facts and picture names
 * are checked directly. The other tests cover station reservations, purchase bookings, remembered
 * rows and row colours that follow the money.
 */
#include "screens/fs_fahrzeug_kauf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/hauptfenster_umgebung.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "buildings/flughafen.h"
#include "buildings/hafen.h"
#include "frontend/seitenbilder.h"
#include "kartenwelt.h"
#include "platform/core/game_random.h"
#include "support/bildlader_boxen.h"
#include "state/statistik.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

constexpr uint8_t seitenfarbe = 50;
constexpr uint8_t leistenfarbe = 60;

// A station that keeps the reservations it is given.
class Station : public Gebaude_basis {
public:
    using Gebaude_basis::Gebaude_basis;
    // Counts the matching entries, so a place reserved twice reads 2; belegen appends another
    // entry, and freigeben removes only the first match.
    int ist_belegt(int x, int y) override { return static_cast<int>(std::count(plaetze.begin(), plaetze.end(), std::pair(x, y))); }
    void belegen(int x, int y) override { plaetze.emplace_back(x, y); }
    void freigeben(int x, int y) override {
        if (const auto it = std::find(plaetze.begin(), plaetze.end(), std::pair(x, y)); it != plaetze.end()) plaetze.erase(it);
    }
    std::vector<std::pair<int, int>> plaetze;
};

// The shops over the main window on a map of the map lab's world: a truck terminal at (10, 10), a rail
// terminal along x at (20, 20), a harbour at (30, 30) and an airfield at (40, 40), all the player's.
class Fahrzeugkauf_test : public HauptfensterUmgebung {
protected:
    void SetUp() override {
        HauptfensterUmgebung::SetUp();
        // The world brings its own game state and data; the main window keeps the data it made.
        fenster_vorgaben = vorgaben;
        welt = std::make_unique<Kartenwelt>();
        Spieldaten& d = *spieldaten;
        // The world's game data takes the fixture's paths and a 640 x 480 screen; the money, date
        // and colours set next apply to player 0.
        d.pfade = daten->pfade;
        d.bildschirm_breite = 640;
        d.bildschirm_hoehe = 480;
        d.jahr = 1975;
        d.monat = 0;
        d.geld[0] = 1'000'000;
        // Player 0's colour is 2, which the shops use for their pictures.
        d.spielerfarbe = {2, 3, 0, 1};
        // The vehicle list and the statistics are globals, so each test starts them empty.
        fahrzeug_liste.alle_loeschen();
        statistik = {};
        const auto install = basis / "install";
        for (const char* n : {"scr_lkwk.zbf", "scr_lokk.zbf"}) seitenbilder::ablegen(install / n, seitenbilder::einfarbig(640, 480, seitenfarbe));
        for (const char* n : {"scb_lkwk.zbf", "scb_lokk.zbf"}) seitenbilder::ablegen(install / n, seitenbilder::einfarbig(216, 97, leistenfarbe));
        // Every one of the four colour variants of a model gets the same colour 100 + model, so
        // the sampled pixel depends only on the model number.
        for (int nummer = 0; nummer <= 24; ++nummer)
            for (int farbe = 0; farbe < 4; ++farbe)
                seitenbilder::ablegen(install / Fahrzeugkauf_seite::bildname(nummer, farbe),
                                      seitenbilder::einfarbig(320, 240, static_cast<uint8_t>(100 + nummer)));
        // The extension directory is the install folder here too.
        for (const char* n : {"scr_73.zbf", "scr_72.zbf"}) seitenbilder::ablegen(install / n, seitenbilder::einfarbig(640, 480, seitenfarbe));
        for (const char* n : {"scb_73.zbf", "scb_72.zbf"}) seitenbilder::ablegen(install / n, seitenbilder::einfarbig(216, 97, leistenfarbe));
        // Slots 1 to 4 hold the truck terminal (type 0, 1 x 1), the rail terminal (type 6, 3 x 3),
        // the harbour (type 33) and the airfield (type 32), each square sized by its class's side
        // length.
        lkw_terminal = &station<Station>(1, 0, 10, 10, 1);
        bahnhof = &station<Station>(2, 6, 20, 20, 3);
        hafen = &station<Hafen>(3, 33, 30, 30, Hafen::seite);
        flughafen = &station<Flughafen>(4, 32, 40, 40, Flughafen::seite);
    }
    void TearDown() override {
        fahrzeug_liste.alle_loeschen();
        // Gives the main window back the defaults it had before SetUp; the window is then
        // destroyed before the world it ran on.
        vorgaben = fenster_vorgaben;
        fenster.reset();
        welt.reset();
        HauptfensterUmgebung::TearDown();
    }

    template <class K>
    K& station(int nummer, int code, int x, int y, int seite, uint8_t besitzer = besitzer_spieler) {
        // Puts a building of type K at the slot and marks every field of its seite x seite square
        // as built, with the word code * 1024 + slot. For example, the rail terminal writes 6 *
        // 1024 + 2 = 6146 on fields (20..22, 20..22). The field index is x * karten_groesse + y.
        auto g = std::make_unique<K>(x, y);
        g->typ = code;
        g->besitzer = besitzer;
        K& k = *g;
        welt->gebaeude().gebaeude[static_cast<size_t>(nummer)] = std::move(g);
        for (int fx = x; fx < x + seite; ++fx)
            for (int fy = y; fy < y + seite; ++fy) {
                Feld& f = spieldaten->felder[static_cast<size_t>(fx * karten_groesse + fy)];
                f.gebaude_setzen(1);
                f.wort8_setzen(code * 1024 + nummer);
            }
        return k;
    }

    template <class T>
    T& oeffnen(Bildschirm b, int x, int y, int wegart = 0, Fahrzeug* ersetzt = nullptr) {
        // The page is fetched or created by the main window first and only then opened with the
        // field, the way kind and the vehicle to replace; the queue is drained so the page is
        // drawn before the test reads it.
        T& s = fenster->oeffnen_gemeinsam<T>(b);
        s.oeffnen(*fenster, {x, y, wegart, ersetzt});
        abarbeiten();
        return s;
    }
    FS_FAHRZEUG_KAUF_LKW& lkw() { return oeffnen<FS_FAHRZEUG_KAUF_LKW>(Bildschirm::kauf_lkw, 10, 10); }
    // The tests below treat way kind 4 as the standard rail list and 5 as the monorail list.
    FS_FAHRZEUG_KAUF& lok(int wegart = 4) { return oeffnen<FS_FAHRZEUG_KAUF>(Bildschirm::kauf_zug, 21, 21, wegart); }
    FS_FAHRZEUG_KAUF_SCHIFF& schiff() { return oeffnen<FS_FAHRZEUG_KAUF_SCHIFF>(Bildschirm::kauf_schiff, 31, 31); }
    FS_FAHRZEUG_KAUF_FLUG& flug() { return oeffnen<FS_FAHRZEUG_KAUF_FLUG>(Bildschirm::kauf_flug, 41, 41); }
    Fahrzeugkauf_seite* offen(Bildschirm b) { return fenster->bildschirm_als<Fahrzeugkauf_seite>(b); }

    // Row z covers the 17 pixels from y 74 + 17 * z; the click lands 8 pixels into that band.
    void zeile_klicken(int z) { klicken({500, 74 + 17 * z + 8}); }
    void kaufen() { klicken({200, 394}); }
    void abbruch() { klicken({200, 444}); }
    void enter(const Fahrzeugkauf_seite& s) { ws().send(s.id(), platform::msg::character, 13); }
    // A point inside the model picture, whose colour is 100 + model or the page colour when no
    // picture is shown.
    uint8_t bildpixel() { return pixel(200, 195); }
    static std::vector<std::string> angaben(const Fahrzeugkauf_seite& s) {
        std::vector<std::string> z;
        for (int k = 0; k < s.angabenliste->anzahl; ++k) z.push_back(s.angabenliste->zeilentext(k));
        return z;
    }
    static long fahrzeuge() { return std::distance(fahrzeug_liste.fahrzeuge.begin(), fahrzeug_liste.fahrzeuge.end()); }

    std::unique_ptr<Kartenwelt> welt;
    Vorgabedaten* fenster_vorgaben = nullptr;
    Station* lkw_terminal = nullptr;
    Station* bahnhof = nullptr;
    Hafen* hafen = nullptr;
    Flughafen* flughafen = nullptr;
};

using V = std::vector<int>;
using T = std::vector<std::string>;

TEST_F(Fahrzeugkauf_test, ListsOfferTheModelsFromJulyOfTheirYear) {
    struct Fall {
        int jahr, monat;
        V lkw, schiene, monorail, schiffe, flugzeuge;
    };
    const Fall faelle[] = {
        {1960, 0, {0}, {10}, {}, {19}, {22}},
        {1965, 5, {0}, {10, 11}, {}, {19}, {22}},
        {1965, 6, {0, 3}, {10, 11}, {}, {19}, {22}},
        {1998, 5, {0, 3, 6}, {10, 11, 12, 13, 14}, {15, 16}, {19, 20, 21}, {22, 23, 24}},
        {1998, 6, {0, 3, 6, 9}, {10, 11, 12, 13, 14}, {15, 16}, {19, 20, 21}, {22, 23, 24}},
    };
    for (const Fall& f : faelle) {
        // The trace encodes the date as year * 100 + month, for example 196506.
        SCOPED_TRACE(f.jahr * 100 + f.monat);
        // A model is offered from month 6 of its start year: in 1965, truck 3 is missing in month
        // 5 and present in month 6.
        spieldaten->jahr = f.jahr;
        spieldaten->monat = f.monat;
        // Only the truck call passes true, which adds the hybrid model 9 to the 1998 list.
        EXPECT_EQ(Fahrzeugkauf_seite::angebot(Kaufart::lkw, 0, true), f.lkw);
        EXPECT_EQ(Fahrzeugkauf_seite::angebot(Kaufart::zug, 4, false), f.schiene);
        EXPECT_EQ(Fahrzeugkauf_seite::angebot(Kaufart::zug, 5, false), f.monorail);
        EXPECT_EQ(Fahrzeugkauf_seite::angebot(Kaufart::schiff, 0, false), f.schiffe);
        EXPECT_EQ(Fahrzeugkauf_seite::angebot(Kaufart::flugzeug, 0, false), f.flugzeuge);
    }
    // The hybrid is left out while a body variant is chosen; other rail kinds have no locomotives.
    EXPECT_EQ(Fahrzeugkauf_seite::angebot(Kaufart::lkw, 0, false), (V{0, 3, 6}));
    EXPECT_EQ(Fahrzeugkauf_seite::angebot(Kaufart::zug, 6, false), (V{}));
    spieldaten->jahr = 2011;
    // Way kind 6 lists only model 18, and not before 2011; kinds 3 and 7 list nothing even then.
    EXPECT_EQ(Fahrzeugkauf_seite::angebot(Kaufart::zug, 6, false), (V{18}));
    EXPECT_EQ(Fahrzeugkauf_seite::angebot(Kaufart::zug, 3, false), (V{}));
    EXPECT_EQ(Fahrzeugkauf_seite::angebot(Kaufart::zug, 7, false), (V{}));
}

TEST_F(Fahrzeugkauf_test, FactsPerModelWithTheSpeedTexts) {
    struct Fall {
        Kaufart art;
        int modell;
        T zeilen;
    };
    const Fall faelle[] = {
        {Kaufart::lkw, 0, {"3-Achs-LKW (Diesel)", "Geschwindigkeit: 80/50 km/h", "Fahrtkosten/Feld: 6.-", "Preis: 2.400.-"}},
        {Kaufart::lkw, 9, {"2-Achs-LKW (Hybrid)", "Geschwindigkeit: 120/80 km/h", "Fahrtkosten/Feld: 2.-", "Preis: 12.200.-"}},
        {Kaufart::zug, 10, {"SGB \"Fox\" V24", "Nahverkehrslok", "Geschwindigkeit:80/50 km/h", "Fahrtkosten/Feld: 42.-", "Preis: 12.500.-"}},
        {Kaufart::zug, 18, {"SGB \"Supradupa\" V69", "Supraleiter (Langstrecke)", "Geschwindigkeit:320/320 km/h",
                            "Fahrtkosten/Feld: 39.-", "Preis: 157.700.-"}},
        {Kaufart::schiff, 19, {"Seagull Con-4", "Transportschiff", "Kapazit\x1dt: 4 TE", "Geschwindigkeit:50 km/h",
                               "Fahrtkosten/Feld: 15.-", "Preis: 35.000.-"}},
        {Kaufart::schiff, 21, {"Hooverbull SM", "Luftkissenschiff", "Kapazit\x1dt: 2 TE", "Geschwindigkeit:120 km/h",
                               "Fahrtkosten/Feld: 6.-", "Preis: 48.000.-"}},
        {Kaufart::flugzeug, 24, {"Aircargo A-530", "Langstreckenflieger", "Geschwindigkeit:980 km/h", "Fahrtkosten/Feld: 11.-",
                                 "Preis: 112.000.-"}},
    };
    // Trucks have no type line, and ships add a capacity line, so the speed line sits at index 1
    // for trucks and at index 3 for ships.
    for (const Fall& f : faelle) EXPECT_EQ(Fahrzeugkauf_seite::angaben(f.art, f.modell), f.zeilen) << f.modell;
    // A speed code the table does not know leaves its row empty.
    spieldaten->fahrzeugtypen[20].tempo_2 = 2;
    EXPECT_EQ(Fahrzeugkauf_seite::angaben(Kaufart::schiff, 20)[3], "");
}

TEST_F(Fahrzeugkauf_test, PicturesByModelAndColourAndATruckBodyFromTheGamesGenerator) {
    // The name is fks_ followed by the model number and then the colour digit, so model 10 in
    // colour 3 gives fks_103.zbf.
    EXPECT_EQ(Fahrzeugkauf_seite::bildname(0, 0), "fks_00.zbf");
    EXPECT_EQ(Fahrzeugkauf_seite::bildname(10, 3), "fks_103.zbf");
    EXPECT_EQ(Fahrzeugkauf_seite::bildname(19, 0), "fks_190.zbf");
    EXPECT_EQ(Fahrzeugkauf_seite::bildname(24, 3), "fks_243.zbf");
    // The shops show them in the player's colour (2 here), ships in colour 0.
    spieldaten->kauf_wahl[0] = 3;
    // After seed 7 the probe draws the same next number as the shop, so the expected body picture
    // is 3 + draw mod 3.
    platform::zufall_start(7);
    platform::GameRandom probe = platform::game_random();
    const int koerper = probe.next() % 3;
    auto& l = lkw();
    EXPECT_EQ(l.bildnummer, 3 + koerper);
    EXPECT_EQ(bildpixel(), 100 + 3 + koerper);
    abbruch();
    auto& s = schiff();
    EXPECT_EQ(s.bildnummer, 19);
    abbruch();
}

TEST_F(Fahrzeugkauf_test, RowClicksShowTheModelAndTheShipAndAircraftRowsComeDownToTheLastListed) {
    // In 1975 the ship and aircraft lists hold only two models each, so a remembered row 2 comes
    // down to row 1: model 20 for ships and model 23 for aircraft.
    spieldaten->kauf_wahl[3] = 2;  // a hovercraft of a later game
    spieldaten->kauf_wahl[4] = 2;
    auto& s = schiff();
    EXPECT_EQ(s.zeile, 1);
    EXPECT_EQ(s.gewaehltes_modell(), 20);
    EXPECT_EQ(s.modellliste->auswahl, 1);
    zeile_klicken(0);
    EXPECT_EQ(s.gewaehltes_modell(), 19);
    EXPECT_EQ(bildpixel(), 119);
    EXPECT_EQ(angaben(s)[0], "Seagull Con-4");
    abbruch();
    EXPECT_EQ(flug().gewaehltes_modell(), 23);
    abbruch();
    // A truck type: the row and the picture follow, a click on the type shown changes nothing.
    auto& l = lkw();
    zeile_klicken(2);
    EXPECT_EQ(l.gruppe, 2);
    // Row 2 of the truck list is the group priced at 4,400.
    EXPECT_EQ(angaben(l)[3], "Preis: 4.400.-");
    const int bild = l.bildnummer;
    zeile_klicken(2);
    // A second click on the row already shown keeps the body picture instead of drawing a new one.
    EXPECT_EQ(l.bildnummer, bild);
    // Only three truck rows are listed, so a click at row 5 hits nothing.
    zeile_klicken(5);  // below the rows
    EXPECT_EQ(l.gruppe, 2);
}

TEST_F(Fahrzeugkauf_test, BuyAndEnterAtThePriceAndOneBelow) {
    struct Fall {
        int64_t geld;
        bool enter;
        bool gekauft;
    };
    // Ship row 0 is model 19 at 35,000: one unit less refuses the purchase by the buy button or by
    // Enter, and the exact price buys it and leaves 0.
    const Fall faelle[] = {{34'999, false, false}, {34'999, true, false}, {35'000, false, true}, {35'000, true, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.geld + (f.enter ? 1'000'000 : 0));
        fahrzeug_liste.alle_loeschen();
        // Each purchase leaves the harbour taken, so every case starts with it free again.
        hafen->belegt = 0;
        spieldaten->geld[0] = f.geld;
        auto& s = schiff();
        // Row colour 10 marks an affordable model and 28 one the money does not cover.
        EXPECT_EQ(s.modellliste->farben[0], f.gekauft ? 10 : 28);
        f.enter ? enter(s) : kaufen();
        EXPECT_EQ(offen(Bildschirm::kauf_schiff) == nullptr, f.gekauft);
        EXPECT_EQ(fahrzeuge(), f.gekauft ? 1 : 0);
        EXPECT_EQ(spieldaten->geld[0], f.gekauft ? 0 : f.geld);
        // A refused purchase leaves the shop open, so it is cancelled to end the case with no shop
        // open.
        if (!f.gekauft) abbruch();
        EXPECT_EQ(offen(Bildschirm::kauf_schiff), nullptr);
    }
}

TEST_F(Fahrzeugkauf_test, APurchaseBooksThePriceAndTheVehicleAndLeavesTheHarbourToTheShip) {
    schiff();
    // Row 1 in 1975 is model 20, priced 52,000.
    zeile_klicken(1);
    kaufen();
    ASSERT_EQ(fahrzeuge(), 1);
    const Fahrzeug& schiff = *fahrzeug_liste.fahrzeuge.front();
    EXPECT_EQ(schiff.art, Fahrzeug::art_schiff);
    EXPECT_EQ(schiff.modell, 20);
    EXPECT_EQ(schiff.besitzer, 0);
    // The bought row is remembered for the next ship shop.
    EXPECT_EQ(spieldaten->kauf_wahl[3], 1);
    EXPECT_EQ(spieldaten->geld[0], 1'000'000 - 52'000);
    // The price is booked as this year's vehicle spending, and the running month counts one
    // vehicle plus its value and its cost.
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::fahrzeuge][0].dieses_jahr, 52'000);
    EXPECT_EQ(statistik.fahrzeuge_monat[0][laufend], 1);
    EXPECT_EQ(statistik.wert_monat[0][laufend], 52'000);
    EXPECT_EQ(statistik.ausgaben_monat[0][laufend], 52'000);
    // The shop let the harbour go; the ship holds it now.
    EXPECT_EQ(hafen->belegt, 1);
}

TEST_F(Fahrzeugkauf_test, TheTruckShopReservesTheTerminalAndCancelReleasesIt) {
    lkw();
    // Opening reserves the 1 x 1 terminal's own field once, and cancel removes that entry again.
    EXPECT_EQ(lkw_terminal->plaetze, (std::vector<std::pair<int, int>>{{10, 10}}));
    abbruch();
    EXPECT_TRUE(lkw_terminal->plaetze.empty());
    // A rival's terminal and a field without a station are neither reserved nor released.
    lkw_terminal->besitzer = 1;
    lkw();
    EXPECT_TRUE(lkw_terminal->plaetze.empty());
    abbruch();
    // A field with no station opens and cancels without reserving anything.
    oeffnen<FS_FAHRZEUG_KAUF_LKW>(Bildschirm::kauf_lkw, 60, 60);
    abbruch();
    EXPECT_EQ(offen(Bildschirm::kauf_lkw), nullptr);
}

TEST_F(Fahrzeugkauf_test, TheAircraftShopHoldsTheFirstFreePosition) {
    struct Fall {
        int belegt_vorher;
        int stellplatz;
    };
    // Each case gives the position bits taken before opening and the position the shop should
    // hold: with bit 1 taken it holds 2, with bit 2 taken it holds 1, and with both taken it holds
    // 0 and sets no bit. Cancel restores the earlier bits.
    const Fall faelle[] = {{0, 1}, {1, 2}, {2, 1}, {3, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.belegt_vorher);
        flughafen->belegung = f.belegt_vorher;
        auto& s = flug();
        EXPECT_EQ(s.stellplatz, f.stellplatz);
        EXPECT_EQ(flughafen->belegung, f.belegt_vorher | f.stellplatz);
        abbruch();
        EXPECT_EQ(flughafen->belegung, f.belegt_vorher);
    }
    // Opened for a timetable's vehicle the shop reserves nothing.
    Fahrzeug anderes;
    flughafen->belegung = 0;
    auto& s = oeffnen<FS_FAHRZEUG_KAUF_FLUG>(Bildschirm::kauf_flug, 41, 41, 0, &anderes);
    EXPECT_EQ(s.stellplatz, 0);
    EXPECT_EQ(flughafen->belegung, 0);
    abbruch();
}

TEST_F(Fahrzeugkauf_test, TheRememberedChoicesOfTheLocomotiveShops) {
    spieldaten->kauf_wahl[1] = 2;
    auto& s = lok(4);
    // Remembered row 2 is model 12 in the 1975 rail list.
    EXPECT_EQ(s.modus, 2);
    EXPECT_EQ(s.gewaehltes_modell(), 12);
    zeile_klicken(1);
    kaufen();
    EXPECT_EQ(spieldaten->kauf_wahl[1], 1);
    EXPECT_EQ(fahrzeug_liste.fahrzeuge.front()->modell, 11);
    // Refused for money, the row is remembered all the same.
    spieldaten->geld[0] = 0;
    // Empties the rail terminal's reservation list before the second shop opens on it.
    bahnhof->plaetze.clear();
    lok(4);
    zeile_klicken(0);
    kaufen();
    // Even a purchase refused for lack of money stores the clicked row.
    EXPECT_EQ(spieldaten->kauf_wahl[1], 0);
    abbruch();
}

TEST_F(Fahrzeugkauf_test, AnEmptyMonorailListSellsNothing) {
    // 1975: no monorail model yet, while the remembered row 0 would name model 15.
    auto& s = lok(5);
    EXPECT_TRUE(s.gelistet.empty());
    // With nothing listed, no model is chosen, no picture or facts show, and neither buy nor Enter
    // sells or closes.
    EXPECT_EQ(s.gewaehltes_modell(), -1);
    EXPECT_EQ(bildpixel(), seitenfarbe);
    EXPECT_TRUE(angaben(s).empty());
    kaufen();
    enter(s);
    EXPECT_NE(offen(Bildschirm::kauf_zug), nullptr);
    EXPECT_EQ(fahrzeuge(), 0);
    EXPECT_EQ(spieldaten->geld[0], 1'000'000);
    abbruch();
}

TEST_F(Fahrzeugkauf_test, AMoneyChangeRecoloursTheRows) {
    spieldaten->geld[0] = 3'000;
    auto& s = lkw();
    // At 3,000 only the first truck (2,400) is affordable; rows 1 and 2 are grey until the money
    // is raised to 4,400 and the lists are told to refresh.
    EXPECT_EQ((V(s.modellliste->farben.begin(), s.modellliste->farben.begin() + 3)), (V{10, 28, 28}));
    spieldaten->geld[0] = 4'400;
    senden(UM_KAUFLISTEN_AKTUALISIEREN);
    EXPECT_EQ((V(s.modellliste->farben.begin(), s.modellliste->farben.begin() + 3)), (V{10, 10, 10}));
    abbruch();
}

TEST_F(Fahrzeugkauf_test, AMissingModelPictureOrPageBringsTheLoadersBoxAndCancelEndsTheProgram) {
    // Records the loader's message boxes and counts how often their cancel ends the program.
    Bildlader_boxen boxen;
    boxen.einrichten();
    // Only model 20's colour-0 picture is removed, so opening on model 19 succeeds and the box
    // appears only when row 1 asks for model 20.
    std::filesystem::remove(basis / "install" / Fahrzeugkauf_seite::bildname(20, 0));
    schiff();
    EXPECT_TRUE(boxen.texte.empty());
    zeile_klicken(1);
    ASSERT_EQ(boxen.texte.size(), 1u);
    EXPECT_NE(boxen.texte[0].find("fks_200.zbf"), std::string::npos);
    EXPECT_EQ(boxen.beendet, 1);
    EXPECT_EQ(bildpixel(), seitenfarbe);  // the page's own frame, nothing of the old picture
    abbruch();
    // A missing strip image is reported while the aircraft shop opens.
    std::filesystem::remove(basis / "install" / "scb_72.zbf");
    flug();
    ASSERT_EQ(boxen.texte.size(), 2u);
    EXPECT_NE(boxen.texte[1].find("scb_72.zbf"), std::string::npos);
    EXPECT_EQ(boxen.beendet, 2);
    abbruch();
    // Resets the loader services to their defaults for later tests.
    bildlader_dienste_setzen({});
}

}  // namespace

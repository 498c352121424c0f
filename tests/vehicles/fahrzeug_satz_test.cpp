// The vehicle records of the save file: their bytes per kind, the round trip through whole level
// files, what a load marks and resets, and the records the check refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "buildings/flughafen.h"
#include "buildings/gebaeude_liste.h"
#include "state/level_testumgebung.h"
#include "vehicles/fahrzeug_abschnitt.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/flugzeug.h"
#include "vehicles/lkw.h"
#include "vehicles/schiff.h"
#include "vehicles/stadtauto.h"
#include "vehicles/zug.h"

namespace {

// Same row layout as the game: x times karten_groesse plus y.
Feld& feld(int x, int y) { return spieldaten->felder[static_cast<size_t>(x * karten_groesse + y)]; }

template <class K>
K& fahrzeug(int32_t art, int x, int y) {
    // fahrzeug_hinstellen places and lists the vehicle; city cars get owner 3, the owner a load
    // gives them. K must be the class of that kind.
    Fahrzeug& f = fahrzeug_hinstellen(art, x, y);
    if (art == Fahrzeug::art_stadtauto) f.besitzer = 3;
    return static_cast<K&>(f);
}

std::vector<uint8_t> satz(const Fahrzeug& f) {
    MemoryFile datei;
    BinaryWriter aus(datei);
    f.speichern(aus);
    return datei.bytes();
}

double f64_bei(const std::vector<uint8_t>& b, size_t at) {
    // Low 32 bits at `at`, high ones at `at + 4`, joined and copied bit for bit into a double.
    const uint64_t u = static_cast<uint32_t>(i32_bei(b, at)) | (static_cast<uint64_t>(static_cast<uint32_t>(i32_bei(b, at + 4))) << 32);
    double d = 0;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

class FahrzeugSatz : public MitLevelUndFahrzeugen {
protected:
    void TearDown() override {
        // The airfield test points gebaude_liste at a local list, so it is cleared before the base
        // TearDown.
        gebaude_liste = nullptr;
        MitLevelUndFahrzeugen::TearDown();
    }

    Zug& zug_mit_drei_waggons() {
        // The train stands on (40, 40) with wagons on (40, 41..43), products 10..12 and slots
        // 0..2; the route gets 100..104 at the front, so 104 comes first.
        Zug& z = fahrzeug<Zug>(3, 40, 40);
        for (int i = 0; i < 3; ++i) {
            z.waggons[static_cast<size_t>(i)] = std::make_unique<Waggon>(40, 41 + i, 10 + i, i);
            z.waggons[static_cast<size_t>(i)]->menge = 1;
        }
        z.waggon_anzahl = 3;
        for (int i = 0; i < 5; ++i) z.route.vorne_einfuegen(100 + i, i % 4);
        return z;
    }

    // One of every kind, the truck last (so first in the list).
    void jede_art() {
        Schiff& s = fahrzeug<Schiff>(5, 60, 60);
        s.abschnitt_pfade[2].vorne_einfuegen(61, 60);
        s.abschnitt_ungueltig.fill(1);  // as a load leaves them
        Flugzeug& a = fahrzeug<Flugzeug>(6, 70, 70);
        a.flugphase = 1;
        a.flughoehe = 136.0;
        a.steigrate = 0.5;
        fahrzeug<Stadtauto>(8, 20, 21).spur = 1;
        zug_mit_drei_waggons();
        Lkw& l = fahrzeug<Lkw>(1, 10, 10);
        l.spur = 2;
        l.besitzer = 2;
        // The marks a load sets, so that the map saved before and after a load is the same.
        feld(10, 10).belegt_setzen(2);
        feld(20, 21).belegt_setzen(1);
        // The train's field and its three wagon fields get 3.
        for (int y = 40; y < 44; ++y) feld(40, y).belegt_setzen(3);
    }

    void zweimal_laden();

    std::vector<int32_t> nummern() const {
        std::vector<int32_t> r;
        for (const auto& f : fahrzeug_liste.fahrzeuge) r.push_back(f->nummer);
        return r;
    }
};

TEST_F(FahrzeugSatz, EachKindsRecordHoldsItsFieldsAtTheirOffsets) {
    Lkw& l = fahrzeug<Lkw>(1, 12, 13);
    l.modell = 7;
    l.ladeauftraege[1][2] = {44, 9};
    l.halt_wert[3] = 1;
    l.reserve_d = {1, 2, 3, 4, 5};
    l.bild_rect = {5, 6, 7, 8};
    l.fuell_a = {0xAB, 0xCD};
    l.schritt = 17;
    l.neuer_start = 1;
    l.abfahrt = 2;
    l.ladung_produkt = 33;
    l.halt_haken[9] = 1;
    l.halte[2].y[1] = 77;
    const std::vector<uint8_t> b = satz(l);
    // A truck's record is 473 bytes plus an empty route count at 473.
    ASSERT_EQ(b.size(), 473u + 4);
    EXPECT_EQ(i32_bei(b, 36), l.nummer);
    EXPECT_EQ(i32_bei(b, 40), 7);
    // Load orders are 2 bytes each, six per stop (12 bytes): stop 1 slot 2 is at 44 + 12 + 4,
    // product then amount.
    EXPECT_EQ(b[44 + 12 + 4], 44);
    EXPECT_EQ(b[44 + 12 + 5], 9);
    // Stop values are 4-byte ints from 164, and the sprite rect four ints from 217, so its last
    // value 8 is at 229.
    EXPECT_EQ(i32_bei(b, 164 + 12), 1);
    EXPECT_EQ(b[212], 5);
    EXPECT_EQ(i32_bei(b, 217), 5);
    EXPECT_EQ(i32_bei(b, 229), 8);
    // Field x and y as bytes at 237 and 238.
    EXPECT_EQ(b[237], 12);
    EXPECT_EQ(b[238], 13);
    EXPECT_EQ(b[239], 0xAB);  // alignment bytes as held
    EXPECT_EQ(i32_bei(b, 241), 17);
    EXPECT_EQ(i32_bei(b, 301), 65536 + 2);
    EXPECT_EQ(i32_bei(b, 325), 33);
    // Hooks are 4-byte ints from 329: hook 9 at 329 + 36.
    EXPECT_EQ(i32_bei(b, 329 + 36), 1);
    EXPECT_EQ(i32_bei(b, 369), 1);
    // Stops are 10 bytes from 373, five x then five y: stop 2 at +20, its y at +5, entry 1 at +1.
    EXPECT_EQ(b[373 + 20 + 5 + 1], 77);
    EXPECT_EQ(i32_bei(b, 473), 0);

    const std::vector<uint8_t> z = satz(zug_mit_drei_waggons());
    // A train adds three 109-byte wagons, the route count and five route entries of 8 bytes each.
    ASSERT_EQ(z.size(), 473u + 3 * 109 + 4 + 40);
    EXPECT_EQ(i32_bei(z, 16), 3);
    EXPECT_EQ(i32_bei(z, 473 + 109 + 105), 11);     // second wagon's product
    EXPECT_EQ(i32_bei(z, 473 + 109 + 25 + 24), 1);  // its load-order slot in its position block
    EXPECT_EQ(i32_bei(z, 473 + 2 * 109 + 101), 1);
    // The route count follows the wagons at 473 + 327, then the front entry 104.
    EXPECT_EQ(i32_bei(z, 473 + 327), 5);
    EXPECT_EQ(i32_bei(z, 473 + 327 + 4), 104);  // the route front first

    Stadtauto& c = fahrzeug<Stadtauto>(8, 30, 31);
    const std::vector<uint8_t> cb = satz(c);
    // A city car's record is 132 bytes, with its owner 3 at 128.
    ASSERT_EQ(cb.size(), 132u);
    EXPECT_EQ(i32_bei(cb, 12), 8);
    EXPECT_EQ(i32_bei(cb, 16), -1);
    EXPECT_EQ(cb[44], 30);
    EXPECT_EQ(i32_bei(cb, 124), 1);
    EXPECT_EQ(i32_bei(cb, 128), 3);

    Schiff& s = fahrzeug<Schiff>(5, 50, 50);
    s.faecher.produkte[1] = 20;
    s.hafenzustand = 4;
    s.halte[0].x[1] = 51;
    s.abschnitt_pfade[5].vorne_einfuegen(49, 50);
    const std::vector<uint8_t> sb = satz(s);
    // A ship's record is 589 bytes, then seven counts (route and six legs) and the one 8-byte path
    // entry of leg 5.
    ASSERT_EQ(sb.size(), 589u + 7 * 4 + 8);
    EXPECT_EQ(i32_bei(sb, 345 + 4), 20);
    EXPECT_EQ(i32_bei(sb, 369), -1);
    EXPECT_EQ(i32_bei(sb, 433), 7);
    EXPECT_EQ(sb[437 + 1], 51);
    EXPECT_EQ(i32_bei(sb, 585), 4);
    EXPECT_EQ(i32_bei(sb, 589 + 6 * 4), 1);  // the last leg's path, behind the route and five legs
    EXPECT_EQ(i32_bei(sb, 589 + 6 * 4 + 4), 49);

    Flugzeug& a = fahrzeug<Flugzeug>(6, 60, 60);
    a.flugphase = 2;
    a.parkplatz = 2;
    a.flughoehe = 100.5;
    a.landehoehe = 16.0;
    const std::vector<uint8_t> ab = satz(a);
    // An aircraft's record holds the phase at 537, the spot at 545 and two doubles: flight height
    // at 549, landing height at 565.
    ASSERT_EQ(ab.size(), 573u + 4);
    EXPECT_EQ(i32_bei(ab, 537), 2);
    EXPECT_EQ(i32_bei(ab, 545), 2);
    EXPECT_EQ(f64_bei(ab, 549), 100.5);
    EXPECT_EQ(f64_bei(ab, 565), 16.0);
}

// Saved, loaded (the list comes back reversed), saved and loaded again: the first file's bytes.
void FahrzeugSatz::zweimal_laden() {
    const std::vector<int32_t> vorher = nummern();
    const std::vector<uint8_t> erste = speichern();
    ASSERT_TRUE(laden(erste));
    std::vector<int32_t> umgekehrt(vorher.rbegin(), vorher.rend());
    EXPECT_EQ(nummern(), umgekehrt);
    const std::vector<uint8_t> zweite = speichern();
    // The reversed list writes its records in another order, so the bytes differ.
    EXPECT_NE(zweite, erste);
    ASSERT_TRUE(laden(zweite));
    EXPECT_EQ(nummern(), vorher);
    const std::vector<uint8_t> dritte = speichern();
    ASSERT_EQ(dritte.size(), erste.size());
    // The first differing byte stops the check and names its offset.
    for (size_t i = 0; i < erste.size(); ++i) ASSERT_EQ(dritte[i], erste[i]) << "at " << i;
}

TEST_F(FahrzeugSatz, SavingAndLoadingTwiceRestoresTheListAndTheBytes) {
    jede_art();
    zweimal_laden();
}

TEST_F(FahrzeugSatz, AShipMidLegAndAnAircraftInEachPhaseComeBackByteForByte) {
    // A ship between stops 1 and 2 of 3 with a route of four fields, leg paths of 3, 4 and 5
    // fields and one filled hold; then six aircraft, one per phase 0..5, each with its own step,
    // spot, loading flag and heights.
    Schiff& s = fahrzeug<Schiff>(5, 60, 60);
    s.hafenzustand = 1;
    s.halteanzahl = 3;
    s.aktueller_halt = 2;
    s.letzter_halt = 1;
    for (int i = 0; i < 4; ++i) s.route.vorne_einfuegen(64 - i, 60);
    for (size_t leg = 0; leg < 3; ++leg)
        for (int i = 0; i < 3 + static_cast<int>(leg); ++i) s.abschnitt_pfade[leg].vorne_einfuegen(60 + i, 61 + static_cast<int>(leg));
    s.abschnitt_ungueltig.fill(1);  // as a load leaves them
    s.faecher.produkte[0] = 7;
    s.faecher.mengen[0] = 1;
    s.faecher.auftraege[0] = 2;
    s.waggon_anzahl = 1;
    for (int phase = 0; phase <= 5; ++phase) {
        Flugzeug& a = fahrzeug<Flugzeug>(6, 70 + phase, 70);
        a.flugphase = phase;
        a.phasenschritt = 3 * phase;
        a.parkplatz = 1 + phase % 2;
        a.am_laden = phase == 0 ? 0 : 1;
        // 136.0 in phases 1 and 3, otherwise 12.5 times the phase (0, 25, 50, 62.5).
        a.flughoehe = phase == 1 || phase == 3 ? 136.0 : 12.5 * phase;
        a.steigrate = phase == 2 ? -0.75 : 0.75;
        a.landehoehe = 32.0;
        if (phase == 1) a.route.vorne_einfuegen(71, 72);
    }
    zweimal_laden();
}

TEST_F(FahrzeugSatz, ALoadMarksFieldsSetsCounterOwnersAndLegFlags) {
    jede_art();
    for (auto& f : fahrzeug_liste.fahrzeuge)
        if (auto* s = dynamic_cast<Schiff*>(f.get())) {
            // Flags cleared and a leg remainder set, so the load must restore them: all six flags
            // 1, the remainder 0, the path kept.
            s->abschnitt_ungueltig.fill(0);
            s->abschnitt_rest[2] = 3;
        }
    fahrzeug<Zug>(2, 90, 90).nummer = 9;  // the highest number decides the counter
    feld(90, 90).tportal_setzen(1);       // a train on a tunnel mouth leaves its field's bits
    const Feld ecke = feld(0, 0);
    const std::vector<uint8_t> datei = speichern();
    // The counter is 0 before loading, so the 9 can only come from the loaded numbers.
    fahrzeug_zaehler = 0;
    ASSERT_TRUE(laden(datei));

    EXPECT_EQ(fahrzeug_zaehler, 9);
    // The train marks its field and its wagons' with 3, except the one on the tunnel mouth; lanes
    // mark the truck's and city car's fields.
    EXPECT_EQ(feld(40, 40).belegt(), 3);  // the locomotive
    EXPECT_EQ(feld(40, 42).belegt(), 3);  // a wagon
    EXPECT_EQ(feld(90, 90).belegt(), 0);
    EXPECT_EQ(feld(10, 10).belegt(), 2);  // the truck's lane
    EXPECT_EQ(feld(20, 21).belegt(), 1);  // the city car's
    EXPECT_EQ(feld(60, 60).belegt(), 0);  // ships and aircraft mark nothing
    // The corner field, touched by no vehicle, keeps every byte.
    EXPECT_EQ(std::memcmp(feld(0, 0).bytes.data(), ecke.bytes.data(), feld_groesse), 0);
    for (const auto& f : fahrzeug_liste.fahrzeuge) {
        // Owners are reset on load: the truck saved with owner 2 comes back with 0, city cars with
        // 3; every kind but the truck loses its sprite rect.
        EXPECT_EQ(f->besitzer, f->art == Fahrzeug::art_stadtauto ? 3 : 0);
        if (f->art != Fahrzeug::art_lkw) EXPECT_EQ(f->bild_rect.links, -1);
        if (auto* s = dynamic_cast<Schiff*>(f.get())) {
            EXPECT_EQ(s->abschnitt_ungueltig, (std::array<int32_t, 6>{1, 1, 1, 1, 1, 1}));
            EXPECT_EQ(s->abschnitt_rest[2], 0);
            EXPECT_EQ(s->abschnitt_pfade[2].zaehlen(), 1);
        }
    }
    // The next bought vehicle takes the smallest free number.
    EXPECT_EQ(Fahrzeug::naechste_nummer(), 5);
}

TEST_F(FahrzeugSatz, AnAircraftReservesItsSpotAndRunwayAgainByPhase) {
    Gebaude_liste liste;
    gebaude_liste = &liste;
    // An airfield with building number 7 over fields (30, 30) and (31, 30).
    liste.gebaeude[7] = std::make_unique<Flughafen>(30, 30);
    auto& hafen = static_cast<Flughafen&>(*liste.gebaeude[7]);
    for (int x = 30; x < 32; ++x) {
        feld(x, 30).gebaude_setzen(1);
        feld(x, 30).geb_num_setzen(7);
    }
    struct Fall {
        int32_t phase, schritt, am_laden, platz;
        int32_t belegung, bahn;
    };
    // Phases 4 and 5 reserve their spot alone; phase 0 holds the runway at steps 5 and 9 and frees
    // it at 10; phase 2 at step 12 keeps the runway only for spot 2; phases 1 and 3 reserve
    // nothing.
    const Fall faelle[] = {
        {4, 0, 0, 2, 2, 0},  {5, 0, 0, 1, 1, 0},  {0, 0, 1, 1, 1, 0},  {0, 5, 0, 1, 1, 1},
        {0, 5, 0, 2, 0, 1},  {0, 9, 0, 1, 0, 1},  {0, 10, 0, 1, 0, 0}, {2, 11, 0, 1, 1, 1},
        {2, 12, 0, 1, 1, 0}, {2, 12, 0, 2, 2, 1}, {1, 0, 0, 1, 0, 0},  {3, 0, 0, 2, 0, 0},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " step " << c.schritt << " spot " << c.platz);
        // Both marks are reset per case, so each row shows only what this aircraft's
        // nach_dem_lesen sets.
        hafen.belegung = hafen.zustand = 0;
        Flugzeug a;
        a.feld_x = 30;
        a.feld_y = 30;
        // Both stops point at (31, 30), a field of building 7.
        a.halte[0].x[0] = a.halte[1].x[0] = 31;
        a.halte[0].y[0] = a.halte[1].y[0] = 30;
        a.flugphase = c.phase;
        a.phasenschritt = c.schritt;
        a.am_laden = c.am_laden;
        a.parkplatz = c.platz;
        a.nach_dem_lesen();
        EXPECT_EQ(hafen.belegung, c.belegung);
        EXPECT_EQ(hafen.zustand, c.bahn);
    }
}

// Offsets within the first record of a one-vehicle file's section.
struct Schaden {
    const char* name;
    int32_t art;
    // Offset within the record satz writes; wert is written there as one 32-bit int.
    size_t stelle;
    int32_t wert;
};

TEST_F(FahrzeugSatz, RecordsNormalPlayNeverWritesAreRefused) {
    const Schaden faelle[] = {
        {"truck model 10", 1, 40, 10},
        {"train model 9", 2, 40, 9},
        {"ship model 22", 5, 40, 22},
        {"aircraft model 21", 6, 40, 21},
        {"city car model 30", 8, 20, 30},
        {"truck speed model 25", 1, 237 + 52, 25},
        {"number 0", 1, 36, 0},
        {"kind in the record not the section's", 1, 32, 2},
        {"truck on rail", 1, 369, 4},
        {"train on the wrong rail", 3, 369, 4},
        {"sub-step 32", 1, 237 + 4, 32},
        {"steps per tick 0", 2, 237 + 40, 0},
        {"speed level 33", 2, 237 + 44, 33},
        {"stop -2", 1, 4, -2},
        {"last stop 10", 1, 237 + 16, 10},
        {"eleven stops", 1, 237 + 20, 11},
        {"load order product 58", 1, 44, 58 | (0 << 8)},
        {"cargo product 58", 1, 325, 58},
        {"wagons on a truck", 1, 16, 1},
        {"seven wagons", 2, 16, 7},
        {"wagon slot 6", 2, 473 + 25 + 24, 6},
        {"wagon product 58", 2, 473 + 105, 58},
        {"route junction 4096", 2, 473 + 109 + 4, 4096},
        {"route slot 4", 2, 473 + 109 + 8, 4},
        {"ship path off the map", 5, 589 + 4, 256},
        {"seven holds", 5, 16, 7},
        {"hold product 58", 5, 345, 58},
        {"hold slot 6", 6, 369, 6},
        {"harbour state 2", 5, 585, 2},
        {"flight phase 6", 6, 537, 6},
        {"spot 3", 6, 545, 3},
        {"height above 136", 6, 553, 0x40611000},  // 136.5 in the high word
        {"height not finite", 6, 565 + 4, 0x7FF80000},
        {"city 64", 8, 128, 64},
        {"city 0", 8, 128, 0},
    };
    for (const Schaden& c : faelle) {
        SCOPED_TRACE(c.name);
        fahrzeug_liste.alle_loeschen();
        fahrzeug_zaehler = 0;
        Fahrzeug& v = c.art == 5   ? static_cast<Fahrzeug&>(fahrzeug<Schiff>(5, 5, 5))
                      : c.art == 6 ? static_cast<Fahrzeug&>(fahrzeug<Flugzeug>(6, 5, 5))
                      : c.art == 8 ? static_cast<Fahrzeug&>(fahrzeug<Stadtauto>(8, 5, 5))
                                   : static_cast<Fahrzeug&>(fahrzeug<Fahrzeug>(c.art, 5, 5));
        // Trains get a wagon and a route entry, and ships a route entry, so the wagon, route and
        // path offsets in the table lie inside the record.
        if (v.ist_zug()) {
            v.waggons[0] = std::make_unique<Waggon>(5, 6, 3, 0);
            v.waggon_anzahl = 1;
            v.route.vorne_einfuegen(1, 2);
        }
        if (c.art == 5) v.route.vorne_einfuegen(5, 6);
        std::vector<uint8_t> b = satz(v);
        Fahrzeugangaben angaben;
        {
            MemoryFile datei(b);
            BinaryReader ein(datei);
            // The unchanged record must pass, so each refusal below comes from the one changed int
            // alone.
            ASSERT_EQ(fahrzeugsatz_pruefen(ein, c.art, angaben), Pruefung::gut);
        }
        // For example "seven wagons" writes 7 at 16 in a train record that holds one wagon.
        i32_setzen(b, c.stelle, c.wert);
        MemoryFile datei(b);
        BinaryReader ein(datei);
        // A wagon count that does not fit the kind also moves the lists it reads: short or damaged.
        EXPECT_NE(fahrzeugsatz_pruefen(ein, c.art, angaben), Pruefung::gut);
    }
}

TEST_F(FahrzeugSatz, DamagedOrCutSectionsGiveTheMessageAndKeepTheGame) {
    const Testordner ordner(spiel());
    spiel().jahr = 1990;
    jede_art();
    const std::vector<uint8_t> gut = speichern();
    // The list is moved out to save a file without vehicles and then put back; the first byte
    // where the two files differ starts the vehicle section.
    Fahrzeug_liste::Liste gemerkt = std::move(fahrzeug_liste.fahrzeuge);
    const std::vector<uint8_t> ohne = speichern();
    fahrzeug_liste.fahrzeuge = std::move(gemerkt);
    size_t abschnitt = 0;
    while (abschnitt < ohne.size() && ohne[abschnitt] == gut[abschnitt]) ++abschnitt;
    // The section opens with the count 5, and each record follows its 4-byte kind: the truck's
    // kind 1 sits at erster - 4.
    ASSERT_EQ(i32_bei(gut, abschnitt), 5);
    const size_t erster = abschnitt + 8;  // the truck, behind its kind
    ASSERT_EQ(i32_bei(gut, erster - 4), 1);

    std::vector<uint8_t> doppelt = gut;  // the truck takes the train's number
    // The truck's number at +36 is overwritten with the train's, which follows the truck's 477
    // bytes and the train's kind word.
    i32_setzen(doppelt, erster + 36, i32_bei(gut, erster + 477 + 4 + 36));
    beschaedigt_laden(ordner, "3.lvl", doppelt);
    std::vector<uint8_t> art = gut;
    // Kind 7 in place of the truck's.
    i32_setzen(art, erster - 4, 7);
    beschaedigt_laden(ordner, "3.lvl", art);
    // Cut inside the truck, the train's wagons and route, the city car, the aircraft and the ship.
    for (size_t schnitt : {erster + 100, erster + 477 + 4 + 500, erster + 477 + 4 + 844 - 10, erster + 477 + 4 + 844 + 4 + 60,
                           erster + 477 + 4 + 844 + 4 + 132 + 4 + 560,
                           erster + 477 + 4 + 844 + 4 + 132 + 4 + 577 + 4 + 300}) {
        // Records are truck 477, train 844 (473 + 327 + 4 + 40), city car 132 and aircraft 577
        // bytes, each behind a 4-byte kind, with the ship last.
        SCOPED_TRACE(schnitt);
        beschaedigt_laden(ordner, "3.lvl", std::vector<uint8_t>(gut.begin(), gut.begin() + static_cast<std::ptrdiff_t>(schnitt)));
    }
    // Each refused file leaves the game as it was: year 1990 and five vehicles.
    EXPECT_EQ(spiel().jahr, 1990);
    EXPECT_EQ(std::distance(fahrzeug_liste.fahrzeuge.begin(), fahrzeug_liste.fahrzeuge.end()), 5);
}

}  // namespace

// The building section in whole level files: every class here in every orientation and track count
// saved, loaded and saved to the same bytes; damaged and cut sections refused with the message and the
// running game kept.
#include "buildings/fabrik.h"
#include "buildings/flughafen.h"
#include "buildings/gebaeude_errichten.h"
#include "buildings/gebaeude_liste.h"
#include "buildings/hafen.h"
#include "buildings/laden.h"
#include "buildings/lagerhalle.h"
#include "buildings/rohstoffwerke.h"
#include "buildings/terminal.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "state/level_datei.h"
#include "state/level_laden_speichern.h"
#include "state/level_testumgebung.h"

namespace {

// Length of every record header: the tests read the code word at +0, the building number at +4, x
// at +8, y at +12 and a reserved word at +16.
constexpr size_t kopflaenge = 20;

// Fixture giving each test its own built-in data, landscape and building list, with the data and
// the list published through the globals vorgaben and gebaude_liste.
class GebaeudeLevel : public MitLevel {
protected:
    void SetUp() override {
        MitLevel::SetUp();
        // The footprint writer reads the slopes through the built-in data.
        vorgaben_ = std::make_unique<Vorgabedaten>(spiel());
        ::vorgaben = vorgaben_.get();
        landschaft_ = std::make_unique<Landschaft>();
        liste_ = std::make_unique<Gebaude_liste>();
        gebaude_liste = liste_.get();
    }
    // The globals go back to null before their objects are destroyed, in the reverse order of
    // SetUp, so no global points at a freed object between the steps.
    void TearDown() override {
        gebaude_liste = nullptr;
        liste_.reset();
        landschaft_.reset();
        ::vorgaben = nullptr;
        vorgaben_.reset();
        MitLevel::TearDown();
    }
    Gebaude_liste& liste() { return *liste_; }

    // Truck terminals and harbours in every orientation, rail terminals in every orientation with one to
    // four tracks, the airport and every amenity, owners on the way bits as play leaves them.
    void alle_klassen() {
        int x = 10;
        // Builds the code at x,40 and moves x on by the building's width plus a gap of two fields.
        const auto platz = [&](int code, int breite) {
            const int n = gebaeude_errichten(code, x, 40, -1);
            EXPECT_GE(n, 1) << code;
            x += breite + 2;
            return n;
        };
        // Numbers follow the lowest free slot: the four truck terminals get 1 to 4.
        for (int code = 0; code <= 3; ++code) platz(code, 1);
        // Codes 6 to 9, each with one to four tracks, give sixteen rail terminals numbered 5 to
        // 20; number 8 is code 6 with four tracks, named Gleis 4.
        for (int code = 6; code <= 9; ++code)
            for (int spuren = 1; spuren <= 4; ++spuren) {
                // Growing toward -x, a type 9 needs room on its left.
                if (code == 9) x += 4;
                const int n = platz(code, 5);
                // The terminal comes with its first track, so spuren minus 1 further tracks are
                // added.
                for (int s = 1; s < spuren; ++s) ASSERT_TRUE(bahnsteig_anlegen(n));
                liste().bei(n)->name_setzen(("Gleis " + std::to_string(spuren)).c_str());
            }
        // Harbours take 21 to 24, a fifth code 33 harbour 25 with slot 0,0 marked busy, the
        // airport 26 and the seven amenities 27 to 33, for 33 records in all.
        for (int code = 33; code <= 36; ++code) platz(code, 3);
        Hafen& h = dynamic_cast<Hafen&>(*liste().bei(platz(33, 3)));
        h.belegen(0, 0);
        platz(32, 5);
        for (int code : {27, 28, 29, 30, 31, 42, 43}) platz(code, 5);
    }

    // Where the building section starts in a file.
    static size_t abschnitt(const std::vector<uint8_t>& datei) {
        // level_pruefen checks the file as a saved game; its beginn entry 8 is used as the offset
        // of the building section.
        return static_cast<size_t>(level_pruefen(datei, Ladeart::spielstand, false).beginn[8]);
    }
    // The offsets of the records' headers.
    static std::vector<size_t> koepfe(const std::vector<uint8_t>& datei) {
        std::vector<size_t> k;
        size_t at = abschnitt(datei);
        const int32_t anzahl = i32_bei(datei, at);
        at += 4;
        for (int32_t i = 0; i < anzahl; ++i) {
            k.push_back(at);
            const int code = i32_bei(datei, at);
            at += kopflaenge;
            // Fixed tails: 35 bytes for truck terminals 0 to 3, 39 for rail terminals and
            // harbours, 43 for the airport 32, none for other codes.
            at += code <= 3 ? 35 : code <= 9 ? 39 : code == 32 ? 43 : code >= 33 && code <= 36 ? 39 : 0;
            at += static_cast<size_t>(code == 10 ? Goldmine::satzlaenge : code == 11 ? Saegewerk::satzlaenge
                                      : code == 12 ? Chemie_gross::satzlaenge : code == 13 ? Stahlwerk_gross::satzlaenge
                                      : code == 20 ? Lagerhalle_gross::satzlaenge : 0);
            // Factories add 12 bytes per entry plus 4, shops the length their line count gives; a
            // code without an entry in either table adds nothing here.
            if (const Fabrikart* f = fabrikart(code)) at += static_cast<size_t>(12 * f->eintraege + 4);
            if (const Ladenart* l = ladenart(code)) at += static_cast<size_t>(Laden::satzlaenge(l->linien));
        }
        k.push_back(at);  // the section's end
        return k;
    }

private:
    std::unique_ptr<Vorgabedaten> vorgaben_;
    std::unique_ptr<Landschaft> landschaft_;
    std::unique_ptr<Gebaude_liste> liste_;
};

TEST_F(GebaeudeLevel, EveryClassSavesLoadsAndSavesTheSameBytes) {
    alle_klassen();
    const std::vector<uint8_t> erste = speichern();
    const std::vector<size_t> k = koepfe(erste);
    // alle_klassen builds 33 buildings, so the count word must be 33.
    ASSERT_EQ(i32_bei(erste, abschnitt(erste)), 33);
    for (size_t i = 0; i + 1 < k.size(); ++i) {
        EXPECT_LT(i32_bei(erste, k[i]), 44) << "bytes 1..3 of the code word are 0";
        // Records are written in ascending number with no gaps: record i carries number i plus 1.
        EXPECT_EQ(i32_bei(erste, k[i] + 4), static_cast<int32_t>(i + 1));
        EXPECT_EQ(i32_bei(erste, k[i] + 16), 0) << "reserved";
    }
    liste().alle_loeschen();
    // The list is emptied first, so the load has to rebuild every object from the bytes; saving
    // again must give the identical file.
    ASSERT_TRUE(laden(erste));
    EXPECT_EQ(speichern(), erste);
    // Number 8 is the code 6 terminal built with four tracks.
    EXPECT_STREQ(liste().bei(8)->name(), "Gleis 4");
    EXPECT_EQ(liste().bei(8)->anzahl(), 4);
    EXPECT_EQ(liste().bei(25)->ist_belegt(0, 0), 1) << "a harbour saved busy is loaded busy";
    EXPECT_EQ(liste().bei(30)->besitzer, besitzer_niemand) << "an amenity keeps the constructor's owner";
}

TEST_F(GebaeudeLevel, OwnersComeFromTheOriginsWayBitsAndTheAirportsWordsAreCleared) {
    const int t = gebaeude_errichten(0, 20, 20, -1);
    const int f = gebaeude_errichten(32, 30, 30, -1);
    // The origin field's owner bits are set only after building, and the loaded owner 2 shows the
    // owner is taken from the map field.
    feld_an(20, 20).spieler_setzen(2);
    Flughafen& flug = dynamic_cast<Flughafen&>(*liste().bei(f));
    // Occupation and a price are set before saving; after the load both read 0.
    flug.belegen(3, 0);
    flug.preis_setzen(0, 7);
    const std::vector<uint8_t> datei = speichern();
    ASSERT_TRUE(laden(datei));
    EXPECT_EQ(liste().bei(t)->besitzer, 2);
    EXPECT_EQ(liste().bei(f)->anzahl(), 0);
    EXPECT_EQ(liste().bei(f)->preis(0), 0);
}

TEST_F(GebaeudeLevel, BytesThatCarryNoMeaningAreIgnored) {
    gebaeude_errichten(1, 20, 20, -1);
    std::vector<uint8_t> datei = speichern();
    const size_t kopf = koepfe(datei)[0];
    // Byte +2 lies inside the code word and +16 is the reserved word; the load still succeeds with
    // type 1, so neither value is used.
    datei[kopf + 2] = 0x7F;
    i32_setzen(datei, kopf + 16, -99);
    ASSERT_TRUE(laden(datei));
    EXPECT_EQ(liste().bei(1)->typ, 1);
}

TEST_F(GebaeudeLevel, DamagedRecordsGiveTheMessageAndKeepTheGame) {
    const Testordner ordner(spiel());
    gebaeude_errichten(0, 20, 20, -1);
    const int bahnhof = gebaeude_errichten(6, 30, 30, -1);
    const std::vector<uint8_t> gut = speichern();
    const std::vector<size_t> k = koepfe(gut);
    struct Fall {
        const char* name;
        size_t stelle;
        int32_t wert;
    };
    // Each case overwrites one 32-bit word of the good file: codes 4, 5, 44, and 10 or 21 over a
    // truck terminal's record; numbers 0, 1024 and a repeated 1; x -1, x 256 and y 256; 0 and 5 in
    // the word 35 bytes into the rail terminal's tail; and 1024 as the record count.
    const Fall faelle[] = {
        {"code 4", k[0], 4},
        {"code 5", k[0], 5},
        {"code 44", k[0], 44},
        {"code 10 over a truck terminal's record", k[0], 10},
        {"code 21 over a truck terminal's record", k[0], 21},
        {"number 0", k[0] + 4, 0},
        {"number 1024", k[0] + 4, 1024},
        {"number used twice", k[1] + 4, 1},
        {"x -1", k[0] + 8, -1},
        {"x 256", k[0] + 8, 256},
        {"y 256", k[1] + 12, 256},
        {"no track", k[1] + kopflaenge + 35, 0},
        {"five tracks", k[1] + kopflaenge + 35, 5},
        {"more buildings than numbers", abschnitt(gut), 1024},
    };
    // Changed only after the good file was saved, so the year 1977 and the harbour, numbered 3,
    // exist only in the running game and must survive every refused load.
    spiel().jahr = 1977;
    gebaeude_errichten(33, 50, 50, -1);
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> kaputt = gut;
        i32_setzen(kaputt, c.stelle, c.wert);
        beschaedigt_laden(ordner, "4.lvl", kaputt);
        EXPECT_EQ(spiel().jahr, 1977);
        ASSERT_NE(liste().bei(3), nullptr) << "the running game's harbour";
        EXPECT_NE(liste().bei(bahnhof), nullptr);
    }
}

TEST_F(GebaeudeLevel, FilesCutAtOrInsideARecordAreRefused) {
    alle_klassen();
    const std::vector<uint8_t> gut = speichern();
    const std::vector<size_t> k = koepfe(gut);
    spiel().jahr = 1990;
    for (size_t i = 0; i + 1 < k.size(); ++i)
        for (size_t schnitt : {k[i], k[i] + 7, k[i] + kopflaenge, (k[i] + kopflaenge + k[i + 1]) / 2}) {
            SCOPED_TRACE(schnitt);
            const std::vector<uint8_t> kurz(gut.begin(), gut.begin() + static_cast<ptrdiff_t>(schnitt));
            EXPECT_FALSE(laden(kurz));
            EXPECT_EQ(spiel().jahr, 1990);
        }
    // Number 33, the last amenity of the running game, is still there after all refused loads.
    EXPECT_NE(liste().bei(33), nullptr);
}

TEST_F(GebaeudeLevel, ALoadEmptiesTheListBeforeReading) {
    gebaeude_errichten(0, 20, 20, -1);
    // The file is saved from a list emptied inside the lambda, so it holds no buildings.
    const std::vector<uint8_t> leer_datei = [&] {
        liste().alle_loeschen();
        return speichern();
    }();
    // The airport takes number 1, the lowest free slot; loading the empty file must drop it.
    gebaeude_errichten(32, 60, 60, -1);
    ASSERT_TRUE(laden(leer_datei));
    EXPECT_EQ(liste().bei(1), nullptr);
}

}  // namespace

namespace {

// A forest field with one tree sprite.
void baum(int x, int y) {
    // Marks the field as forest with tree sprite 3 and clears word 8, giving the sawmill built
    // nearby one tree.
    Feld& f = feld_an(x, y);
    f.wald_setzen(1);
    f.wort8_setzen(0);
    f.baum1_setzen(3);
}

class ProduktionLevel : public GebaeudeLevel {
protected:
    // Every producer, every factory class with stock as fractions, a warehouse with a reserved entry.
    void alle_produzenten() {
        spiel().jahr = 1975;
        baum(36, 36);
        saege = gebaeude_errichten(11, 40, 40, -1);
        gebaeude_errichten(10, 50, 40, -1);
        gebaeude_errichten(12, 60, 40, -1);
        gebaeude_errichten(13, 70, 40, -1);
        int x = 10;
        // Each factory is set to its kind's first product and takes 7 over 3 into entry 0; x moves
        // 7 fields per factory.
        for (int code : {14, 15, 16, 17, 18, 19, 37, 38, 39}) {
            Gebaude_basis& f = *liste().bei(gebaeude_errichten(code, x, 60, -1));
            f.produkt_setzen(fabrikart(code)->erstes_produkt);
            f.ware_annehmen(0, 7, 3);
            x += 7;
        }
        Gebaude_basis& l = *liste().bei(gebaeude_errichten(20, 10, 80, -1));
        l.nimmt_an(4);
        l.ware_annehmen(5, 1, 2);
    }
    int saege = 0;
};

TEST_F(ProduktionLevel, ProducersFactoriesAndTheWarehouseSaveLoadAndSaveTheSameBytes) {
    alle_produzenten();
    const std::vector<uint8_t> erste = speichern();
    const std::vector<size_t> k = koepfe(erste);
    // Fourteen records plus the end offset.
    ASSERT_EQ(k.size(), 15u);
    liste().alle_loeschen();
    ASSERT_TRUE(laden(erste));
    EXPECT_EQ(speichern(), erste);
    EXPECT_EQ(feld_an(36, 36).wald(), 0) << "the one tree was felled when the sawmill was built, not on load";
    EXPECT_EQ(liste().bei(14)->besitzer, 0) << "the warehouse's owner comes from the map";
    int32_t z = 0, n = 0;
    // Number 5 is the first factory; its stock 7 over 3 comes back whole, and the returned 2
    // matches 7/3 rounded down.
    EXPECT_EQ(liste().bei(5)->bestand(0, z, n), 2);
    EXPECT_EQ(z, 7);
    EXPECT_EQ(n, 3);
}

// The one difference a load makes: an exhausted sawmill gets the year's output back.
TEST_F(ProduktionLevel, AnExhaustedSawmillGetsItsOutputBackOnLoad) {
    alle_produzenten();
    auto& s = dynamic_cast<Saegewerk&>(*liste().bei(saege));
    // With its month's output at 0 and 50 units over 1 in stock, the saved sawmill is the
    // exhausted case the load must refill.
    s.monatsmenge = 0;
    s.bestaende = {0, 50, 1};
    ASSERT_TRUE(laden(speichern()));
    auto& geladen = dynamic_cast<Saegewerk&>(*liste().bei(saege));
    EXPECT_EQ(geladen.foerdermenge(0), 29);
    EXPECT_EQ(geladen.bestaende.einheiten(), 29) << "capped to the output";
    geladen.takt();
    EXPECT_EQ(geladen.foerdermenge(0), 29) << "29 in stock: no refill, no tree looked for";
}

TEST_F(ProduktionLevel, StockAndProductsOutOfRangeMakeTheFileDamaged) {
    const Testordner ordner(spiel());
    alle_produzenten();
    const std::vector<uint8_t> gut = speichern();
    const std::vector<size_t> k = koepfe(gut);
    // Records: 1 sawmill, 2 mine, 3 chemical works, 4 steel works, 5..13 factories, 14 warehouse.
    const size_t saegesatz = k[0] + kopflaenge + 499, minensatz = k[1] + kopflaenge, auto_satz = k[4] + kopflaenge;
    struct Fall {
        const char* name;
        size_t stelle;
        int32_t wert;
    };
    // Offsets: the sawmill's stock entry 499 bytes into its tail, the mine's tail start and the
    // first factory's (number 5); within an entry the product is at +0 and the denominator at +8,
    // +12*8 passes eight 12-byte entries, and the warehouse case hits record 14's tail at +12.
    const Fall faelle[] = {
        {"stock product 58", saegesatz, 58},
        {"stock product -2", auto_satz, -2},
        {"denominator 0 of a used entry", saegesatz + 8, 0},
        {"car factory making wood goods", auto_satz + 12 * 8, 26},
        {"car factory product 35", auto_satz + 12 * 8, 35},
        {"mine of product 4", minensatz + 12, 4},
        {"mine of product 8", minensatz + 12, 8},
        {"warehouse entry of product 99", k[13] + kopflaenge + 12, 99},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> kaputt = gut;
        i32_setzen(kaputt, c.stelle, c.wert);
        beschaedigt_laden(ordner, "4.lvl", kaputt);
        // Year 1975 and the sawmill come from the running game and must be kept by each refused
        // load.
        EXPECT_EQ(spiel().jahr, 1975);
        EXPECT_NE(liste().bei(saege), nullptr);
    }
    // A free warehouse entry keeps the denominator 0 a new warehouse writes.
    ASSERT_TRUE(laden(gut));
}

}  // namespace

namespace {

class LadenLevel : public GebaeudeLevel {
protected:
    // One shop of each kind, every figure of every line set to a value of its own: stock and deliveries
    // as fractions, price steps -5..3, advertising 3, full histories.
    void alle_laeden() {
        // wert counts up across all shops, so every figure written gets a value no other figure
        // has.
        int x = 10, wert = 1;
        for (int code : {21, 22, 23, 24, 25, 26, 40, 41}) {
            auto& v = dynamic_cast<Laden&>(*liste().bei(gebaeude_errichten(code, x, 60, -1)));
            x += 5;
            v.werbung_setzen(3);
            v.kunden = wert++;
            v.gewinn_seit_bau = -wert++;
            v.gewinn_monat = wert++;
            v.produkt_setzen(v.art().erstes_produkt + 1);
            for (size_t i = 0; i < static_cast<size_t>(v.art().linien); ++i) {
                v.preisstufe[i] = static_cast<int8_t>(static_cast<int>(i) - 5);
                v.verkauft_monat[i] = wert++;
                v.gewinn_linie[i] = -wert++;
                // Stock keeps its product with denominator 7; the two delivery rows get product -1
                // and denominators 3 and 1.
                v.lager[i] = {v.lager[i].produkt, wert++, 7};
                v.lieferung[0][i] = {-1, wert++, 3};
                v.lieferung[1][i] = {-1, wert++, 1};
                for (auto* verlauf : {&v.lieferverlauf, &v.gewinnverlauf, &v.bedarfsverlauf})
                    for (auto& zeile : *verlauf) zeile[i] = wert++;
            }
        }
    }
    // Where a shop's record of n lines holds its price steps, its advertising level, its first stock
    // denominator and its first delivery denominator.
    static size_t preise(size_t satz, size_t n) { return satz + 116 * n + 16; }
    static size_t werbung(size_t satz, size_t n) { return satz + 117 * n + 16; }
    static size_t lagernenner(size_t satz, size_t n) { return satz + 104 * n + 16 + 8; }
    static size_t liefernenner(size_t satz, size_t n) { return satz + 165 * n + 17 + 4; }
};

TEST_F(LadenLevel, EveryShopKindSavesLoadsAndSavesTheSameBytes) {
    alle_laeden();
    const std::vector<uint8_t> erste = speichern();
    const std::vector<size_t> k = koepfe(erste);
    ASSERT_EQ(k.size(), 9u);
    // The three lengths fit 181 bytes per line plus 17: 181*9+17 = 1646, 181*3+17 = 560, 181*5+17
    // = 922.
    EXPECT_EQ(k[1] - k[0], kopflaenge + 1646) << "nine lines";
    EXPECT_EQ(k[3] - k[2], kopflaenge + 560) << "three lines";
    EXPECT_EQ(k[8] - k[7], kopflaenge + 922) << "five lines";
    liste().alle_loeschen();
    ASSERT_TRUE(laden(erste));
    EXPECT_EQ(speichern(), erste);
    // Number 6 is the sixth shop built, code 26.
    auto& auto_haus = dynamic_cast<Laden&>(*liste().bei(6));
    EXPECT_EQ(auto_haus.art().code, 26);
    EXPECT_EQ(auto_haus.preis(33), -4);
    EXPECT_EQ(auto_haus.werbung(), 3);
    EXPECT_EQ(auto_haus.geliefert(0, 34), auto_haus.lieferung[0][2].zaehler / 3);
    EXPECT_EQ(auto_haus.besitzer, 0) << "the owner comes from the map";
}

TEST_F(LadenLevel, PriceStepsAdvertisingAndFractionsOutOfRangeMakeTheFileDamaged) {
    const Testordner ordner(spiel());
    alle_laeden();
    const std::vector<uint8_t> gut = speichern();
    const std::vector<size_t> k = koepfe(gut);
    const size_t spiel_satz = k[0] + kopflaenge, papier_satz = k[7] + kopflaenge;
    ASSERT_EQ(static_cast<int8_t>(gut[preise(spiel_satz, 9)]), -5);
    ASSERT_EQ(gut[werbung(spiel_satz, 9)], 3);
    ASSERT_EQ(i32_bei(gut, lagernenner(papier_satz, 5)), 7);
    ASSERT_EQ(i32_bei(gut, liefernenner(spiel_satz, 9)), 3);
    const Beschaedigung faelle[] = {
        {"price step 6", preise(spiel_satz, 9) + 8, 6, true},
        {"price step -6", preise(papier_satz, 5), -6, true},
        {"advertising level 4", werbung(spiel_satz, 9), 4, true},
        {"stock denominator 0", lagernenner(papier_satz, 5), 0, false},
        {"delivery denominator 0", liefernenner(spiel_satz, 9), 0, false},
    };
    spiel().jahr = 1981;
    for (const Beschaedigung& c : faelle) {
        SCOPED_TRACE(c.name);
        beschaedigt_laden(ordner, "4.lvl", beschaedigt(gut, c));
        // The year and the last shop, number 8, must outlast each refused load.
        EXPECT_EQ(spiel().jahr, 1981);
        EXPECT_NE(liste().bei(8), nullptr);
    }
    ASSERT_TRUE(laden(gut));
}

}  // namespace

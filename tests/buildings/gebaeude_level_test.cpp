// The building section in whole level files: every class here in every orientation and track count
// saved, loaded and saved to the same bytes; damaged and cut sections refused with the message and the
// running game kept.
#include "buildings/flughafen.h"
#include "buildings/gebaeude_errichten.h"
#include "buildings/gebaude_liste.h"
#include "buildings/hafen.h"
#include "buildings/terminal.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "state/level_datei.h"
#include "state/level_laden_speichern.h"
#include "state/level_testumgebung.h"

namespace {

constexpr size_t kopflaenge = 20;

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
        const auto platz = [&](int code, int breite) {
            const int n = gebaeude_errichten(code, x, 40, -1);
            EXPECT_GE(n, 1) << code;
            x += breite + 2;
            return n;
        };
        for (int code = 0; code <= 3; ++code) platz(code, 1);
        for (int code = 6; code <= 9; ++code)
            for (int spuren = 1; spuren <= 4; ++spuren) {
                // Growing toward -x, a type 9 needs room on its left.
                if (code == 9) x += 4;
                const int n = platz(code, 5);
                for (int s = 1; s < spuren; ++s) ASSERT_TRUE(bahnsteig_anlegen(n));
                liste().bei(n)->name_setzen(("Gleis " + std::to_string(spuren)).c_str());
            }
        for (int code = 33; code <= 36; ++code) platz(code, 3);
        Hafen& h = dynamic_cast<Hafen&>(*liste().bei(platz(33, 3)));
        h.belegen(0, 0);
        platz(32, 5);
        for (int code : {27, 28, 29, 30, 31, 42, 43}) platz(code, 5);
    }

    // Where the building section starts in a file.
    static size_t abschnitt(const std::vector<uint8_t>& datei) {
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
            at += code <= 3 ? 35 : code <= 9 ? 39 : code == 32 ? 43 : code >= 33 && code <= 36 ? 39 : 0;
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
    ASSERT_EQ(i32_bei(erste, abschnitt(erste)), 33);
    for (size_t i = 0; i + 1 < k.size(); ++i) {
        EXPECT_LT(i32_bei(erste, k[i]), 44) << "bytes 1..3 of the code word are 0";
        EXPECT_EQ(i32_bei(erste, k[i] + 4), static_cast<int32_t>(i + 1));
        EXPECT_EQ(i32_bei(erste, k[i] + 16), 0) << "reserved";
    }
    liste().alle_loeschen();
    ASSERT_TRUE(laden(erste));
    EXPECT_EQ(speichern(), erste);
    EXPECT_STREQ(liste().bei(8)->name(), "Gleis 4");
    EXPECT_EQ(liste().bei(8)->anzahl(), 4);
    EXPECT_EQ(liste().bei(25)->ist_belegt(0, 0), 1) << "a harbour saved busy is loaded busy";
    EXPECT_EQ(liste().bei(30)->besitzer, besitzer_niemand) << "an amenity keeps the constructor's owner";
}

TEST_F(GebaeudeLevel, OwnersComeFromTheOriginsWayBitsAndTheAirportsWordsAreCleared) {
    const int t = gebaeude_errichten(0, 20, 20, -1);
    const int f = gebaeude_errichten(32, 30, 30, -1);
    feld_an(20, 20).spieler_setzen(2);
    Flughafen& flug = dynamic_cast<Flughafen&>(*liste().bei(f));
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
    const Fall faelle[] = {
        {"code 4", k[0], 4},
        {"code 5", k[0], 5},
        {"code 44", k[0], 44},
        {"code 10 over a truck terminal's record", k[0], 10},
        {"code 21 has no class yet", k[0], 21},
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
    EXPECT_NE(liste().bei(33), nullptr);
}

TEST_F(GebaeudeLevel, ALoadEmptiesTheListBeforeReading) {
    gebaeude_errichten(0, 20, 20, -1);
    const std::vector<uint8_t> leer_datei = [&] {
        liste().alle_loeschen();
        return speichern();
    }();
    gebaeude_errichten(32, 60, 60, -1);
    ASSERT_TRUE(laden(leer_datei));
    EXPECT_EQ(liste().bei(1), nullptr);
}

}  // namespace

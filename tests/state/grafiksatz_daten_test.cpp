// The season sprite set loaded from the generated data set: every set and rotation loads without a box,
// fills every slot with a sheet of the size the drawing code relies on, and frees completely; a missing
// sheet brings the picture loader's Retry/Cancel box, whose Retry continues and whose Cancel ends cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/verzeichnistabelle.h"
#include "gfx/animationsarten.h"
#include "gfx/bild_laden.h"
#include "platform/core/game_files.h"
#include "rivals/gegner.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "support/bildlader_boxen.h"
#include "support/testordner.h"

namespace {

namespace fs = std::filesystem;

// Fixture that points both game file roots at the generated data set and builds the game state
// with its defaults and a four-slot rival roster. It also captures the picture loader's message
// boxes through Bildlader_boxen, so a test can read each box and choose its answer.
class GrafiksatzDaten : public ::testing::Test {
protected:
    void SetUp() override { einrichten(ZARNOVEK_DATA_DIR, ZARNOVEK_DATA_DIR); }
    // Teardown runs in reverse order of setup. The defaults go before the state they were built
    // on, then the global state pointer, the loader's box services and the installed file roots,
    // so the next test starts without any of them.
    void TearDown() override {
        vorgaben_.reset();
        daten_.reset();
        spieldaten = nullptr;
        bildlader_dienste_setzen({});
        platform::install_game_files(nullptr);
    }

    // The order is needed. The file roots and the box capture must be in place before any load,
    // and the global spieldaten pointer must point at the new state before Vorgabedaten is built
    // on it. The directory table is filled with drive 'Z' and the install folder so that the
    // loader's paths resolve against the installed roots.
    void einrichten(const fs::path& installiert, const fs::path& benutzer) {
        platform::install_game_files(std::make_unique<platform::GameFiles>(platform::FileRoots{installiert, benutzer, std::nullopt}));
        boxen_.einrichten();
        daten_ = std::make_unique<Spieldaten>();
        spieldaten = daten_.get();
        vorgaben_ = std::make_unique<Vorgabedaten>(*daten_);
        verzeichnistabelle_fuellen(*daten_, 'Z', "C:\\ZARNOVEK");
        daten_->installation = 2;
        daten_->bildschirm_hoehe = 600;
        // Each rival is built from its slot index and owned by company slot + 1, which keeps
        // company 0 for the player.
        for (int slot = 0; slot < gegner_anzahl; ++slot) {
            daten_->gegner[static_cast<size_t>(slot)] = std::make_unique<Gegner>(slot, slot);
            daten_->gegner[static_cast<size_t>(slot)]->spieler = slot + 1;
        }
    }

    Bildlader_boxen boxen_;
    // These references give direct access to the capture. texte collects the text of each box,
    // antwort answers Retry (true) or Cancel, and beendet counts how often the program was told to
    // end.
    std::vector<std::string>& boxen = boxen_.texte;
    std::function<bool()>& antwort = boxen_.antwort;
    int& beendet = boxen_.beendet;
    fs::path benutzer_;
    std::unique_ptr<Spieldaten> daten_;
    std::unique_ptr<Vorgabedaten> vorgaben_;
};

// Sheets report their height as a negative number, so the expected height is negated: a 480-row
// sheet reports -480.
void groesse(const auto& blatt, int w, int h, const std::string& name) {
    EXPECT_EQ(blatt.breite(), w) << name;
    EXPECT_EQ(blatt.hoehe(), -h) << name;
}

TEST_F(GrafiksatzDaten, EverySetAndRotationLoadsWithoutABoxAndMeetsTheSizeContract) {
    Spieldaten& d = *daten_;
    const Vorgabedaten& v = *vorgaben_;
    // Each of the sets 1..4 gets one full load followed by four reloads, one per rotation, and all
    // of them share the same state.
    for (int satz = 1; satz <= 4; ++satz) {
        d.landschaftstyp = satz;
        vorgaben_->grafiksatz_laden();
        for (int drehung = 0; drehung < 4; ++drehung) {
            SCOPED_TRACE("set " + std::to_string(satz) + " rotation " + std::to_string(drehung));
            d.drehung = drehung;
            vorgaben_->grafiksatz_nachladen();
            // The message after << is only built when the assertion fails, so front() only runs
            // when a box exists.
            ASSERT_TRUE(boxen.empty()) << boxen.front();

            groesse(d.gelaende_grafik, 960, 480, "tiles");
            groesse(d.t_maske, 960, 40, "t_mask");
            groesse(d.strassen, 1344, 240, "streets");
            groesse(d.hang, 576, 40, "hang");
            groesse(d.ueber, 960, 200, "ueber");
            groesse(d.bruecken, 768, 320, "bridge");
            groesse(d.baeume, 1452, 864, "baum");
            // The signs sheet only has to be at least this large.
            EXPECT_GE(d.schilder.breite(), 192);
            EXPECT_GE(-d.schilder.hoehe(), 75);
            for (int f = 0; f < 4; ++f) groesse(d.produktschilder[static_cast<size_t>(f)], 1632, 32, "prosgn");
            for (int k = 0; k < animationsart_anzahl; ++k) {
                const Animations_art& a = animationsarten[static_cast<size_t>(k)];
                // Animation sheets are only checked at rotation 0. Each one holds
                // animation_blattbilder(k) frames of its kind's width side by side, so three
                // frames of width 64 must give a width of 192.
                if (drehung == 0) groesse(d.animationen[static_cast<size_t>(k)], a.breite * animation_blattbilder(k), a.hoehe, "ani");
            }
            // Vehicle sheets hold every frame of the built-in table at each model row.
            constexpr int zeilen[6] = {20, 9, 3, 3, 12, 5};
            // Kind 5 reads slot 20 and the other kinds read slot art * 4. Kind 4 takes frame group
            // 4 and kind 5 takes group 0. For example, kind 2 checks slot 8 against frames 24..35,
            // and the sheet must be at least 3 frame heights tall.
            for (int art = 0; art <= 5; ++art) {
                const Bild& blatt = d.fahrzeug_grafik[static_cast<size_t>(art == 5 ? 20 : art * 4)];
                const int gruppe = art == 5 ? 0 : art == 4 ? 4 : art;
                for (int i = 0; i < 12; ++i) {
                    const Fahrzeugbild& r = v.fahrzeugbilder[static_cast<size_t>(12 * gruppe + i)];
                    EXPECT_GE(blatt.breite(), r.x + r.breite) << "vehicle kind " << art;
                    EXPECT_GE(-blatt.hoehe(), zeilen[art] * r.hoehe) << "vehicle kind " << art;
                }
            }
            // Buildings: the part width of the footprint; houses one field wide.
            for (int code = 10; code < 44; ++code) {
                // Codes 21..26, 40 and 41 are the per-company building slots; the other test
                // expects them empty in gebaude_grafik.
                if (code >= 21 && code <= 26) continue;
                if (code == 40 || code == 41) continue;
                const Gebaude_typ& t = d.gebaeudetypen[static_cast<size_t>(code)];
                // Each footprint field adds 32 pixels of width in either direction, so a 2-by-2
                // building needs a width of 128.
                EXPECT_EQ(d.gebaude_grafik[static_cast<size_t>(code)].breite(), 32 * (t.breite + t.hoehe)) << code;
            }
            // Codes 44..96 are the houses, and each one is a single field wide.
            for (int k = 44; k < 97; ++k) EXPECT_EQ(d.gebaude_grafik[static_cast<size_t>(k)].breite(), 64) << k;
            for (int code = 0; code < 4; ++code) groesse(d.gebaude_grafik[static_cast<size_t>(code)], 64, 112, "truck terminal");
            groesse(d.gebaude_grafik[4], 160, 186, "platform row");
            groesse(d.gebaude_grafik[5], 160, 186, "platform row");
            for (const Bild& b : d.terminal_grafik) EXPECT_EQ(b.breite(), 160);
            // Only the player's eight shop sheets are checked here; the one at index 6 is wider
            // than the rest.
            for (size_t e = 0; e < 8; ++e) EXPECT_EQ(d.laden_grafik[e].breite(), e == 6 ? 192 : 128);
        }
        // Freeing twice shows that a second call on slots that are already empty is harmless.
        // After it, every slot is empty, including the view buffers.
        vorgaben_->grafiksatz_freigeben();
        vorgaben_->grafiksatz_freigeben();
        EXPECT_FALSE(d.gelaende_grafik.existiert());
        for (const Bild& b : d.gebaude_grafik) EXPECT_FALSE(b.existiert());
        for (const Bild& b : d.fahrzeug_grafik) EXPECT_FALSE(b.existiert());
        for (const Flaeche& f : d.animationen) EXPECT_FALSE(f.existiert());
        for (const Flaeche& f : d.sicht_puffer) EXPECT_FALSE(f.existiert());
    }
    // No load in any set or rotation may have ended the program.
    EXPECT_EQ(beendet, 0);
}

// A copy of the base pictures in a user folder of its own, so that one of them can go missing.
class FehlendesBlatt : public GrafiksatzDaten {
protected:
    // Only the row-0 sheets are copied into user/basis, and the data set stays the install root.
    // Directory row 0 is then pointed at that copy, and streets.zbf is moved out of it, so the
    // first load misses exactly that one sheet.
    void SetUp() override {
        benutzer_ = ordner_.pfad();
        fs::create_directories(benutzer_ / "basis");
        for (const auto& e : fs::directory_iterator(ZARNOVEK_DATA_DIR)) {
            const std::string name = e.path().filename().string();
            bool karte = false;
            // A prefix match also picks up the colour variants, such as lo0..lo3, next to the
            // plain names.
            for (const char* anfang : {"signs", "t_mask", "streets", "ueber", "hang", "bridge", "lk", "lo", "wa", "sf"})
                karte = karte || name.starts_with(anfang);
            // Only .zbf files are copied; any other file with a matching prefix stays behind.
            if (karte && e.path().extension() == ".zbf") fs::copy_file(e.path(), benutzer_ / "basis" / name);
        }
        einrichten(ZARNOVEK_DATA_DIR, benutzer_);
        // The base pictures (row 0) come from the copy.
        for (auto& spalte : daten_->pfade[0]) spalte = "C:\\ZARNOVEK\\basis";
        // The sheet is renamed rather than deleted, so the Retry handler can put it back.
        fs::rename(benutzer_ / "basis" / "streets.zbf", benutzer_ / "streets.weg");
    }

    testhilfe::Testordner ordner_{"fehlend"};
};

TEST_F(FehlendesBlatt, RetryAfterTheSheetIsBackContinues) {
    // The answer handler moves the sheet back before it returns Retry, so the second read of the
    // same path succeeds.
    antwort = [this] {
        fs::rename(benutzer_ / "streets.weg", benutzer_ / "basis" / "streets.zbf");
        return true;
    };
    vorgaben_->grafiksatz_laden();
    // There is exactly one box, because the retried read succeeded and the rest of the load found
    // every sheet it needed.
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0], fehlende_grafik_text("C:\\ZARNOVEK\\basis\\streets.zbf"));
    EXPECT_EQ(boxen_.titel, "Der Zarnovek");
    EXPECT_TRUE(daten_->strassen.existiert());
    EXPECT_TRUE(daten_->bruecken.existiert());  // read after the streets
    EXPECT_EQ(beendet, 0);
}

// With no answer handler set, the box counts as Cancel. beendet becomes 1, yet the load carries on
// to its last sheet without the streets, and freeing afterwards still empties the slots.
TEST_F(FehlendesBlatt, CancelEndsTheProgramAndTheLoadFinishesWithoutTheSheet) {
    vorgaben_->grafiksatz_laden();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(daten_->strassen.existiert());
    EXPECT_TRUE(daten_->gebaude_grafik[32].existiert());  // the last sheet of the load
    vorgaben_->grafiksatz_freigeben();
    EXPECT_FALSE(daten_->gelaende_grafik.existiert());
}

}  // namespace

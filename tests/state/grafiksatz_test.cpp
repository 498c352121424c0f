// The season sprite set against fixture folders that hold exactly the files the set must read. Every
// directory row points to its own folder, so a sheet read from the wrong row, folder, rotation or colour
// opens the missing-file box and fails. The names below are spelled out from the file table, not built
// with the loader's own helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gfx/bild_laden.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "platform/core/game_files.h"
#include "rivals/gegner.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "support/bildlader_boxen.h"
#include "support/testordner.h"

namespace {

namespace fs = std::filesystem;

// One test case, which fixes both the exact set of files the fixture holds and the state the
// loader sees.
struct Fall {
    int satz;        // landscape set 1..4
    int drehung;     // rotation of the reload
    // This is the value of opt_animationen. A value of 1 adds the animation sheets and, at
    // rotation 0, the "a" variants of the animated building codes.
    int animationen;
    int farbe;       // the player's colour; the rivals take the next ones
    // There is one flag per rival slot, and 1 marks the rival as active during the second reload.
    std::array<int, 3> gegner_aktiv;
};

// Maps landscape set 1..4 to its season folder name.
std::string ordner(int satz) {
    static const char* namen[] = {"spring", "summer", "autumn", "south"};
    return namen[satz - 1];
}
// Gives the fixture folder of directory row r. SetUp points column 2 of row r at C:\ZARNOVEK\r<r>,
// which resolves to install/r<r>/.
std::string zeile(int r) { return "r" + std::to_string(r) + "/"; }
std::string n(int i) { return std::to_string(i); }

// Codes 10..43 without per-company sheets: suffix, whether an "a" variant exists, and the row-12 set.
struct Code {
    int code;
    const char* suffix;
    bool animiert;
};
// Codes 21..26, 40 and 41 are left out because their sheets are per company.
constexpr Code codes[] = {{10, "_5", false},  {11, "_6", true},   {12, "_7", true},   {13, "_8", false},
                          {14, "_9", false},  {15, "_10", true},  {16, "_11", true},  {17, "_12", true},
                          {18, "_13", true},  {19, "_14", false}, {20, "_15", false}, {27, "_29", false},
                          {28, "_30", true},  {29, "_31", true},  {30, "_32", true},  {31, "_33", true},
                          {32, "_0", false},  {33, "_1", false},  {34, "_2", false},  {35, "_3", false},
                          {36, "_4", false},  {37, "_87", false}, {38, "_88", true},  {39, "_89", true},
                          {42, "_90", false}, {43, "_91", true}};

// Codes below 32 are read from row 3's spring folder and higher codes from row 12's south folder.
// For example, code 37 at rotation 1 reads r12/south/g1_87.zbf.
std::string gebaeude_ordner(int code) { return code < 32 ? zeile(3) + "spring/" : zeile(12) + "south/"; }

// Every sheet that depends on rotation r and a company colour f (player's or a rival's).
void firmenblaetter(std::set<std::string>& d, int r, int f) {
    // Each name joins the kind, the rotation, the sheet number and the colour digit. For example,
    // rotation 2 with colour 1 gives r3/spring/v2_31.zbf for sheet 3.
    d.insert(zeile(0) + "lo" + n(f) + ".zbf");
    d.insert(zeile(0) + "wa" + n(f) + ".zbf");
    d.insert(zeile(9) + "prosgn_" + n(f) + ".zbf");
    for (int s = 0; s <= 5; ++s) d.insert(zeile(3) + "spring/v" + n(r) + "_" + n(s) + n(f) + ".zbf");
    for (int s = 6; s <= 7; ++s) d.insert(zeile(12) + "south/v" + n(r) + "_" + n(s) + n(f) + ".zbf");
    for (int s = 18; s <= 21; ++s) d.insert(zeile(3) + "spring/g" + n(r) + "_" + n(s) + n(f) + ".zbf");
}

// Collects the sheets of one rotation in the player's colour. The "a" variant is only read at
// rotation 0 with animations on. Houses 34..86 come from the set's season folder, or from row 12's
// south folder for set 4. lk, sh and fl exist only in the player's colour.
void drehungsblaetter(std::set<std::string>& d, const Fall& f, int r) {
    const bool a = r == 0 && f.animationen == 1;
    for (int s = 23; s <= 26; ++s) d.insert(zeile(3) + "spring/g" + n(r) + "_" + n(s) + n(f.farbe) + ".zbf");
    d.insert(zeile(3) + "spring/g" + n(r) + "_27.zbf");
    d.insert(zeile(3) + "spring/g" + n(r) + "_28.zbf");
    for (const Code& c : codes)
        d.insert(gebaeude_ordner(c.code) + "g" + n(r) + c.suffix + (a && c.animiert ? "a" : "") + ".zbf");
    const std::string haeuser = f.satz == 4 ? zeile(12) + "south/" : zeile(3) + ordner(f.satz) + "/";
    for (int h = 34; h <= 86; ++h) d.insert(haeuser + "g" + n(r) + "_" + n(h) + ".zbf");
    d.insert(zeile(0) + "lk" + n(f.farbe) + ".zbf");
    d.insert(zeile(9) + "sh" + n(f.farbe) + ".zbf");
    d.insert(zeile(9) + "fl" + n(f.farbe) + ".zbf");
    firmenblaetter(d, r, f.farbe);
}

// Companies take the colours that follow the player's, modulo 4: a player colour of 3 gives the
// rivals 0, 1 and 2.
int farbe_der_firma(const Fall& f, int firma) { return (f.farbe + firma) % 4; }

// The files of a full load followed by a reload in the case's rotation, with every rival active.
std::set<std::string> erwartete_dateien(const Fall& f) {
    std::set<std::string> d;
    // Set 4 reads its landscape from row 11 and sets 1..3 read theirs from row 2.
    const std::string land = (f.satz == 4 ? zeile(11) : zeile(2)) + ordner(f.satz) + "/";
    d.insert(land + "tilesg.zbf");
    d.insert(land + "baum.zbf");
    for (const char* s : {"signs", "t_mask", "streets", "ueber", "hang", "bridge", "sf"})
        d.insert(zeile(0) + s + ".zbf");
    if (f.animationen == 1) {
        for (int a : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12}) d.insert(zeile(1) + "ani_" + n(a) + ".zbf");
        for (int a = 13; a <= 16; ++a) d.insert(zeile(10) + "ani_" + n(a) + ".zbf");
    }
    // The full load runs at rotation 0 and the reload at the case's rotation. The set absorbs the
    // duplicates when both are 0. Rivals' company sheets are only needed in the reload rotation.
    drehungsblaetter(d, f, 0);
    drehungsblaetter(d, f, f.drehung);
    for (int firma = 1; firma <= 3; ++firma) firmenblaetter(d, f.drehung, farbe_der_firma(f, firma));
    return d;
}

// Fixture whose install root holds only the files written by fixture(), with an empty user root,
// so any wrong path opens the missing-file box.
class Grafiksatz : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(basis_ / "user");
        platform::install_game_files(std::make_unique<platform::GameFiles>(
            platform::FileRoots{basis_ / "install", basis_ / "user", std::nullopt}));
        boxen_.einrichten();

        daten_ = std::make_unique<Spieldaten>();
        spieldaten = daten_.get();
        vorgaben_ = std::make_unique<Vorgabedaten>(*daten_);
        daten_->installation = 2;
        // Every directory row gets a folder of its own, so a sheet read through the wrong row
        // cannot be found.
        for (size_t r = 0; r < daten_->pfade.size(); ++r)
            daten_->pfade[r][2] = "C:\\ZARNOVEK\\r" + std::to_string(r);
        daten_->bildschirm_hoehe = 600;
        for (int slot = 0; slot < gegner_anzahl; ++slot)
            daten_->gegner[static_cast<size_t>(slot)] = std::make_unique<Gegner>(slot, slot);
    }
    void TearDown() override {
        vorgaben_.reset();
        daten_.reset();
        spieldaten = nullptr;
        bildlader_dienste_setzen({});
        platform::install_game_files(nullptr);
    }

    // Writes the same 4-by-2 bitmap in the game palette to every listed path and creates the
    // folders on the way. Because every file has the same content, only the set of paths is under
    // test.
    void fixture(const std::set<std::string>& dateien) {
        platform::Surface klein(4, 2);
        klein.colours = gfx::game_palette();
        const auto bytes = gfx::encode_dib(klein);
        for (const std::string& datei : dateien) {
            const fs::path p = basis_ / "install" / datei;
            fs::create_directories(p.parent_path());
            std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<std::streamsize>(bytes.size()));
        }
    }

    // Sets the company colours from the case and marks every rival as active and owned by company
    // slot + 1.
    void fall_einstellen(const Fall& f) {
        Spieldaten& d = *daten_;
        d.landschaftstyp = f.satz;
        d.opt_animationen = f.animationen;
        d.drehung = 3;  // the last game's; the full load starts in rotation 0
        for (int firma = 0; firma < 4; ++firma)
            d.spielerfarbe[static_cast<size_t>(firma)] = static_cast<uint8_t>(farbe_der_firma(f, firma));
        for (int slot = 0; slot < gegner_anzahl; ++slot) {
            Gegner& g = *d.gegner[static_cast<size_t>(slot)];
            g.spieler = slot + 1;
            g.zustand = Gegner::zustand_entscheiden;
        }
    }

    // Counts how many slots of a container hold a loaded picture.
    static int geladen(const auto& slots) {
        int zahl = 0;
        for (const auto& s : slots) zahl += s.existiert() ? 1 : 0;
        return zahl;
    }

    testhilfe::Testordner ordner_{"grafiksatz"};
    // basis_ is declared after ordner_, so the temporary folder already exists when its path is
    // read.
    fs::path basis_ = ordner_.pfad();
    Bildlader_boxen boxen_;
    std::vector<std::string>& boxen = boxen_.texte;
    int& beendet = boxen_.beendet;
    std::unique_ptr<Spieldaten> daten_;
    std::unique_ptr<Vorgabedaten> vorgaben_;
};

TEST_F(Grafiksatz, LoadAndReloadReadExactlyTheSheetsOfSetRotationColoursAndRivals) {
    const Fall faelle[] = {
        {1, 0, 1, 0, {1, 1, 1}}, {2, 1, 1, 1, {1, 0, 1}}, {3, 2, 0, 2, {0, 0, 0}},
        {4, 3, 1, 3, {1, 1, 0}}, {4, 0, 0, 1, {0, 1, 1}}, {1, 3, 0, 0, {1, 1, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("set " + n(f.satz) + " rotation " + n(f.drehung) + " animations " + n(f.animationen) +
                     " colour " + n(f.farbe));
        // Each case starts from an empty install folder, so the previous case's files cannot
        // satisfy this one.
        fs::remove_all(basis_ / "install");
        fixture(erwartete_dateien(f));
        fall_einstellen(f);
        Spieldaten& d = *daten_;

        vorgaben_->grafiksatz_laden();
        // The full load resets the rotation of the last game to 0.
        EXPECT_EQ(d.drehung, 0);
        // The full load leaves the rivals' slots alone.
        EXPECT_EQ(geladen(d.laden_grafik), 8);
        EXPECT_EQ(geladen(d.terminal_grafik), 4);
        EXPECT_EQ(geladen(d.animationen), f.animationen == 1 ? 15 : 0);

        // All rivals active first, so that an inactive one has sheets to lose.
        d.drehung = f.drehung;
        // The first reload runs with every rival active and loads their sheets. The second reload,
        // with the case's flags, must then drop the sheets of the inactive rivals.
        vorgaben_->grafiksatz_nachladen();
        for (int slot = 0; slot < gegner_anzahl; ++slot)
            d.gegner[static_cast<size_t>(slot)]->zustand =
                f.gegner_aktiv[static_cast<size_t>(slot)] ? Gegner::zustand_entscheiden : Gegner::zustand_inaktiv;
        vorgaben_->grafiksatz_nachladen();
        // This message is only built on failure, when a box exists. The list is cleared afterwards
        // so the next case starts empty.
        EXPECT_TRUE(boxen.empty()) << boxen.front();
        boxen.clear();

        EXPECT_TRUE(d.gelaende_grafik.existiert());
        for (const Bild* b : {&d.t_maske, &d.strassen, &d.ueber, &d.hang, &d.bruecken, &d.baeume})
            EXPECT_TRUE(b->existiert());
        EXPECT_TRUE(d.schilder.existiert());
        for (size_t k = 0; k < d.gebaude_grafik.size(); ++k) {
            // The per-company building codes stay empty in gebaude_grafik, and every other slot is
            // loaded.
            const bool firmenslot = (k >= 6 && k <= 9) || (k >= 21 && k <= 26) || k == 40 || k == 41;
            EXPECT_EQ(d.gebaude_grafik[k].existiert(), !firmenslot) << "building slot " << k;
        }
        for (int firma = 0; firma < 4; ++firma) {
            // Company 0 is the player and is always active. Company n uses flag n - 1.
            const bool aktiv = firma == 0 || f.gegner_aktiv[static_cast<size_t>(firma - 1)];
            const auto c = static_cast<size_t>(firma);
            EXPECT_EQ(d.produktschilder[c].existiert(), aktiv) << "company " << firma;
            for (size_t e = 0; e < 8; ++e) EXPECT_EQ(d.laden_grafik[c * 8 + e].existiert(), aktiv);
            for (size_t e = 0; e < 4; ++e) EXPECT_EQ(d.terminal_grafik[c * 4 + e].existiert(), aktiv);
            // fahrzeug_grafik holds four slots per kind, indexed by company. lo and wa follow each
            // active company, while lk, sh and fl load for the player only.
            EXPECT_EQ(d.fahrzeug_grafik[4 + c].existiert(), aktiv);       // lo
            EXPECT_EQ(d.fahrzeug_grafik[16 + c].existiert(), aktiv);      // wa
            EXPECT_EQ(d.fahrzeug_grafik[0 + c].existiert(), firma == 0);  // lk
            EXPECT_EQ(d.fahrzeug_grafik[8 + c].existiert(), firma == 0);  // sh
            EXPECT_EQ(d.fahrzeug_grafik[12 + c].existiert(), firma == 0); // fl
        }
        // Slot 20 is loaded and slots 21..23 stay empty.
        EXPECT_TRUE(d.fahrzeug_grafik[20].existiert());
        for (size_t k = 21; k < 24; ++k) EXPECT_FALSE(d.fahrzeug_grafik[k].existiert());

        // Freeing twice must leave every slot of every container empty, including the text line,
        // the trees and the signs.
        vorgaben_->grafiksatz_freigeben();
        vorgaben_->grafiksatz_freigeben();
        EXPECT_FALSE(d.gelaende_grafik.existiert());
        EXPECT_EQ(geladen(d.gebaude_grafik) + geladen(d.laden_grafik) + geladen(d.terminal_grafik) +
                      geladen(d.fahrzeug_grafik) + geladen(d.animationen) + geladen(d.sicht_puffer) +
                      geladen(d.produktschilder),
                  0);
        EXPECT_FALSE(d.textzeile.existiert() || d.baeume.existiert() || d.schilder.existiert());
    }
    EXPECT_EQ(beendet, 0);
}

// Each screen height gives a view size. A height of 700 is not in the table and keeps 476 by 478
// only because it runs right after the 480 pass.
TEST_F(Grafiksatz, ViewBuffersTakeTheViewSizeOfTheScreenAndTheTerrainSheetsColours) {
    const Fall f{1, 0, 0, 0, {1, 1, 1}};
    fixture(erwartete_dateien(f));
    fall_einstellen(f);
    Spieldaten& d = *daten_;
    struct Groesse {
        int bildschirm, breite, hoehe;
    };
    for (const Groesse g : {Groesse{768, 860, 766}, Groesse{600, 636, 598}, Groesse{480, 476, 478}, Groesse{700, 476, 478}}) {
        SCOPED_TRACE(g.bildschirm);
        d.bildschirm_hoehe = g.bildschirm;  // 700: not in the table, the last size stays
        vorgaben_->grafiksatz_laden();
        EXPECT_EQ(d.sicht_breite, g.breite);
        EXPECT_EQ(d.sicht_hoehe, g.hoehe);
        for (const Flaeche& p : d.sicht_puffer) {
            EXPECT_EQ(p.breite(), g.breite);
            EXPECT_EQ(p.hoehe(), -g.hoehe);
            // Every view buffer takes its colours from the terrain sheet.
            EXPECT_EQ(p.surface().colours, d.gelaende_grafik.farben());
        }
        EXPECT_EQ(d.textzeile.breite(), g.breite);
        // The text line is as wide as the view and 17 rows tall.
        EXPECT_EQ(d.textzeile.hoehe(), -17);
    }
    EXPECT_TRUE(boxen.empty());
}

TEST_F(Grafiksatz, GridTreeAndSeasonSwitchesChooseTheSheet) {
    const std::string land = zeile(2) + "summer/";
    // Only the plain tiles sheet, one tree sheet and the stumps sheet of the summer set exist, so
    // each switch has to pick among these.
    fixture({land + "tiles.zbf", land + "trees6.zbf", land + "stumpf.zbf"});
    Spieldaten& d = *daten_;
    d.landschaftstyp = 2;
    d.zeige_gitternetz = 0;
    d.gelaende_grafik.laden("C:\\ZARNOVEK\\r2\\summer\\tiles.zbf");
    EXPECT_TRUE(d.gelaende_grafik.existiert());

    d.opt_jahreszeiten = 0;
    d.objekte_neu = 0;
    // With seasons off and trees shown, the tree sheet loads and the objects are marked for
    // redrawing.
    vorgaben_->baeume_laden();
    EXPECT_TRUE(d.baeume.existiert());
    EXPECT_EQ(d.objekte_neu, 1);

    // Hidden trees: stumps, and nothing else happens.
    d.zeige_baeume = 0;
    d.objekte_neu = 0;
    vorgaben_->baeume_laden();
    EXPECT_TRUE(d.baeume.existiert());
    EXPECT_EQ(d.objekte_neu, 0);
    EXPECT_TRUE(boxen.empty()) << boxen.front();

    // With the grid hidden the full load asks for tiles.zbf only; its box names anything else.
    boxen.clear();
    // The full load boxes every other missing sheet. None of those boxes may name tiles, which
    // shows the hidden grid picked tiles.zbf, which exists, and not tilesg.zbf.
    vorgaben_->grafiksatz_laden();
    ASSERT_FALSE(boxen.empty());
    for (const std::string& box : boxen) EXPECT_EQ(box.find("tiles"), std::string::npos) << box;
}

// Two active rivals belong to companies 7 and -1, and the inactive third belongs to company 0.
// None of them may load a sheet or open a box.
TEST_F(Grafiksatz, ARivalOfADamagedFileWithoutACompanyIsSkipped) {
    Spieldaten& d = *daten_;
    for (auto& g : d.gegner) g->zustand = Gegner::zustand_inaktiv;
    d.gegner[0]->spieler = 7;
    d.gegner[1]->spieler = -1;
    d.gegner[2]->spieler = 0;  // the player's company is never a rival's
    d.gegner[0]->zustand = d.gegner[1]->zustand = Gegner::zustand_entscheiden;
    vorgaben_->gegnerblaetter_nachladen();
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(geladen(d.laden_grafik) + geladen(d.terminal_grafik) + geladen(d.fahrzeug_grafik), 0);
}

// Every building code 0..43 maps to its group. Codes outside that range, such as -1 or 44, give
// -1.
TEST(Gebaeudegruppe, EveryCodeHasTheGroupOfTheTable) {
    const int gruppen[44] = {0,  0,  0,  0,  1,  1,  17, 17, 17, 17, 5,  6,  8,  7,  9,  10, 11, 12, 13, 14, 15, 16,
                             16, 16, 16, 16, 16, -1, -1, -1, -1, -1, 19, 18, 18, 18, 18, 20, 21, 22, 16, 16, -1, -1};
    for (int code = 0; code < 44; ++code) EXPECT_EQ(Vorgabedaten::gebaude_gruppe(code), gruppen[code]) << code;
    for (int code : {-2, -1, 44, 97}) EXPECT_EQ(Vorgabedaten::gebaude_gruppe(code), -1) << code;
}

}  // namespace

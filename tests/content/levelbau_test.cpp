// The level builder run as the build runs it: a refused description names file, line and reason,
// exits 1 and writes nothing; a good one gives the same bytes every time, readable by its kind's reader.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "state/level_datei.h"
#include "state/vorgabedaten.h"
#include "support/testordner.h"

namespace {

namespace fs = std::filesystem;

// Result of one builder run: code stays -1 when the pipe cannot be opened or the child does not
// exit normally, and ausgabe holds its stdout and stderr together.
struct Lauf {
    int code = -1;
    std::string ausgabe;
};

void ablegen(const fs::path& pfad, const std::string& inhalt) {
    fs::create_directories(pfad.parent_path());
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

// Reads the whole file as bytes; a missing file gives an empty string, so a comparison against
// expected bytes fails instead of throwing.
std::string lesen(const fs::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

// Each test works in its own folder: quelle is the builder's input tree, and aus is its output
// folder, which a refused build must never create.
class Levelbau : public ::testing::Test {
protected:
    testhilfe::Testordner ordner{"levelbau"};
    fs::path quelle = ordner.pfad() / "quelle";
    fs::path aus = ordner.pfad() / "aus";

    void SetUp() override {
        ablegen(quelle / "ebene.karte", "alle hoehe 4\n");
        // The same land with a sea of 45 x 45 fields in its corner, a 5 x 5 island in the middle of it.
        std::string insel = "alle hoehe 4\nbereich 0 0 45 45\nebene hoehe\n";
        for (int y = 0; y < 45; ++y) {
            // Fields 19..23 inclusive make the 5 x 5 island in the middle of 0..44; for example,
            // row 20 reads 19 zeros, then 44444, then 21 zeros (19 + 5 + 21 = 45).
            for (int x = 0; x < 45; ++x) insel += x >= 19 && x <= 23 && y >= 19 && y <= 23 ? '4' : '0';
            insel += '\n';
        }
        ablegen(quelle / "insel.karte", insel);
    }

    // zusatz goes in unquoted before the source folder, so callers pass plain flags such as
    // --beweis or an argument they quoted themselves; 2>&1 sends the builder's error messages into
    // ausgabe as well.
    Lauf bauen(const std::string& zusatz = {}) {
        const std::string befehl = std::string("\"") + ZARNOVEK_LEVELBAU_EXE + "\" --data \"" + ZARNOVEK_DATA_DIR +
                                   "\" --out \"" + aus.string() + "\" " + zusatz + " \"" + quelle.string() + "\" 2>&1";
        Lauf lauf;
        FILE* rohr = ::popen(befehl.c_str(), "r");
        if (rohr == nullptr) return lauf;
        char puffer[4096];
        // Reads in 4096-byte chunks until fread gives 0, draining the pipe before pclose waits for
        // the child.
        for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;) lauf.ausgabe.append(puffer, n);
        const int status = ::pclose(rohr);
        // The exit code is taken only for a normal exit; a builder killed by a signal yields -1,
        // like a failed popen, so a check for code 1 fails in both cases.
        lauf.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return lauf;
    }
};

constexpr const char* karriere = "art karriere 0 0\n"
                                 "welt karte ebene.karte\n"
                                 "startjahr 1960\n"
                                 "startkapital 600000\n"
                                 "endjahr 1964\n"
                                 "gewinn 100000\n"
                                 "stimmen 10\n"
                                 "briefing texte/k0_0_text.txt\n";
// It uses the placeholders {endjahr} and {gewinn} and a UTF-8 ö; the second test expects these in
// the built text as 1964, 100.000 and one code-page byte, with CR LF line ends.
constexpr const char* briefing = "Bis Ende {endjahr}: {gewinn} DM.\nSch\xc3\xb6n.\n";

// The career's world and its proof: a town and a forest; a sawmill, a factory making frames (27) and a
// furniture shop with a truck station each, a road between them and six trucks bought a week apart
// in pairs, the frames at the highest price. It wins in its second year.
std::string karriere_loesung(int lkw_paare = 3) {
    // The bau lines shape the world, and the loesung lines are the player's moves that the builder
    // plays as the proof under --beweis.
    std::string s = "bau gruenden 60 60 3 seed 5\n"
                    "bau wald_setzen 20 45 35 54 dichte 3\n"
                    "bau wald_setzen 20 55 31 70 dichte 3\n"
                    "loesung bauen 11 32 56\n"
                    "loesung bauen 15 44 56\n"
                    "loesung produkt 44 56 27\n"
                    "loesung bauen 23 58 62\n"
                    "loesung ziehen strasse 36 55 48 55\n"
                    "loesung ziehen strasse 48 55 48 64\n"
                    "loesung ziehen strasse 48 64 57 64\n"
                    "loesung bauen 0 36 56\n"
                    "loesung bauen 0 43 56\n"
                    "loesung bauen 3 58 64\n"
                    "loesung preisstufe 3 27 5\n";
    const std::string fahrplan = "loesung fahrplan 1 36 56 laden 0 43 56 laden 27 58 64\n";
    // Each pass adds two truck purchases, each followed by the same fahrplan line, and then one
    // week; the default 3 gives the six trucks, while 1 gives two, which the case a proof too weak
    // expects to lose in 1965.
    for (int i = 0; i < lkw_paare; ++i)
        s += "loesung kaufen lkw 36 56 0\n" + fahrplan + "loesung kaufen lkw 58 64 0\n" + fahrplan + "loesung wochen 1\n";
    return s;
}

constexpr const char* mission = "art mission 0 1\n"
                                "titel Die gr\xc3\xbcne Insel\n"
                                "welt karte ebene.karte\n"
                                "endjahr 1965\n"
                                "ziel holz 1\n"
                                "briefing texte/m0_1_text.txt\n"
                                "bau bauen 11 20 20\n"  // a sawmill: the wood comes from it
                                "bau gruenden 60 60 3 seed 5\n"  // a town for the furniture store
                                "loesung bauen 15 30 30\n";       // the factory: won once a year's profit is not negative

// A row of exactly `breite` pixels in font 1, of letters by the game's own advances.
std::string reihe_von(int breite) {
    // Builds the row by reachability over widths: erreicht[w] marks widths that are sums of letter
    // advances, scanned in ascending w, and weg[w] keeps the first string found for that width.
    const Vorgabedaten v;
    std::vector<std::string> weg(static_cast<size_t>(breite) + 1);
    std::vector<bool> erreicht(static_cast<size_t>(breite) + 1, false);
    erreicht[0] = true;
    for (int w = 0; w < breite; ++w) {
        if (!erreicht[static_cast<size_t>(w)]) continue;
        for (char c = 'a'; c <= 'z'; ++c) {
            const int n = w + v.zeichenbreite_1(static_cast<uint8_t>(c));
            // n > w admits only forward steps, n <= breite keeps the index in range, and !erreicht
            // keeps the first path; an unreachable breite leaves weg[breite] empty.
            if (n > w && n <= breite && !erreicht[static_cast<size_t>(n)]) {
                erreicht[static_cast<size_t>(n)] = true;
                weg[static_cast<size_t>(n)] = weg[static_cast<size_t>(w)] + c;
            }
        }
    }
    return weg[static_cast<size_t>(breite)];
}

// meldung is searched for as a substring of the output, not matched whole; zusatz holds extra
// command-line flags.
struct Fehlerfall {
    const char* name;
    std::string beschreibung;
    std::string text;      // the briefing
    const char* meldung;   // what the output must hold
    const char* zusatz = "";
};

// Replaces the first occurrence only; alt must occur in s, since a missing alt makes find return
// npos and replace throw std::out_of_range.
std::string ersetzt(std::string s, const std::string& alt, const std::string& neu) {
    s.replace(s.find(alt), alt.size(), neu);
    return s;
}

TEST_F(Levelbau, ARefusedDescriptionNamesFileLineAndReasonAndWritesNothing) {
    // 345 is one pixel over the 344 the briefing allows; the assertion confirms that reihe_von
    // found a row of exactly that width rather than an empty one.
    const std::string zu_breit = reihe_von(345);
    ASSERT_EQ(Vorgabedaten().textbreite_1(zu_breit), 345);
    std::string fuenfzehn;
    // Fifteen rows against the 14 a briefing holds.
    for (int i = 0; i < 15; ++i) fuenfzehn += "Zeile\n";
    const std::string k = karriere;
    const std::vector<Fehlerfall> faelle = {
        {"unknown word", k + "farbe rot\n", briefing, "k0_0.txt:9: unknown word farbe"},
        {"two worlds", k + "welt generator 1 saat 3\n", briefing, "k0_0.txt:9: a level has one world: a second line welt"},
        {"field off the map", k + "bau gruenden 300 12 1\n", briefing, "k0_0.txt:9: field 300 12 lies off the map"},
        {"factory after the end year", k + "ziel holz 1 ab 1964\n", briefing,
         "k0_0.txt:9: the holz factory comes in 1964, not before the end year"},
        {"product without raw source", ersetzt(mission, "bau bauen 11 20 20\n", ""), briefing,
         "m0_1.txt:5: no holz good has every input on the map before the end year"},
        {"the producer out of the factory's reach", ersetzt(mission, "ebene.karte", "insel.karte"), briefing,
         "m0_1.txt:5: no site for the holz factory within 20 fields of a producer of its input"},
        {"no site for the shop", ersetzt(mission, "bau gruenden 60 60 3 seed 5\n", ""), briefing,
         "m0_1.txt:5: no city has a site for the holz shop"},
        {"targets beyond the money", ersetzt(mission, "ziel holz 1", "ziel holz 9"), briefing,
         "m0_1.txt: the targets' factories, shops, stations and trucks cost 1332400, the start money and the loan still "
         "open give 1300000"},
        {"end year not after the start", ersetzt(k, "endjahr 1964", "endjahr 1960"), briefing,
         "is not after the start year 1960"},
        {"fifteen rows", k, fuenfzehn, "k0_0_text.txt: 15 rows, the briefing holds 14"},
        {"345 pixels", k, zu_breit + "\n", "k0_0_text.txt: row 1 is 345 pixels wide, the briefing 344"},
        {"sharp s", k, "Gro\xc3\x9f\n", "k0_0_text.txt:1: the font has no \xc3\x9f: write ss"},
        {"unknown placeholder", k, "{zinsen}\n", "k0_0_text.txt:1: the level has no value for {zinsen}"},
        {"won at start", ersetzt(k, "gewinn 100000", "gewinn 0"), briefing, "k0_0.txt: the level is won at its start"},
        {"votes out of range", ersetzt(k, "stimmen 10", "stimmen 26"), briefing, "the votes 26 lie outside 1..25"},
        {"a career missing a level", k + karriere_loesung(), briefing, "career 0 misses level 1", "--karrieren"},
        {"title too wide", ersetzt(mission, "Die gr\xc3\xbcne Insel", std::string(40, 'W')), briefing,
         "m0_1.txt:2: the title is"},
        {"empty event slot", k + "ereignis 30\n", briefing, "the market event slot 30 holds no event"},
        {"no proof", k, briefing, "k0_0.txt: missing the proof: loesung lines that win the level", "--beweis"},
        {"a proof too weak", k + karriere_loesung(1), briefing,
         "k0_0.txt: the proof does not win before the end year passes: verloren 1/1965, bester Jahresgewinn", "--beweis"},
        {"a command none of the player's", k + "loesung money set 0 9000000\n", briefing,
         "k0_0.txt:9: money is none of the player's tools"},
        {"a company not the player's", k + "loesung anheben 10 10 1\n", briefing, "k0_0.txt:9: the player is company 0"},
        {"a site the check refuses", k + "loesung bauen 15 254 254\n", briefing,
         "k0_0.txt:9: the site check refuses building 15 at 254 254", "--beweis"},
        {"a purchase refused", k + "loesung kaufen lkw 10 10 0\n", briefing, "k0_0.txt:9: refused: abgelehnt: ", "--beweis"},
        {"a building click out of form", k + "loesung bauen 15 20\n", briefing, "k0_0.txt:9: a building is bauen CODE X Y"},
        {"a scenario's proof", "art szenario 1 0\ntitel Flach\nwelt karte ebene.karte\nendjahr 1999\nloesung bauen 11 20 20\n",
         briefing, "s1_0.txt:5: a scenario has no goal to prove"},
    };
    for (const Fehlerfall& f : faelle) {
        SCOPED_TRACE(f.name);
        const bool ist_mission = f.beschreibung.starts_with("art mission");
        const bool ist_szenario = f.beschreibung.starts_with("art szenario");
        // All three description files are cleared first, so a file left by an earlier case cannot
        // join this build.
        for (const char* name : {"k0_0.txt", "m0_1.txt", "s1_0.txt"}) fs::remove_all(quelle / name);
        // The file name follows the description's kind: art mission goes to m0_1.txt, art szenario
        // to s1_0.txt, anything else to k0_0.txt; the briefing goes to the mission's text file or
        // else the career's.
        ablegen(quelle / (ist_mission ? "m0_1.txt" : ist_szenario ? "s1_0.txt" : "k0_0.txt"), f.beschreibung);
        ablegen(quelle / (ist_mission ? "texte/m0_1_text.txt" : "texte/k0_0_text.txt"), f.text);
        const Lauf lauf = bauen(f.zusatz);
        EXPECT_EQ(lauf.code, 1);
        EXPECT_NE(lauf.ausgabe.find(f.meldung), std::string::npos) << lauf.ausgabe;
        // A refused build must not even create the output folder.
        EXPECT_FALSE(fs::exists(aus)) << "nothing written";
        // Both briefings are removed so the next case starts without a stale text.
        fs::remove(quelle / "texte/k0_0_text.txt");
        fs::remove(quelle / "texte/m0_1_text.txt");
    }
}

TEST_F(Levelbau, TheSameDescriptionGivesTheSameBytesReadableByItsKindsReader) {
    ablegen(quelle / "k0_0.txt", karriere + karriere_loesung());
    ablegen(quelle / "texte/k0_0_text.txt", briefing);
    ablegen(quelle / "m0_1.txt", mission);
    ablegen(quelle / "texte/m0_1_text.txt", "Bauen Sie {ziel holz} Holzindustrie.\n");
    ablegen(quelle / "s1_0.txt", "art szenario 1 0\ntitel Flachland\nwelt karte ebene.karte\nendjahr 1999\n");
    // --beweis makes the builder play each proof and report gewonnen or verloren.
    const Lauf erster = bauen("--beweis");
    ASSERT_EQ(erster.code, 0) << erster.ausgabe;
    // The proofs as played: the career in its second year, the mission at the turn of its first.
    EXPECT_NE(erster.ausgabe.find("k0_0: gewonnen "), std::string::npos) << erster.ausgabe;
    EXPECT_NE(erster.ausgabe.find("/1961, bester Jahresgewinn "), std::string::npos) << erster.ausgabe;
    EXPECT_NE(erster.ausgabe.find("(gefordert 100000 DM)"), std::string::npos) << erster.ausgabe;
    EXPECT_NE(erster.ausgabe.find("m0_1: gewonnen "), std::string::npos) << erster.ausgabe;
    const std::string level = lesen(aus / "karriere/k0_0.lvl");
    const std::string missionslevel = lesen(aus / "mission/m0_1.lvl");
    // aus is emptied so the second run writes every level afresh, which gives the byte comparisons
    // further down their meaning.
    fs::remove_all(aus);
    // Without --beweis the proofs are not played; the stamp lists the files the levels were built from.
    const fs::path stempel = ordner.pfad() / "stempel";
    // --stamp also writes a make-style dependency list at the stamp path plus .d, which is split
    // on whitespace below; the list must hold the target stempel: and each source read, the map
    // included.
    const Lauf zweiter = bauen("--stamp \"" + stempel.string() + "\"");
    ASSERT_EQ(zweiter.code, 0) << zweiter.ausgabe;
    EXPECT_EQ(zweiter.ausgabe.find("gewonnen"), std::string::npos) << zweiter.ausgabe;
    EXPECT_TRUE(fs::exists(stempel));
    // += appends .d to the file name itself, not as a new path component.
    const std::string liste = lesen(fs::path(stempel) += ".d");
    std::istringstream woerter(liste);
    const std::set<std::string> genannt{std::istream_iterator<std::string>(woerter), std::istream_iterator<std::string>()};
    EXPECT_TRUE(genannt.contains(stempel.string() + ":")) << liste;
    for (const fs::path& gelesen : {quelle / "k0_0.txt", quelle / "texte/k0_0_text.txt", quelle / "ebene.karte", quelle / "s1_0.txt"})
        EXPECT_TRUE(genannt.contains(gelesen.lexically_normal().string())) << gelesen << " in " << liste;
    // The second run must reproduce the first run's bytes even though it skips the proofs.
    EXPECT_EQ(lesen(aus / "karriere/k0_0.lvl"), level);
    EXPECT_EQ(lesen(aus / "mission/m0_1.lvl"), missionslevel);

    const std::vector<uint8_t> k(level.begin(), level.end());
    EXPECT_TRUE(level_pruefen(k, Ladeart::spielstand, true).lesbar);
    EXPECT_EQ(k[0], 3) << "a career without the extended set";
    const std::vector<uint8_t> m(missionslevel.begin(), missionslevel.end());
    EXPECT_TRUE(level_pruefen(m, Ladeart::mission, false).lesbar);
    EXPECT_EQ(m[0], 4);
    const std::string szenario = lesen(aus / "scenario/s1_0.lvl");
    const std::vector<uint8_t> sz(szenario.begin(), szenario.end());
    EXPECT_TRUE(level_pruefen(sz, Ladeart::level, false).lesbar);
    EXPECT_EQ(sz[0], 12) << "a free game with the extended set";
    // The .dir file holds the title alone, with no line end.
    EXPECT_EQ(lesen(aus / "scenario/s1_0.dir"), "Flachland");
    EXPECT_FALSE(fs::exists(aus / "scenario/s1_0.txt")) << "scenarios have no briefing";

    // The texts as the game reads them: the code page, CR LF, the placeholders filled by the number rule.
    EXPECT_EQ(lesen(aus / "karriere/k0_0.txt"), "Bis Ende 1964: 100.000 DM.\r\nSch\xf6n.\r\n");
    EXPECT_EQ(lesen(aus / "mission/m0_1.txt"), "Bauen Sie 1 Holzindustrie.\r\n");
    EXPECT_EQ(lesen(aus / "mission/m0_1.dir"), "Die gr\x1f" "ne Insel") << "umlauts as the font's codes, no line end";
}

}  // namespace

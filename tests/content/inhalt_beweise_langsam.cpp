// The content's proofs, which the build does not play: the builder over content/levels once more, with
// every proof demanded and played and every career whole, into a folder of its own. Each career level
// and mission must be won by its proof before its end year (the builder refuses any other), and what
// it writes must be byte for byte what the data set holds: two builds of the same descriptions give the
// same bytes, and the game plays the levels that were proven. Minutes under the sanitizers, so the
// Release part runs it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "support/befehl.h"
#include "support/testordner.h"

namespace {

namespace fs = std::filesystem;

std::string lesen(const fs::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// The career levels and missions among the descriptions: the builder names each by its file's name.
int mit_beweis() {
    int n = 0;
    for (const auto& e : fs::directory_iterator(ZARNOVEK_CONTENT_LEVELS)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() == ".txt" && (name.starts_with("k") || name.starts_with("m"))) ++n;
    }
    return n;
}

TEST(InhaltBeweise, EveryCareerLevelAndMissionIsWonByItsProofAndTheDataSetHoldsWhatTheBuilderMakes) {
    testhilfe::Testordner ordner{"beweise"};
    const auto start = std::chrono::steady_clock::now();
    const testhilfe::Befehlsergebnis lauf = testhilfe::befehl_ausfuehren(
        std::string("\"") + ZARNOVEK_LEVELBAU_EXE + "\" --beweis --karrieren --data \"" + ZARNOVEK_DATA_DIR + "\" --out \"" +
        ordner.pfad().string() + "\" \"" + ZARNOVEK_CONTENT_LEVELS + "\"");
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - start;
    // Each level's result line (win month, best year's profit, the profit asked for), and the time.
    std::printf("%sthe proofs took %.1f s\n", lauf.output.c_str(), dauer.count());
    ASSERT_EQ(lauf.exit_code, 0) << "the builder refused (its output above)";

    int gewonnen = 0;
    std::istringstream zeilen(lauf.output);
    for (std::string zeile; std::getline(zeilen, zeile);) gewonnen += zeile.find(": gewonnen ") != std::string::npos;
    EXPECT_EQ(gewonnen, mit_beweis());

    int geprueft = 0;
    for (const auto& eintrag : fs::recursive_directory_iterator(ordner.pfad())) {
        if (!eintrag.is_regular_file()) continue;
        const fs::path relativ = fs::relative(eintrag.path(), ordner.pfad());
        SCOPED_TRACE(relativ.string());
        EXPECT_EQ(lesen(fs::path(ZARNOVEK_DATA_DIR) / relativ), lesen(eintrag.path()));
        ++geprueft;
    }
    EXPECT_GE(geprueft, mit_beweis());
}

}  // namespace

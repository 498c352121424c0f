// The city-name lists the data generator writes: names the reader takes whole, in the bytes the font
// draws, spelled as German spells them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/core/text_codes.h"

namespace {

namespace tc = platform::text_codes;

std::vector<std::string> namensliste(int satz) {
    std::ifstream ein(std::string(ZARNOVEK_DATA_DIR) + "/Names" + std::to_string(satz) + ".txt", std::ios::binary);
    std::vector<std::string> namen;
    for (std::string zeile; std::getline(ein, zeile);) namen.push_back(zeile);
    return namen;
}

// Letters, blanks and the umlauts at 26..31: a byte of UTF-8 or a line end left in a name would show as
// garbage on the plates.
bool zeichnbar(char c) {
    const auto u = static_cast<uint8_t>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == ' ' || (u >= 26 && u <= 31);
}

TEST(ErzeugteNamen, EveryListHolds128DistinctNamesOfDrawableBytesThatFitTheirSlot) {
    for (int satz = 1; satz <= 5; ++satz) {
        SCOPED_TRACE("Names" + std::to_string(satz) + ".txt");
        const std::vector<std::string> namen = namensliste(satz);
        ASSERT_EQ(namen.size(), 128u);
        EXPECT_EQ(std::set<std::string>(namen.begin(), namen.end()).size(), namen.size());
        for (const std::string& n : namen) {
            EXPECT_TRUE(!n.empty() && n.size() <= 19) << tc::to_utf8(n);
            EXPECT_TRUE(std::all_of(n.begin(), n.end(), zeichnbar)) << tc::to_utf8(n);
        }
    }
}

// No umlaut written out as ae, oe or ue; "ue" stays only where German writes it (Quell).
TEST(ErzeugteNamen, UmlautsAreTheFontsLettersNotSpelledOut) {
    std::string alle;
    for (int satz = 1; satz <= 5; ++satz)
        for (const std::string& n : namensliste(satz)) {
            std::string rest = tc::ascii_lower(n);
            for (size_t p; (p = rest.find("quell")) != std::string::npos;) rest.erase(p, 5);
            for (const char* aus : {"ae", "oe", "ue"}) EXPECT_EQ(rest.find(aus), std::string::npos) << tc::to_utf8(n);
            alle += n + "\n";
        }
    const std::string ue(1, '\x1f');
    for (const std::string& wort : {"S" + ue + "d ", "D" + ue + "nen", "br" + ue + "ck\n", "m" + ue + "hl\n",
                                    std::string("quell\n"), std::string("Quell")})
        EXPECT_NE(alle.find(wort), std::string::npos) << tc::to_utf8(wort);
}

}  // namespace

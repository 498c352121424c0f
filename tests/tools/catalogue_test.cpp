// The built-in catalogues as `zarnovek-catalogue alle` prints them, held against a stored copy, so a
// changed price, cost, year or name cannot pass unseen. The stored copy was checked by hand, row by
// row, against the design tables of the products, building types, vehicle models and market events;
// change it only together with those tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> ergebnis;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) ergebnis.push_back(zeile);
    return ergebnis;
}

std::string ausgabe(const std::string& befehl) {
    std::string text;
    FILE* rohr = ::popen(befehl.c_str(), "r");
    if (rohr == nullptr) return text;
    char puffer[4096];
    for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;) text.append(puffer, n);
    EXPECT_EQ(::pclose(rohr), 0) << befehl;
    return text;
}

TEST(Katalogtabellen, AlleMatchesTheStoredCopy) {
    std::ifstream datei(ZARNOVEK_CATALOGUE_GOLDEN, std::ios::binary);
    ASSERT_TRUE(datei) << ZARNOVEK_CATALOGUE_GOLDEN;
    std::stringstream gespeichert;
    gespeichert << datei.rdbuf();
    const std::vector<std::string> soll = zeilen(gespeichert.str());
    const std::vector<std::string> ist = zeilen(ausgabe(std::string("\"") + ZARNOVEK_CATALOGUE_EXE + "\" alle"));
    ASSERT_EQ(ist.size(), soll.size());
    for (size_t i = 0; i < soll.size(); ++i) EXPECT_EQ(ist[i], soll[i]) << "line " << i + 1;
}

}  // namespace

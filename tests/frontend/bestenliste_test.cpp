#include <gtest/gtest.h>

#include <array>
#include <string>

#include "frontend/fs_bestenliste.h"
#include "state/bestenliste.h"

namespace {

// Ten entries with the scores given, named after their places.
Bestenliste liste_mit(const std::array<int32_t, 10>& punkte) {
    Bestenliste liste;
    for (size_t i = 0; i < liste.size(); ++i) {
        liste[i].name_setzen("P" + std::to_string(i));
        liste[i].punkte = punkte[i];
    }
    return liste;
}

TEST(Bestenliste_eintragen, AnEqualScoreGoesAboveTheOldOneAndTheTenthDrops) {
    Bestenliste liste = liste_mit({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
    EXPECT_EQ(bestenliste_eintragen(liste, "Neu", 500), 4);
    EXPECT_EQ(liste[4].name_text(), "Neu");
    EXPECT_EQ(liste[5].name_text(), "P4");
    EXPECT_EQ(liste[5].punkte, 500);
    EXPECT_EQ(liste[9].name_text(), "P8");  // the old tenth is gone
    EXPECT_EQ(liste[9].punkte, 100);
}

TEST(Bestenliste_eintragen, TheEdgesOfTheTable) {
    Bestenliste liste = liste_mit({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
    EXPECT_EQ(bestenliste_eintragen(liste, "Zehnter", 50), 9);  // equal to the tenth qualifies
    EXPECT_EQ(liste[9].name_text(), "Zehnter");
    EXPECT_EQ(bestenliste_eintragen(liste, "Erster", 900), 0);  // equal to the first leads
    EXPECT_EQ(liste[0].name_text(), "Erster");
    EXPECT_EQ(liste[1].name_text(), "P0");

    const Bestenliste vorher = liste;
    EXPECT_EQ(bestenliste_eintragen(liste, "Zu wenig", 99), -1);
    for (size_t i = 0; i < liste.size(); ++i) {
        EXPECT_EQ(liste[i].name_text(), vorher[i].name_text());
        EXPECT_EQ(liste[i].punkte, vorher[i].punkte);
    }
}

TEST(Bestenliste_eintragen, AnEmptyTableTakesAnyScoreAboveItsZeros) {
    Bestenliste liste;
    bestenliste_zuruecksetzen(liste);
    EXPECT_EQ(bestenliste_eintragen(liste, "Spieler 1", 0), 0);
    EXPECT_EQ(liste[1].name_text(), "Kein Eintrag");
    EXPECT_EQ(bestenliste_eintragen(liste, "Schuldner", -3), -1);
}

TEST(Bestenliste_zeile, PlainUpTo999ThenWithAThousandsDot) {
    Bestenliste_eintrag e;
    e.name_setzen("Kein Eintrag");
    EXPECT_EQ(bestenliste_zeile(e), "Kein Eintrag (0)");
    struct Fall {
        int32_t punkte;
        const char* text;
    };
    const Fall faelle[] = {{999, "A (999)"},     {1000, "A (1.000)"},        {12'345, "A (12.345)"},
                           {-5, "A (-5)"},       {-12'345, "A (-12345)"},    {2'147'483'647, "A (2147483.647)"}};
    e.name_setzen("A");
    for (const Fall& f : faelle) {
        e.punkte = f.punkte;
        EXPECT_EQ(bestenliste_zeile(e), f.text);
    }
}

}  // namespace

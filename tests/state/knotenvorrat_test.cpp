#include "state/knotenvorrat.h"

#include <gtest/gtest.h>

#include "rivals/gegner_linie.h"
#include "rivals/knotenstapel.h"
#include "state/paarliste.h"

namespace {

#ifdef ZARNOVEK_KNOTENVORRAT_ASAN
// A waiting node is poisoned whole: reads and writes of its first fields, where the pool's own link would
// sit, and of its last, past any link, are reported after the release.
template <typename Knoten, typename Feld>
void nach_freigabe(Feld Knoten::*feld, bool schreiben) {
    Knoten* volatile knoten = new Knoten;
    delete knoten;
    if (schreiben) {
        knoten->*feld = Feld{};
    } else {
        [[maybe_unused]] volatile Feld wert = knoten->*feld;
    }
}

TEST(KnotenvorratDeathTest, TheFirstAndLastFieldsOfAReleasedNodeAreReported) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool schreiben : {false, true}) {
        SCOPED_TRACE(schreiben ? "write" : "read");
        EXPECT_DEATH(nach_freigabe(&Paarliste::Paar::a, schreiben), "use-after-poison");
        EXPECT_DEATH(nach_freigabe(&Paarliste::Paar::b, schreiben), "use-after-poison");
        EXPECT_DEATH(nach_freigabe(&Paarliste::Paar::naechstes, schreiben), "use-after-poison");
        EXPECT_DEATH(nach_freigabe(&Gegner_knoten::x, schreiben), "use-after-poison");
        EXPECT_DEATH(nach_freigabe(&Gegner_knoten::y, schreiben), "use-after-poison");
        EXPECT_DEATH(nach_freigabe(&Gegner_knoten::naechster, schreiben), "use-after-poison");
        EXPECT_DEATH(nach_freigabe(&Gegner_linie::laden_x, schreiben), "use-after-poison");
        EXPECT_DEATH(nach_freigabe(&Gegner_linie::laden_y, schreiben), "use-after-poison");
        EXPECT_DEATH(nach_freigabe(&Gegner_linie::art, schreiben), "use-after-poison");
        EXPECT_DEATH(nach_freigabe(&Gegner_linie::naechste, schreiben), "use-after-poison");
    }
}
#endif

}  // namespace

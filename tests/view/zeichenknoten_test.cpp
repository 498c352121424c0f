/*
 * Checks the order in which a Zeichenliste keeps its nodes and the rectangle it stores for each
 * one. The expected keys show that a node's key is x plus y times the view width, and that a
 * foreground node's y is raised by the view height. Among nodes with equal keys, the one inserted
 * later comes first. The stored rectangle's width is widened by the width's remainder by four.
 */
#include "view/zeichenknoten.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> arten(const Zeichenliste& liste) {
    std::vector<int> a;
    for (const Zeichenknoten* k = liste.kopf(); k != nullptr; k = k->naechster) a.push_back(k->art);
    return a;
}

void einfuegen(Zeichenliste& liste, int art, int links, int oben, int breite = 4, int vordergrund = 0) {
    // Each node covers links..links+breite by oben..oben+10. arten later reads back the art passed
    // here, and vordergrund is the last argument.
    liste.einfuegen(links, oben, links + breite, oben + 10, links, oben, 0, 0, breite, 10, art, 1, 0, vordergrund);
}

TEST(Zeichenknoten, SortedByScreenPositionTheLaterOfEqualKeysFirst) {
    Zeichenliste liste;
    liste.ansicht_setzen(860, 766);
    einfuegen(liste, 1, 10, 20);
    einfuegen(liste, 2, 5, 20);   // left of it on the same row
    einfuegen(liste, 3, 850, 19);  // a row above, however far right
    einfuegen(liste, 4, 10, 20);  // the same key as 1
    einfuegen(liste, 5, 0, 500);
    // Keys with width 860: node 3 has 850+19*860=17190, node 2 has 5+20*860=17205, nodes 4 and 1
    // share 17210 with 4 inserted later, and node 5 has 0+500*860=430000.
    EXPECT_EQ(arten(liste), (std::vector<int>{3, 2, 4, 1, 5}));
    EXPECT_EQ(liste.kopf()->schluessel, 850 + 19 * 860);
    liste.leeren();
    EXPECT_TRUE(liste.leer());
}

TEST(Zeichenknoten, ForegroundNodesComeAfterEveryOtherNode) {
    Zeichenliste liste;
    liste.ansicht_setzen(860, 766);
    einfuegen(liste, 1, 0, 0, 4, 1);
    einfuegen(liste, 2, 859, 765);  // the last pixel of the view
    einfuegen(liste, 3, 1, 0, 4, 1);
    EXPECT_EQ(arten(liste), (std::vector<int>{2, 1, 3}));
    // The last pixel's key, 859+765*860=658759, is one below the smallest foreground key,
    // 766*860=658760.
    EXPECT_EQ(liste.kopf()->naechster->schluessel, 0 + (0 + 766) * 860);
}

TEST(Zeichenknoten, ADirtyRectangleIsWidenedByTheRemainderOfItsWidthByFour) {
    struct Fall {
        int breite, ergebnis;
    };
    // C++ keeps the dividend's sign in the remainder, so -5 gives -5 + (-1) = -6, while 7 gives 7
    // + 3 = 10.
    for (const Fall f : {Fall{4, 4}, Fall{5, 6}, Fall{6, 8}, Fall{7, 10}, Fall{8, 8}, Fall{-5, -6}, Fall{0, 0}}) {
        Zeichenliste liste;
        liste.ansicht_setzen(860, 766);
        einfuegen(liste, 0, 100, 0, f.breite);
        EXPECT_EQ(liste.kopf()->rechts - liste.kopf()->links, f.ergebnis) << f.breite;
        // The picture's own size stays.
        EXPECT_EQ(liste.kopf()->breite, f.breite);
    }
}

}  // namespace

// A map with every way structure (roads of each kind, rails of each kind and company, a level crossing,
// bridges along both axes on flat and ramp ends, tunnels along both axes, a truck terminal, junctions
// with their edges) goes through the level file unchanged, and removals and demolitions after the
// reload repair the reloaded graph exactly as they repair the graph that was never saved.
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "karten_umgebung.h"
#include "land/wegenetz.h"
#include "state/binary_stream.h"
#include "state/level_datei.h"

namespace {

class WegebauLevel : public MitKarte {
protected:
    void SetUp() override {
        MitKarte::SetUp();
        std::ifstream ein(std::string(ZARNOVEK_TEST_MAPLAB) + "/wegebau.karte", std::ios::binary);
        vorlage(std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()));
    }
    Wegenetz& netz() { return *wegenetz; }

    void ziehen(int art, int x1, int y1, int x2, int y2) {
        netz().bauart = static_cast<uint8_t>(art);
        if (art >= Wegart::schiene) {
            ASSERT_EQ(netz().schienenweg_suchen(x1, y1, x2, y2), 1);
            netz().schiene_bauen(x1, y1, x2, y2);
        } else {
            ASSERT_EQ(netz().strassenweg_suchen(x1, y1, x2, y2), 1);
            netz().strasse_bauen(x1, y1, x2, y2);
        }
    }

    void aufbauen() {
        // Gravel with a crossing, a city street field, rail across it and a truck terminal at its end.
        ziehen(Wegart::schotter, 100, 10, 110, 10);
        ziehen(Wegart::schotter, 105, 8, 105, 12);
        feld(102, 10).wegart_setzen(Wegart::stadtstrasse);
        ziehen(Wegart::schiene, 108, 7, 108, 13);
        spiel().bau_typ = 0;
        spiel().bau_drehung = 3;
        land().gebaude_setzen(111, 10, 0, 1, 1);
        // An asphalt bridge along x with crossings beyond both ends, linked over the deck.
        netz().bauart = Wegart::asphalt;
        ASSERT_EQ(netz().bruecke_bauen(49, 45, 54, 45, 0), 1);
        ziehen(Wegart::asphalt, 44, 45, 48, 45);
        ziehen(Wegart::asphalt, 55, 45, 59, 45);
        ziehen(Wegart::asphalt, 46, 43, 46, 47);
        ziehen(Wegart::asphalt, 57, 43, 57, 47);
        // A rail bridge along y of rival 2, an asphalt tunnel along x, a rail tunnel along y, a bridge
        // from a ramp end.
        netz().bauart = Wegart::schiene;
        ASSERT_EQ(netz().bruecke_bauen(45, 69, 45, 74, 2), 1);
        netz().schiene_legen_y(64, 68, 45, 2);
        netz().schiene_legen_y(75, 79, 45, 2);
        netz().schiene_legen_x(43, 47, 66, 2);
        netz().schiene_legen_x(43, 47, 77, 2);
        netz().verfolgen_und_verbinden(45, 66, SUEDEN);
        netz().bauart = Wegart::asphalt;
        netz().tunnel_bauen(30, 22);
        ziehen(Wegart::asphalt, 26, 22, 29, 22);
        ziehen(Wegart::asphalt, 35, 22, 38, 22);
        ziehen(Wegart::asphalt, 27, 20, 27, 24);
        ziehen(Wegart::asphalt, 36, 20, 36, 24);
        netz().bauart = Wegart::schiene;
        netz().tunnel_bauen(42, 30);
        ziehen(Wegart::schiene, 42, 26, 42, 29);
        ziehen(Wegart::schiene, 40, 27, 44, 27);
        ziehen(Wegart::schiene, 42, 35, 42, 38);
        ziehen(Wegart::schiene, 40, 37, 44, 37);
        netz().bauart = Wegart::schotter;
        ASSERT_EQ(netz().bruecke_bauen(34, 21, 37, 21, 0), 1);
        // Monorail of rival 1 and superconductor rail of rival 3, each two junctions joined.
        for (const auto& [art, firma, y] : {std::tuple{Wegart::monorail, 1, 150}, std::tuple{Wegart::supraleiter, 3, 170}}) {
            netz().bauart = static_cast<uint8_t>(art);
            netz().schiene_legen_x(150, 160, y, firma);
            netz().schiene_legen_y(y - 3, y + 3, 152, firma);
            netz().schiene_legen_y(y - 3, y + 3, 158, firma);
            for (int d : {NORDEN, OSTEN, SUEDEN, WESTEN}) {
                netz().verfolgen_und_verbinden(152, y, d);
                netz().verfolgen_und_verbinden(158, y, d);
            }
        }
    }

    // Removals and demolitions that each repair the graph: a junction field, a field between two
    // junctions, a level crossing, both bridges and both tunnels from either end.
    void abbauen() {
        netz().weg_entfernen(105, 10, 0);
        netz().weg_entfernen(108, 10, 0);
        netz().weg_entfernen(52, 43, 0);
        netz().weg_entfernen(57, 45, 1);
        netz().bruecke_abreissen(49, 45);
        netz().bruecke_abreissen(45, 74);
        netz().tunnel_abreissen(34, 22);
        netz().tunnel_abreissen(42, 30);
        netz().weg_entfernen(155, 150, 1);
        netz().weg_entfernen(158, 170, 3);
    }

    // The length of the edge leaving the junction on (x, y) in a direction toward the junction on
    // (zx, zy); 0 when there is no such edge.
    int kante(int x, int y, int d, int zx, int zy) {
        const Knoten* k = netz().knoten_bei(feld(x, y).knotennummer());
        const auto s = static_cast<size_t>(d == NORDEN ? 0 : d == OSTEN ? 1 : d == SUEDEN ? 2 : 3);
        if (k == nullptr || k->ziel[s] == 0 || k->ziel[s] != feld(zx, zy).knotennummer()) return 0;
        return k->laenge[s];
    }

    std::vector<uint8_t> speichern() {
        MemoryFile datei;
        BinaryWriter aus(datei);
        EXPECT_TRUE(level_schreiben(aus, spiel()));
        return datei.bytes();
    }
};

TEST_F(WegebauLevel, EveryWayStructureRoundTripsAndIsRepairedAfterTheReloadAsBefore) {
    aufbauen();
    // Edges over both bridges, through both tunnels, along the gravel road and the rivals' rails.
    EXPECT_EQ(kante(46, 45, OSTEN, 57, 45), 11);
    EXPECT_EQ(kante(45, 66, SUEDEN, 45, 77), 11);
    EXPECT_EQ(kante(27, 22, OSTEN, 36, 22), 9);
    EXPECT_EQ(kante(42, 27, SUEDEN, 42, 37), 10);
    EXPECT_EQ(kante(105, 10, OSTEN, 111, 10), 6);
    EXPECT_EQ(kante(152, 150, OSTEN, 158, 150), 6);
    EXPECT_EQ(kante(158, 170, WESTEN, 152, 170), 6);
    const int knoten_gebaut = netz().knoten_anzahl();
    ASSERT_GE(knoten_gebaut, 14);
    const std::vector<uint8_t> gebaut = speichern();

    abbauen();
    const std::vector<uint8_t> ohne_neuladen = speichern();
    ASSERT_NE(ohne_neuladen, gebaut);
    EXPECT_LT(netz().knoten_anzahl(), knoten_gebaut);

    ASSERT_TRUE(level_einlesen(gebaut, spiel(), Ladeart::spielstand, false));
    EXPECT_EQ(netz().knoten_anzahl(), knoten_gebaut);
    EXPECT_EQ(speichern(), gebaut);
    abbauen();
    EXPECT_EQ(speichern(), ohne_neuladen);
}

}  // namespace

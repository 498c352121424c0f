// The road and rail masks of the drag-route finder, one rule per row.
#include <functional>

#include "wegenetz_umgebung.h"

namespace {

// Fixture that checks the single mask value the route finder stores for field F after each case
// has set up F or its northern neighbour G.
class Wegmasken : public MitWegenetz {
protected:
    // Lays land over 0..80 once per test. pruefen later re-lays only the patch 30..50, so the
    // corner checked at the end of the road test keeps this land.
    void SetUp() override {
        MitWegenetz::SetUp();
        land(0, 0, 80, 80);
    }
    // One row of a table: a label printed when the row fails, a set-up run on the fixture after
    // the patch is reset, and the mask expected at F.
    struct Fall {
        const char* name;
        std::function<void(Wegmasken&)> aufbau;
        int erwartet;
    };
    // Each case on a fresh patch around F = (40, 40); G is the neighbour to the north.
    void pruefen(std::initializer_list<Fall> faelle, bool schiene) {
        // All rows share one fixture, so each row starts by restoring the patch, the buildings and
        // the way kind that an earlier row may have changed.
        for (const Fall& c : faelle) {
            land(30, 30, 50, 50);
            for (int x = 30; x <= 50; ++x)
                for (int y = 30; y <= 50; ++y) {
                    // Feld{} clears every value of the field, so the land kind of 1 must be set
                    // after it, or the reset would undo it.
                    f(x, y) = Feld{};
                    f(x, y).teile_art_setzen(1);
                }
            // Clears every building entry so that the factory and terminal rows do not leak into
            // the next row.
            for (auto& g : gebaude_liste->gebaeude) g.reset();
            // The rail rows set bauart to 5 or 6, and resetting it here keeps each such change to
            // its own row.
            netz().bauart = Wegart::schiene;
            // Runs after the reset, so the row's changes override the defaults.
            c.aufbau(*this);
            // The flag picks which of the two masks is computed; each test passes the one it
            // checks.
            if (schiene)
                netz().schienenmaske(40, 40);
            else
                netz().strassenmaske(40, 40);
            // The mask is read from spieldaten->wegmasken at F's index. In the road table the G
            // rows expect either 15 or 14, so they differ only in the bit toward G.
            EXPECT_EQ(spieldaten->wegmasken[feld_index(40, 40)], c.erwartet) << c.name;
        }
    }
public:
    // The cases' set-up reaches these.
    using MitWegenetz::gebaeude;
    using MitWegenetz::gebaeude_eintragen;
    using MitWegenetz::netz;
    using MitWegenetz::weg;
    Feld& F() { return f(40, 40); }
    Feld& G() { return f(40, 39); }
    // Marks a bridge on b with the given part and type; the rows vary teil and typ to tell bridge
    // ends from decks along and decks across.
    void bruecke(Feld& b, int teil, int typ) {
        b.bridge_setzen(1);
        b.bridgeteil_setzen(teil);
        b.brueckentyp_setzen(typ);
    }
    // Sets the two city values that the city-house rows rely on: F then gives mask 0, and G drops
    // out of the mask.
    void haus(Feld& h) {
        h.stadtnum_setzen(3);
        h.stadtb_setzen(7);
    }
};

// Road rules: each row sets up F or G, and the road mask at F must equal the expected value.
TEST_F(Wegmasken, RoadMaskRules) {
    // Passing false here selects strassenmaske in pruefen.
    pruefen({
        {"open land", [](auto&) {}, 15},
        {"rival's way on F", [](auto& t) { t.weg(40, 40, 2, 1, 5); t.F().spieler_setzen(1); }, 0},
        {"F on a ramp along y", [](auto& t) { t.F().teile_diff_setzen(1); }, 5},
        {"F on a ramp along x", [](auto& t) { t.F().teile_diff_setzen(4); }, 10},
        {"F on a steep slope", [](auto& t) { t.F().teile_diff_setzen(5); }, 0},
        {"F water", [](auto& t) { t.F().teile_art_setzen(0); }, 0},
        {"F a factory", [](auto& t) { t.gebaeude(40, 40, 15); }, 0},
        {"F a city house", [](auto& t) { t.haus(t.F()); }, 0},
        {"F forest", [](auto& t) { t.F().wald_setzen(1); t.F().wort8_setzen(0x1234); }, 15},
        {"F rail across x", [](auto& t) { t.weg(40, 40, 4, 1, 5); }, 10},
        {"F monorail", [](auto& t) { t.weg(40, 40, 5, 1, 5); }, 0},
        {"F crossing with the road along y", [](auto& t) { t.weg(40, 40, 3, 16, 5); }, 5},
        {"F a T-piece", [](auto& t) { t.weg(40, 40, 2, 3, 14); }, 15},
        {"G water", [](auto& t) { t.G().teile_art_setzen(0); }, 14},
        {"G ramp along x", [](auto& t) { t.G().teile_diff_setzen(2); }, 14},
        {"G ramp along y", [](auto& t) { t.G().teile_diff_setzen(3); }, 15},
        {"G a city house", [](auto& t) { t.haus(t.G()); }, 14},
        {"G a factory", [](auto& t) { t.gebaeude(40, 39, 15); }, 14},
        {"G a truck terminal open to F", [](auto& t) { t.gebaeude(40, 39, 2); }, 15},
        {"G a truck terminal open elsewhere", [](auto& t) { t.gebaeude(40, 39, 0); }, 14},
        {"G rival's road", [](auto& t) { t.weg(40, 39, 2, 1, 5); t.G().spieler_setzen(2); }, 14},
        {"G monorail", [](auto& t) { t.weg(40, 39, 5, 1, 5); }, 14},
        {"G tunnel leading away", [](auto& t) { t.G().tportal_setzen(1); t.G().teile_diff_setzen(1); }, 15},
        {"G tunnel leading toward F", [](auto& t) { t.G().tportal_setzen(1); t.G().teile_diff_setzen(3); }, 14},
        {"G road bridge end", [](auto& t) { t.bruecke(t.G(), 1, 3); }, 15},
        {"G rail bridge end", [](auto& t) { t.bruecke(t.G(), 1, 4); }, 14},
        {"G under a deck across", [](auto& t) { t.bruecke(t.G(), 11, 4); }, 15},
        {"G under a deck along", [](auto& t) { t.bruecke(t.G(), 9, 2); }, 14},
        {"G water with a bridge end", [](auto& t) { t.bruecke(t.G(), 3, 2); t.G().brueckenende_setzen(1); t.G().teile_art_setzen(0); }, 15},
        {"F a truck terminal open to the west", [](auto& t) { t.gebaeude(40, 40, 3); }, 8},
        {"F a truck terminal under a rail", [](auto& t) { t.gebaeude(40, 40, 3); t.F().wegart_setzen(4); }, 0},
        {"F a tunnel mouth", [](auto& t) { t.F().tportal_setzen(1); t.F().teile_diff_setzen(2); }, 8},
        {"F a road bridge end", [](auto& t) { t.bruecke(t.F(), 1, 2); }, 4},
        {"F a rail bridge end", [](auto& t) { t.bruecke(t.F(), 1, 5); }, 0},
        {"F under a deck along y", [](auto& t) { t.bruecke(t.F(), 9, 4); }, 10},
        {"F under a deck along x", [](auto& t) { t.bruecke(t.F(), 11, 4); }, 5},
        {"F a bridge piece 10", [](auto& t) { t.bruecke(t.F(), 10, 2); }, 0},
    }, false);
    // (0,0) lies outside the re-laid patch and keeps the land from SetUp. With no fields north or
    // west of it, only the south and east bits stay set.
    netz().strassenmaske(0, 0);
    EXPECT_EQ(spieldaten->wegmasken[0], SUEDEN | OSTEN) << "nothing beyond the map";
}

// Rail rules use the same reset but compare against schienenmaske, with bauart starting at
// Wegart::schiene in each row.
TEST_F(Wegmasken, RailMaskRules) {
    pruefen({
        {"open land", [](auto&) {}, 15},
        {"F a road across x", [](auto& t) { t.weg(40, 40, 2, 1, 5); }, 10},
        {"F a road across x, monorail", [](auto& t) { t.weg(40, 40, 2, 1, 5); t.netz().bauart = 5; }, 0},
        {"F the same rail", [](auto& t) { t.weg(40, 40, 4, 2, 10); }, 15},
        {"F another rail kind", [](auto& t) { t.weg(40, 40, 4, 2, 10); t.netz().bauart = 6; }, 0},
        {"F crossing with the rail along x", [](auto& t) { t.weg(40, 40, 3, 16, 5); }, 10},
        {"F rival's rail", [](auto& t) { t.weg(40, 40, 4, 2, 10); t.F().spieler_setzen(3); }, 0},
        {"F a platform of the y axis", [](auto& t) { t.gebaeude_eintragen(1, 7, 39, 38); t.gebaeude(40, 40, 7); }, 5},
        {"F a platform of the x axis", [](auto& t) { t.gebaeude_eintragen(1, 6, 38, 39); t.gebaeude(40, 40, 6); }, 10},
        {"F the terminal's head row", [](auto& t) { t.gebaeude_eintragen(1, 6, 38, 40); t.gebaeude(40, 40, 6); }, 0},
        {"F a truck terminal", [](auto& t) { t.gebaeude(40, 40, 1); }, 0},
        {"G a platform of the y axis", [](auto& t) { t.gebaeude_eintragen(1, 9, 41, 30); t.gebaeude(40, 39, 9); }, 15},
        {"G a platform of the x axis", [](auto& t) { t.gebaeude_eintragen(1, 8, 30, 30); t.gebaeude(40, 39, 8); }, 14},
        {"G a truck terminal open to F", [](auto& t) { t.gebaeude(40, 39, 2); }, 14},
        {"G a city house", [](auto& t) { t.haus(t.G()); }, 14},
        {"G a rail bridge end of the kind", [](auto& t) { t.bruecke(t.G(), 1, 4); }, 15},
        {"G a bridge end of another kind", [](auto& t) { t.bruecke(t.G(), 1, 5); }, 14},
        {"F a tunnel mouth of the kind", [](auto& t) { t.weg(40, 40, 4, 12, 5); t.F().tportal_setzen(1); t.F().teile_diff_setzen(1); }, 4},
        {"F a tunnel mouth of another kind", [](auto& t) { t.weg(40, 40, 5, 12, 5); t.F().tportal_setzen(1); t.F().teile_diff_setzen(1); }, 0},
        {"F a bridge end of the kind", [](auto& t) { t.bruecke(t.F(), 6, 4); }, 2},
        {"F a bridge end of another kind", [](auto& t) { t.bruecke(t.F(), 6, 3); }, 0},
    }, true);
}

}  // namespace

// The base class: every code's class and owner as built, the slot defaults, and the amenities'
// registration with their city.
#include <typeinfo>

#include "buildings/fabrik.h"
#include "buildings/flughafen.h"
#include "buildings/hafen.h"
#include "buildings/lagerhalle.h"
#include "buildings/lkw_terminal.h"
#include "buildings/rohstoffwerke.h"
#include "buildings/terminal.h"
#include "buildings/laden.h"
#include "cities/stadt_liste.h"
#include "gebaeude_umgebung.h"

namespace {

// Fixture on top of MitGebaeuden whose only addition writes a city number into every map field of
// a city's square area.
class GebaudeBasis : public MitGebaeuden {
protected:
    // The city's fields: the whole area gets the city's number.
    void stadtfelder(const Stadt& s, int nummer) {
        // Walks Stadt::seite by Stadt::seite fields from the city's origin; fields for which
        // karte_feld gives null are skipped, not written.
        for (int dx = 0; dx < Stadt::seite; ++dx)
            for (int dy = 0; dy < Stadt::seite; ++dy)
                if (Feld* f = karte_feld(s.ursprung_x + dx, s.ursprung_y + dy)) f->stadtnum_setzen(nummer);
    }
};

TEST_F(GebaudeBasis, EveryCodeWithAClassIsBuiltAsItsClassWithItsOwnerTheOthersAreRefused) {
    struct Fall {
        int code;
        const std::type_info* klasse;  // null: no class, nothing built
        // The owner value the freshly built object must carry, compared as a plain number.
        int besitzer;
    };
    const Fall faelle[] = {
        {0, &typeid(Lkw_terminal), 0},   {3, &typeid(Lkw_terminal), 0}, {4, nullptr, 0},
        {5, nullptr, 0},                 {6, &typeid(Terminal), 0},     {9, &typeid(Terminal), 0},
        {10, &typeid(Goldmine), 255},    {13, &typeid(Stahlwerk_gross), 255}, {14, &typeid(Fabrik), 0},
        {20, &typeid(Lagerhalle_gross), 0}, {21, &typeid(Laden), 0},  {26, &typeid(Laden), 0},
        {27, &typeid(Gebaude_basis), 254}, {31, &typeid(Gebaude_basis), 254}, {32, &typeid(Flughafen), 0},
        {33, &typeid(Hafen), 0},         {36, &typeid(Hafen), 0},       {37, &typeid(Fabrik), 0},
        {41, &typeid(Laden), 0},       {42, &typeid(Gebaude_basis), 254}, {43, &typeid(Gebaude_basis), 254},
    };
    // Each case builds on its own spot, six fields further along x: the 21 cases run from 10 to
    // 130 at y 100.
    int x = 10;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        const int64_t vorher = geld();
        // bauen returns the new building's number, or 0 when the code is refused; a refusal must
        // leave the money as it was.
        const int n = bauen(f.code, x, 100);
        x += 6;
        if (f.klasse == nullptr) {
            EXPECT_EQ(n, 0);
            EXPECT_EQ(geld(), vorher);
            continue;
        }
        ASSERT_GE(n, 1);
        const Gebaude_basis& g = *liste().bei(n);
        // typeid of the reference yields the object's most derived class, so the rows expecting
        // Gebaude_basis (codes 27, 31, 42, 43) show that those codes get the base class itself,
        // not a subclass.
        EXPECT_EQ(typeid(g), *f.klasse);
        EXPECT_EQ(g.besitzer, f.besitzer);
        EXPECT_EQ(g.typ, f.code);
        // The amount charged is read as the fall in money and must equal the price in the type
        // table for that code.
        EXPECT_EQ(vorher - geld(), spiel().gebaeudetypen[static_cast<size_t>(f.code)].preis);
    }
}

TEST_F(GebaudeBasis, SlotDefaultsOfTheBase) {
    Gebaude_basis g(3, 4);
    EXPECT_EQ(g.besitzer, besitzer_niemand);
    EXPECT_EQ(g.gezaehlt, 0);
    EXPECT_EQ(g.typ, 0);
    EXPECT_EQ(g.name(), nullptr);
    EXPECT_EQ(g.produkt(), -1);
    EXPECT_EQ(g.produkt_platz(5), -1);
    EXPECT_EQ(g.freier_platz(), -1);
    // Preset to 7 and 9 so the checks after the call prove the base's bestand leaves both
    // out-parameters unwritten while returning 0.
    int32_t z = 7, n = 9;
    EXPECT_EQ(g.bestand(5, z, n), 0);
    EXPECT_EQ(z, 7);
    EXPECT_EQ(n, 9);
    EXPECT_EQ(g.schalter(), 1);
    EXPECT_EQ(g.abrisskosten(3, 4), -1);
    // Every remaining query of the base must answer 0 for the arguments given; collecting the
    // results in one list checks them all in one loop.
    for (int v : {g.bedarf_berechnen(), g.ware_abgeben(5, 3, 1, 0), g.ware_annehmen(5, 3, 1), g.nimmt_an(5), g.ist_belegt(3, 4),
                  g.anzahl(), g.verkauft(5), g.gewinn(5), g.gewinn_gesamt(), g.monatsgewinn(), g.geliefert_verlauf(0, 5),
                  g.gewinn_verlauf(0, 5), g.foerdermenge(0), g.preis(5), g.werbung(), g.bedarf_verlauf(0, 5), g.geliefert(1, 5)})
        EXPECT_EQ(v, 0);
}

TEST_F(GebaudeBasis, AmenitiesAddTheirValueToTheRingRoundTheirFootprint) {
    struct Fall {
        int code;
        // Number of influence cells that change; a full ring round an a by b footprint has 2a+2b+4
        // fields, so 8 fits a single field.
        int ringfelder;
        int wert;
        // Index into the city's einrichtungen counters that the amenity must raise to 1.
        int zaehler;
    };
    for (const Fall& f : {Fall{27, 8, 1, 0}, Fall{28, 12, 1, 1}, Fall{29, 12, 1, 2}, Fall{30, 14, 2, 3}, Fall{31, 16, 2, 4},
                          Fall{42, 16, 2, 5}, Fall{43, 24, 2, 6}}) {
        SCOPED_TRACE(f.code);
        // The city list is emptied so each case starts with one fresh city 4 and no influence left
        // from the case before.
        welt().staedte().staedte = {};
        Stadt& s = stadt(4, 100, 100);
        stadtfelder(s, 5);
        const auto vorher = s.einfluss;
        // Placed at the centre so the ring lies wholly inside the area.
        const int n = bauen(f.code, 112, 112, 5);
        ASSERT_GE(n, 1);
        int geaendert = 0;
        for (size_t i = 0; i < s.einfluss.size(); ++i) {
            if (s.einfluss[i] == vorher[i]) continue;
            ++geaendert;
            EXPECT_EQ(s.einfluss[i], vorher[i] + f.wert);
        }
        EXPECT_EQ(geaendert, f.ringfelder);
        EXPECT_EQ(s.einrichtungen[static_cast<size_t>(f.zaehler)], 1);
        // The footprint itself is untouched: the ring touches it from outside.
        EXPECT_EQ(s.einfluss_bei(12, 12), vorher[12 * Stadt::seite + 12]);
        // alle_abreissen also removes amenities, which a single abreissen keeps, so the next case
        // finds 112,112 bare.
        liste().alle_abreissen();
    }
}

TEST_F(GebaudeBasis, CultureHouseAtTheAreasCornerAddsInsideOnlyAndAnotherCityIsNotTold) {
    Stadt& s = stadt(0, 50, 50);
    stadtfelder(s, 1);
    const auto vorher = s.einfluss;
    ASSERT_GE(bauen(27, 50, 50, 1), 1);
    int geaendert = 0;
    for (size_t i = 0; i < s.einfluss.size(); ++i) geaendert += s.einfluss[i] != vorher[i];
    EXPECT_EQ(geaendert, 3);  // of the eight ring fields three lie in the area
    // Local cell 1,1 is the ring field diagonally inside the corner; in the flat array it sits at
    // seite plus 1.
    EXPECT_EQ(s.einfluss_bei(1, 1), vorher[Stadt::seite + 1] + 1);
    EXPECT_EQ(s.einrichtungen[0], 1);

    // Registered with a city whose number its origin field does not carry: nothing.
    Stadt& andere = stadt(1, 40, 40);
    const auto andere_vorher = andere.einfluss;
    // Building 1 is announced to the city made by stadt(1, ...), whose area was never marked; its
    // origin field at 50,50 carries 1, the number written over the first city's area.
    liste().bei(1)->stadt_anmelden(1, +1);
    EXPECT_EQ(andere.einfluss, andere_vorher);
    EXPECT_EQ(andere.einrichtungen[0], 0);
}

TEST_F(GebaudeBasis, InfluenceStartsAtTheRingLevelsAndKeepsItsFloorOfMinusOne) {
    Stadt& s = stadt(0, 20, 30);
    struct Zelle {
        int dx, dy, stufe;
    };
    // Start levels rise from 0 at the edge cells to 5 around cell 13,13; cell 2,24 begins at 1,
    // which the floor checks below rely on.
    for (const Zelle& z : {Zelle{13, 13, 5}, Zelle{10, 16, 5}, Zelle{9, 13, 4}, Zelle{8, 18, 4}, Zelle{6, 20, 3},
                           Zelle{20, 7, 3}, Zelle{4, 22, 2}, Zelle{2, 24, 1}, Zelle{1, 13, 0}, Zelle{26, 26, 0}})
        EXPECT_EQ(s.einfluss_bei(z.dx, z.dy), z.stufe) << z.dx << " " << z.dy;
    // A cell at 1 receiving -3 stores -1; the same +3 gives 2, not 1.
    s.einfluss_addieren(22, 54, -3);
    EXPECT_EQ(s.einfluss_bei(2, 24), -1);
    s.einfluss_addieren(22, 54, +3);
    EXPECT_EQ(s.einfluss_bei(2, 24), 2);
    const auto vorher = s.einfluss;
    // Each point lies one field outside the area that starts at 20,30, so adding 9 there must
    // leave every cell as it was.
    for (auto [x, y] : {std::pair{19, 30}, std::pair{47, 30}, std::pair{20, 29}, std::pair{20, 57}}) s.einfluss_addieren(x, y, 9);
    EXPECT_EQ(s.einfluss, vorher);
}

}  // namespace

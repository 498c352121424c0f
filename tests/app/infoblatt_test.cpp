// The info area's layouts: what each kind shows where, from test buildings, vehicles, cities and map
// fields; the guards; and the two drawing modes.
#include "app/infoblatt.h"

#include <cstdio>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/datum_geld_anzeige.h"
#include "app/panelflaechen.h"
#include "buildings/gebaeude_umgebung.h"
#include "cities/stadt_liste.h"

namespace {

// A shop with fixed profits and this month's demand and deliveries per product.
class Testladen : public Testgebaeude {
public:
    using Testgebaeude::Testgebaeude;
    // Each override returns a plain field the test sets, so every profit, customer count and
    // product name on a page is known in advance.
    int gewinn_gesamt() override { return gesamt; }
    int monatsgewinn() override { return monat; }
    int bedarf_berechnen() override { return kunden; }
    // Only month 11 gives the map's value, and any other month gives -7, so a layout reading the
    // wrong month shows -7. A product with no entry reads 0.
    int bedarf_verlauf(int m, int p) override { return m == 11 ? bedarf[p] : -7; }
    int geliefert_verlauf(int m, int p) override { return m == 11 ? geliefert[p] : -7; }
    int produkt() override { return erzeugnis; }
    const char* name() const override { return stationsname; }
    // The output for product slot i is 100 + i, so the stock rows below end in /100, /101 and
    // /102.
    int foerdermenge(int index) override { return 100 + index; }
    // With the default erzeugnis of -1, the factory page shows the text "Nichts", as the foreign
    // factory case expects.
    int gesamt = 0, monat = 0, kunden = 0, erzeugnis = -1;
    const char* stationsname = nullptr;
    std::map<int, int> bedarf, geliefert;
};

// The fixture runs on the building test base and adds helpers that place shops and cities on the
// map and fetch a kind's layout.
class Infoseiten : public MitGebaeuden {
protected:
    void SetUp() override {
        MitGebaeuden::SetUp();
        // Owners 0 and 2 get names, so the owner rows can be checked against "Spieler" and
        // "Rivale".
        spiel().spielername_setzen(0, "Spieler");
        spiel().spielername_setzen(2, "Rivale");
    }
    // Puts a Testladen into list slot nummer, replacing any earlier one. It marks the field as
    // holding a building and stores code * 1024 + nummer in the field's word. For example, code 43
    // in slot 5 gives 44037.
    Testladen& gebaeude(int nummer, int code, int x, int y, uint8_t besitzer = besitzer_spieler) {
        auto g = std::make_unique<Testladen>(x, y);
        g->typ = code;
        g->besitzer = besitzer;
        // The reference is taken before ownership moves into the list; it stays valid until that
        // slot is overwritten.
        Testladen& t = *g;
        liste().gebaeude[static_cast<size_t>(nummer)] = std::move(g);
        feld(x, y).gebaude_setzen(1);
        feld(x, y).wort8_setzen(code * 1024 + nummer);
        return t;
    }
    Stadt& stadt(int nummer, int einwohner) {
        // City slots count from zero, so city number n lives at index n - 1.
        auto& s = welt().staedte().staedte[static_cast<size_t>(nummer - 1)];
        s = std::make_unique<Stadt>();
        s->nummer = nummer;
        s->stadt_einw = einwohner;
        // 1234 is a marker value: the city field test checks that the page recomputes it.
        s->attraktivitaet = 1234;
        // The ambient effect of a city field takes its x from this origin, which is why the
        // expected x is 40.
        s->ursprung_x = 40;
        s->ursprung_y = 41;
        return *s;
    }
    // A kind that yields nothing fails the test with the kind in the message. A default Infoblatt
    // is returned so that later checks run against empty lists instead of throwing.
    Infoblatt blatt(int art, Gebaude_basis* g = nullptr, int x = 0, int y = 0) {
        const std::optional<Infoblatt> b = infoblatt({art, g, nullptr, x, y});
        EXPECT_TRUE(b.has_value()) << art;
        return b.value_or(Infoblatt{});
    }
};

// The texts of a list by position, for comparing a whole layout at once.
std::map<std::pair<int, int>, std::string> texte(const std::vector<Infotext>& liste) {
    // Two texts at the same position collapse into one entry, and the later one wins.
    std::map<std::pair<int, int>, std::string> m;
    for (const Infotext& t : liste) m[{t.x, t.y}] = t.text;
    return m;
}

TEST_F(Infoseiten, KindsWithoutALayoutOrWithoutTheirSelectionShowNothing) {
    // The list mixes kinds with no layout and kinds that need a building or vehicle, which is null
    // here, so each must come back empty.
    for (int art : {0, 13, 14, 35, 99, 1, 4, 6, 7, 16, 20, 24, 30, 33})
        EXPECT_FALSE(infoblatt({art, nullptr, nullptr, 10, 10}).has_value()) << art;
}

TEST_F(Infoseiten, RoadOrTrackShowsKindOwnerAndPriceOrRefusal) {
    struct Fall {
        int art, besitzer;
        const char *titel, *firma, *abriss;
    };
    const Fall faelle[] = {
        {2, 0, "Bundesstrasse", "", "440,-"},     {3, 0, "Asphaltstrasse", "Spieler", "220,-"},
        {4, 2, "Schiene", "Rivale", "Nicht m\x1eglich"}, {5, 0, "Monorail", "Spieler", "360,-"},
        {6, 2, "Supraleiter", "Rivale", "Nicht m\x1eglich"}, {6, 0, "Supraleiter", "Spieler", "420,-"},
    };
    for (const Fall& f : faelle) {
        // One field is reused for every case, so each case sets both the way type and the owner.
        feld(50, 50).wegart_setzen(f.art);
        feld(50, 50).spieler_setzen(f.besitzer);
        const Infoblatt b = blatt(23, nullptr, 50, 50);
        // The labels are the same for every kind and owner. Only the values differ: owner 0 gets
        // the price, and owner 2 gets the refusal.
        EXPECT_EQ(texte(b.beschriftungen), (std::map<std::pair<int, int>, std::string>{{{8, 163}, "Besitzer:"}, {{8, 200}, "Abriss:"}}));
        EXPECT_EQ(texte(b.werte), (std::map<std::pair<int, int>, std::string>{{{8, 143}, f.titel}, {{8, 180}, f.firma}, {{60, 200}, f.abriss}}))
            << f.art;
        // A value of -1 means the page has no rename row.
        EXPECT_EQ(b.umbenennen, -1);
    }
}

TEST_F(Infoseiten, CityFieldsByKindWithTheCityAndItsRenameRow) {
    Stadt& s = stadt(3, 2000);
    // snprintf truncates to the fixed name array and always terminates it.
    std::snprintf(s.name.data(), s.name.size(), "Anselfels");
    struct Fall {
        int art, haus;
        const char *titel, *bewohner, *abriss;
    };
    // A city-owned building of type 43 is placed; the kind 15 check after the loop reads it.
    gebaeude(5, 43, 70, 70, besitzer_stadt);
    feld(70, 70).stadtnum_setzen(3);
    const Fall faelle[] = {
        {21, 5, "Wohnhaus", "9", "9.000,-"},        {21, 45, "Stadtfl\x1d" "che", "0", "20.000,-"},
        {21, 50, "Baustelle", "0", "80.000,-"},     {21, 60, "Baustelle", "0", "0,-"},
        {22, 0, "Stadtstrasse", "0", "440,-"},
    };
    for (const Fall& f : faelle) {
        feld(60, 60).stadtnum_setzen(3);
        feld(60, 60).stadtb_setzen(f.haus);
        const Infoblatt b = blatt(f.art, nullptr, 60, 60);
        const auto w = texte(b.werte);
        EXPECT_EQ(w.at({8, 183}), f.titel) << f.haus;
        EXPECT_EQ(w.at({80, 203}), f.bewohner) << f.haus;
        EXPECT_EQ(w.at({60, 220}), f.abriss) << f.haus;
        // The page recounts the city first: its one house is the field's.
        EXPECT_EQ(w.at({84, 274}), zahl_text(s.stadt_einw));
        // The page recounts the population from the city's fields first. Only the house value 5
        // under kind 21 contributes, giving 9. Every other case leaves 0, so the shown count
        // equals the stored one after the recount.
        EXPECT_EQ(s.stadt_einw, f.art == 21 && f.haus == 5 ? 9 : 0) << f.haus;
        EXPECT_EQ(w.at({96, 291}), zahl_text(s.attraktivitaet));
        EXPECT_NE(s.attraktivitaet, 1234);
        EXPECT_EQ(w.at({8, 257}), "Anselfels");
        EXPECT_EQ(b.umbenennen, 0);
        // City pages carry five labels, whatever the field holds.
        EXPECT_EQ(b.beschriftungen.size(), 5u);
    }
    // Shortening the type 43 name to "P" shows that kind 15 takes its title from the building
    // type. That city-owned building refuses demolition.
    spiel().gebaeudetypen[43].name[0] = 'P';
    spiel().gebaeudetypen[43].name[1] = 0;
    const auto w = texte(blatt(15, nullptr, 70, 70).werte);
    EXPECT_EQ(w.at({8, 183}), "P");
    EXPECT_EQ(w.at({60, 220}), "Nicht m\x1eglich");
    // An empty city slot shows none of the city's values.
    feld(60, 60).stadtnum_setzen(9);
    const auto leer = texte(blatt(21, nullptr, 60, 60).werte);
    EXPECT_EQ(leer.at({84, 274}), "");
    EXPECT_EQ(leer.at({8, 257}), "");
}

TEST_F(Infoseiten, CityFieldAmbientEffectBySizeAndAmenity) {
    // The page recounts the city: its one house makes it a town of 2,000.
    stadt(3, 0);
    // Every population class is set to 2000, so the single recounted house decides which size
    // effect applies.
    spiel().einwohner_je_klasse.fill(2000);
    feld(60, 60).stadtnum_setzen(3);
    feld(60, 60).stadtb_setzen(5);
    const Infoblatt haus = blatt(21, nullptr, 60, 60);
    ASSERT_TRUE(haus.ton);
    // The effect number comes from the city's size, and its x from the city origin x of 40.
    EXPECT_EQ(haus.ton->effekt, 18);
    EXPECT_EQ(haus.ton->x, 40);
    // Building types 28 to 31 and 43 each map to their own effect, while 27 and 42 give none. For
    // a building, the effect's x is the field's x of 71.
    for (auto [typ, effekt] : {std::pair{28, 27}, {29, 26}, {30, 28}, {31, 29}, {43, 25}, {27, -1}, {42, -1}}) {
        gebaeude(5, typ, 71, 70, besitzer_stadt);
        const Infoblatt b = blatt(15, nullptr, 71, 70);
        EXPECT_EQ(b.ton ? b.ton->effekt : -1, effekt) << typ;
        if (b.ton) EXPECT_EQ(b.ton->x, 71);
    }
    // Turning the ambient option off removes the effect even for the house that produced 18.
    spiel().opt_umgebung = 0;
    EXPECT_FALSE(blatt(21, nullptr, 60, 60).ton);
}

TEST_F(Infoseiten, FactoryAndStationShowOwnerAndATenthOfThePriceForThePlayerOnly) {
    // Only the player's own buildings show a tenth of the price. For example, 250,000 becomes
    // 25.000,- and 12,340 becomes 1.234,-.
    spiel().gebaeudetypen[14].preis = 250'000;
    spiel().gebaeudetypen[0].preis = 12'340;
    Testladen& eigene = gebaeude(1, 14, 10, 10);
    Testladen& fremde = gebaeude(2, 14, 12, 10, 2);
    // Owner 7 has no name set, so its owner row is empty.
    Testladen& ohne = gebaeude(3, 14, 14, 10, 7);
    eigene.erzeugnis = 0;
    const auto w = texte(blatt(7, &eigene).werte);
    EXPECT_EQ(w.at({8, 180}), spiel().produkte[0].name);
    EXPECT_EQ(w.at({8, 217}), "Spieler");
    EXPECT_EQ(w.at({8, 237}), "Abriss: 25.000,-");
    EXPECT_EQ(texte(blatt(7, &fremde).werte).at({8, 237}), "Abriss: Nicht m\x1eglich");
    EXPECT_EQ(texte(blatt(7, &fremde).werte).at({8, 180}), "Nichts");
    EXPECT_EQ(texte(blatt(30, &ohne).werte).at({8, 217}), "");

    Testladen& station = gebaeude(4, 0, 20, 20);
    station.stationsname = "Hafenstadt Nord";
    const Infoblatt s = blatt(16, &station);
    EXPECT_EQ(texte(s.werte).at({8, 203}), "Hafenstadt Nord");
    EXPECT_EQ(texte(s.werte).at({8, 240}), "Spieler");
    EXPECT_EQ(texte(s.werte).at({8, 260}), "Abriss: 1.234,-");
    // A station page offers rename row 1 and shows its catchment area.
    EXPECT_EQ(s.umbenennen, 1);
    EXPECT_TRUE(s.einzugsbereich);
}

TEST_F(Infoseiten, RawProducersShowStockOverOutputPerProduct) {
    Testladen& stahl = gebaeude(1, 13, 10, 10);
    // The expected stocks 3, 0 and 12 stand over the outputs 100 to 102, and the rows alternate
    // between x 84 and x 60.
    stahl.lagern(2, 7, 2);
    stahl.lagern(4, 12, 1);
    const Infoblatt b = blatt(5, &stahl);
    EXPECT_EQ(texte(b.werte), (std::map<std::pair<int, int>, std::string>{
                                  {{84, 180}, "3/100"}, {{60, 197}, "0/101"}, {{84, 214}, "12/102"}}));
    EXPECT_EQ(texte(b.beschriftungen).at({8, 234}), "Abriss: Nicht m\x1eglich");

    Testladen& saege = gebaeude(2, 11, 12, 10);
    // The total profit is printed without grouping, as "4321". Demolition is refused even for the
    // player's own producer.
    saege.gesamt = 4321;
    saege.lagern(0, 5, 1);
    const auto w = texte(blatt(6, &saege).werte);
    EXPECT_EQ(w.at({44, 180}), "5/100");
    EXPECT_EQ(w.at({8, 217}), "4321");
    EXPECT_EQ(texte(blatt(6, &saege).beschriftungen).at({8, 237}), "Abriss: Nicht m\x1eglich");
}

TEST_F(Infoseiten, ShopShowsProfitsCustomersAndItsAvailableProductsInAGrid) {
    // Two products of the shop type: one from the start, one appearing this year in March.
    for (Produkt& p : spiel().produkte) p.laden_typ = 0;
    spiel().produkte[8].laden_typ = 21;
    spiel().produkte[8].jahr = 1959;
    spiel().produkte[9].laden_typ = 21;
    spiel().produkte[9].jahr = 1960;
    spiel().jahr = 1960;
    // Month 1 comes before product 9's March appearance, so only one icon shows at first.
    spiel().monat = 1;
    Testladen& laden = gebaeude(1, 21, 10, 10);
    // Negative totals keep their sign and grouping, giving -1.234,-. The month profit left at 0
    // shows as 0,-.
    laden.gesamt = -1234;
    laden.kunden = 12345;
    laden.bedarf[8] = 10;
    laden.geliefert[8] = 11;
    Infoblatt b = blatt(24, &laden);
    EXPECT_EQ(texte(b.werte).at({64, 158}), "-1.234,-");
    EXPECT_EQ(texte(b.werte).at({64, 175}), "0,-");
    EXPECT_EQ(texte(b.werte).at({104, 192}), "12.345");
    ASSERT_EQ(b.bloecke.size(), 1u);
    ASSERT_EQ(b.bloecke[0].symbole.size(), 1u);
    // The single icon's source x is expected at 32 * 9, which is 288.
    EXPECT_EQ(b.bloecke[0].symbole[0].quelle_x, 32 * 9);
    ASSERT_EQ(b.bloecke[0].texte.size(), 2u);
    // With 11 delivered against a demand of 10, the text colour is 28.
    EXPECT_EQ(b.bloecke[0].texte[1].farbe, 28);
    // In March the second appears; deliveries equal to demand are drawn in 195.
    spiel().monat = 2;
    laden.geliefert[8] = 10;
    b = blatt(24, &laden);
    ASSERT_EQ(b.bloecke[0].symbole.size(), 2u);
    // The second icon sits at x 48 in the grid.
    EXPECT_EQ(b.bloecke[0].symbole[1].x, 48);
    EXPECT_EQ(b.bloecke[0].texte[1].farbe, 195);
    EXPECT_TRUE(b.einzugsbereich);
}

TEST_F(Infoseiten, VehicleCargoPlacesByKindAndDestination) {
    // Building type 0 is placed at the vehicle's first stop; its number must be positive to be
    // looked up later.
    const int terminal = bauen(0, 30, 30);
    ASSERT_GT(terminal, 0);
    Fahrzeug& v = fahrzeug({{30, 30}, {90, 90}}, 0);
    v.modell = 3;
    struct Fall {
        int art, modell, wagen;
        size_t symbole, kaesten;
    };
    // Truck: one empty place; train with four wagons: the wagons show their product, the two places
    // without wagon the empty icon, six boxes; ships by model; aircraft six.
    const Fall faelle[] = {{1, 3, 0, 1, 1}, {2, 10, 4, 6, 6}, {5, 21, 0, 2, 2}, {5, 19, 0, 4, 4}, {5, 20, 0, 6, 6}, {6, 22, 0, 6, 6}};
    for (const Fall& f : faelle) {
        v.art = f.art;
        v.modell = f.modell;
        // All six wagon slots are cleared before each case so that wagons from the previous case
        // do not count.
        for (int k = 0; k < 6; ++k) v.waggons[static_cast<size_t>(k)].reset();
        for (int k = 0; k < f.wagen; ++k) v.waggons[static_cast<size_t>(k)] = std::make_unique<Waggon>();
        const std::optional<Infoblatt> b = infoblatt({20, nullptr, &v, 0, 0});
        ASSERT_TRUE(b);
        ASSERT_EQ(b->bloecke.size(), 1u);
        EXPECT_EQ(b->bloecke[0].symbole.size(), f.symbole) << f.art << "/" << f.modell;
        // Every cargo box contributes four fill rectangles.
        EXPECT_EQ(b->bloecke[0].fuellungen.size(), 4 * f.kaesten) << f.art << "/" << f.modell;
    }
    // A terminal without a name is expected to show as an empty destination.
    const char* name = liste().bei(terminal)->name();
    EXPECT_EQ(texte(infoblatt({20, nullptr, &v, 0, 0})->werte).at({8, 231}), name != nullptr ? name : "");
    // An empty stop and a stop index outside the timetable show no destination.
    v.aktueller_halt = 1;
    EXPECT_EQ(texte(infoblatt({20, nullptr, &v, 0, 0})->werte).at({8, 231}), "");
    v.aktueller_halt = 12;
    EXPECT_EQ(texte(infoblatt({20, nullptr, &v, 0, 0})->werte).at({8, 231}), "");
}

TEST_F(Infoseiten, RebuildDrawsTheWholeAreaRefreshOnlyTheValues) {
    feld(50, 50).wegart_setzen(4);
    const Infoblatt b = blatt(23, nullptr, 50, 50);
    // The panel is 480 rows tall, so the info area copies down to row 480.
    Panelflaechen p(480);
    Flaeche symbole;
    std::vector<platform::Rect> kopiert;
    // The copy callback records each rectangle passed to it so the test can compare the whole
    // list.
    const Info_ziel z{p.flaechen(), symbole, [&](platform::Rect r) { kopiert.push_back(r); }};
    info_neu_zeichnen(z, b, info_oben);
    // A rebuild copies the single area rectangle from row 136 down to 480 and across 160 columns.
    EXPECT_EQ(kopiert, (std::vector<platform::Rect>{{0, 136, 160, 480}}));
    EXPECT_EQ(p.at(8, 166), zeilen_farbe);  // "Besitzer:"
    // Row 135, just above the area, keeps its value of 99 because the rebuild does not touch it.
    EXPECT_EQ(p.at(0, 135), 99);
    // A refresh leaves the labels alone and copies the three value rectangles.
    p.puffer.fuellen(0, 136, 160, 344, 77);
    kopiert.clear();
    info_werte_zeichnen(z, b);
    // Each value rectangle runs from the text's position to x 160 and is 16 rows tall. For
    // example, {8, 143} gives {8, 143, 160, 159}.
    EXPECT_EQ(kopiert, (std::vector<platform::Rect>{{8, 143, 160, 159}, {8, 180, 160, 196}, {60, 200, 160, 216}}));
    EXPECT_EQ(p.at(8, 166), 77);
    EXPECT_EQ(p.at(8, 146), zeilen_farbe);
    // Inside a value rectangle, pixels without text are reset to the row's background colour.
    EXPECT_EQ(p.at(100, 150), Panelflaechen::hintergrundfarbe(150));
}

}  // namespace

namespace {

TEST_F(Infoseiten, TheGeneralPreviewShowsPriceDemolitionAndTheTurnHintForTerminals) {
    struct Fall {
        int typ, drehung, preis;
        const char* preistext;
        size_t zeilen;
    };
    // A truck terminal (hint lines), a factory, a type past the catalogue by its rotation.
    const Fall faelle[] = {{0, 2, 12'340, "Preis: 12.340,-", 7}, {14, 0, 1'250'000, "Preis: 1.250.000,-", 4},
                           {43, 3, 999, "Preis: 999,-", 4}};
    // An asphalt road under the site gives the same 220,- demolition cost in every case.
    feld(60, 60).wegart_setzen(Wegart::asphalt);
    for (const Fall& f : faelle) {
        spiel().bau_typ = f.typ;
        spiel().bau_drehung = f.drehung;
        spiel().gebaeudetypen[static_cast<size_t>(f.typ)].preis = f.preis;
        const Infoblatt b = gebaeude_vorschau(60, 60);
        // Only the truck terminal adds the turn hint lines, giving seven values instead of four.
        ASSERT_EQ(b.werte.size(), f.zeilen) << f.typ;
        EXPECT_EQ(b.werte[0].y, 164);
        EXPECT_EQ(b.werte[1].text, f.preistext);
        EXPECT_EQ(b.werte[2].text, "N\x1etige Abrisskosten:");
        EXPECT_EQ(b.werte[3].text, "220,-") << f.typ;
    }
}

TEST_F(Infoseiten, TheShopPreviewWithoutACityShowsNoCustomersAndNoDemandAndSumsItsFootprint) {
    spiel().bau_typ = 40;
    // A value of -1 means no city at the building site, which leaves the customer stock at 0 and
    // produces no demand blocks.
    spiel().stadt_am_bauplatz = -1;
    spiel().gebaeudetypen[40].preis = 1'234'567;
    feld(62, 62).wegart_setzen(Wegart::schiene);  // inside the DIY store's 3 x 3 only
    Infoblatt b = laden_vorschau(60, 60);
    const auto w = texte(b.werte);
    EXPECT_EQ(w.at({8, 181}), "Preis: 1234.567,-");
    EXPECT_EQ(w.at({8, 198}), "Kundenstock: 0");
    EXPECT_EQ(w.at({8, 417}), "290,-");
    EXPECT_TRUE(b.bloecke.empty());
    spiel().bau_typ = 21;
    // Type 21's footprint does not reach the track at 62, 62, so nothing needs demolishing.
    EXPECT_EQ(texte(laden_vorschau(60, 60).werte).at({8, 417}), "0,-");
}

}  // namespace

// What sets the four station classes apart: occupation, geometry, tracks and the demolition preview;
// and the names they share.
#include <string>

#include "buildings/flughafen.h"
#include "buildings/hafen.h"
#include "buildings/lkw_terminal.h"
#include "buildings/terminal.h"
#include "gebaeude_umgebung.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "sites/bauregeln.h"

namespace {

class Stationen : public MitGebaeuden {
protected:
    // Counts fields with a nonzero laenge, the mark abrisskosten leaves on the fields it has
    // charged.
    int markierte_felder() {
        int n = 0;
        for (const Feld& f : spiel().felder) n += f.laenge() != 0;
        return n;
    }
    // Clears both the field marks and each building's demolition state so that previews run one
    // after another start alike; empty slots are skipped.
    void marken_loeschen() {
        for (Feld& f : spiel().felder) f.laenge_setzen(0);
        for (auto& g : liste().gebaeude)
            if (g) g->abriss_zuruecksetzen();
    }
    // The bulldozer's preview over a rectangle, field by field as the control panel walks it.
    int vorschau(int x1, int y1, int x2, int y2) {
        marken_loeschen();
        int summe = 0;
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y) {
                // Fields already marked by an earlier abrisskosten are skipped, which is how a
                // multi-field building is charged once; gebaude() 0 means there is no building.
                if (feld(x, y).laenge() != 0 || feld(x, y).gebaude() == 0) continue;
                const int k = liste().bei(feld(x, y).geb_num())->abrisskosten(x, y);
                // One refusal refuses the whole rectangle.
                if (k < 0) return -1;
                summe += k;
            }
        return summe;
    }
};

TEST_F(Stationen, TruckTerminalMarksItsFieldByItsOrientationAndRefusesDemolitionWhileTaken) {
    // Codes 0 to 3 build truck terminals; codes 0 and 3 mark the field with belegt 2, and codes 1
    // and 2 mark it with 1. x steps by 3 to keep the terminals apart.
    for (auto [code, wert] : {std::pair{0, 2}, std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 2}}) {
        const int x = 20 + 3 * code;
        Lkw_terminal& t = gebaeude<Lkw_terminal>(bauen(code, x, 20));
        t.belegen(x, 20);
        EXPECT_EQ(feld(x, 20).belegt(), wert) << code;
        EXPECT_EQ(t.ist_belegt(x, 20), 1);
        // While taken, demolition is refused and leaves no mark; after release it costs 400 and
        // marks the field.
        EXPECT_EQ(t.abrisskosten(x, 20), -1);
        EXPECT_EQ(feld(x, 20).laenge(), 0);
        t.freigeben(x, 20);
        EXPECT_EQ(t.ist_belegt(x, 20), 0);
        EXPECT_EQ(t.anzahl(), 1);
        EXPECT_EQ(t.abrisskosten(x, 20), 400);
        EXPECT_EQ(feld(x, 20).laenge(), 1);
    }
}

TEST_F(Stationen, StationNamesHoldAtMost34Characters) {
    Lkw_terminal& t = gebaeude<Lkw_terminal>(bauen(0, 20, 20));
    // A new terminal has an empty name; longer names are cut to 34 characters, and shorter ones
    // come back unchanged.
    EXPECT_STREQ(t.name(), "") << "no city names it yet";
    const std::string lang(50, 'x');
    t.name_setzen(lang.c_str());
    EXPECT_EQ(std::string(t.name()), std::string(34, 'x'));
    t.name_setzen("Hafenbahnhof");
    EXPECT_STREQ(t.name(), "Hafenbahnhof");
}

TEST_F(Stationen, RailTerminalGrowsItsTracksAndItsCatchmentWindow) {
    const int64_t start = geld();
    const int n = bauen(6, 10, 20);
    Terminal& t = gebaeude<Terminal>(n);
    EXPECT_EQ(t.x, 10);
    // Building at (10, 20) puts the terminal's origin on the station row at y 21, while its first
    // track starts at (10, 20).
    EXPECT_EQ(t.y, 21);
    EXPECT_EQ(bauregeln->feld_gebaude_typ(10, 21), 6);
    EXPECT_EQ(bauregeln->feld_gebaude_typ(13, 20), 5);
    EXPECT_EQ(t.spur_x(0), 10);
    EXPECT_EQ(t.spur_y(0), 20);
    for (int i = 0; i < 3; ++i) t.verlaengern();
    // 4000 for the building plus 2000 for each of three lengthenings, which leaves four tracks;
    // the company value rises by the same 10000.
    EXPECT_EQ(start - geld(), 4000 + 3 * 2000);
    EXPECT_EQ(t.anzahl(), 4);
    EXPECT_EQ(firmenwert(), 10000);

    // The window is x 5..18, y 12..26.
    int nummer = 2;
    for (auto [x, y, drin] : {std::tuple{5, 12, true}, std::tuple{18, 26, true}, std::tuple{4, 20, false},
                              std::tuple{19, 20, false}, std::tuple{10, 11, false}, std::tuple{10, 27, false}}) {
        // Each probe puts a one-field test building on a corner of the window or just outside an
        // edge; nummer gives each probe a fresh slot, and the slot and field are cleared
        // afterwards.
        test(nummer, 12, x, y, 1, 1, besitzer_niemand);
        t.einzugsgebiet_aufbauen();
        // Only the front entry is checked because the probe is the only building in reach.
        const bool gefunden = !t.anschluesse.empty() && t.anschluesse.front().nummer == nummer;
        EXPECT_EQ(gefunden, drin) << x << " " << y;
        liste().gebaeude[static_cast<size_t>(nummer)].reset();
        feld(x, y) = Feld{};
        ++nummer;
    }
}

TEST_F(Stationen, RailTerminalWhoseOriginReportsNoTerminalHasNoCatchment) {
    Terminal& t = gebaeude<Terminal>(bauen(8, 30, 30));
    test(5, 12, 31, 33, 1, 1, besitzer_niemand);
    t.einzugsgebiet_aufbauen();
    EXPECT_EQ(t.anschluesse.size(), 1u);
    // Clearing the building number on the origin field (30, 30) empties the catchment, even though
    // (31, 33) is still there.
    feld(30, 30).gebaude_setzen(0);
    t.einzugsgebiet_aufbauen();
    EXPECT_TRUE(t.anschluesse.empty());
}

TEST_F(Stationen, RailTerminalReservesItsTrackAndTheTwoEdgesOntoIt) {
    const int n = bauen(6, 10, 20);
    Terminal& t = gebaeude<Terminal>(n);
    Wegenetz& netz = *wegenetz;
    // Junctions sit at both ends of the track and 5 fields beyond each end, joined west, j1, j2,
    // east.
    const int j1 = netz.knoten_anlegen(10, 20), j2 = netz.knoten_anlegen(13, 20);
    const int west = netz.knoten_anlegen(5, 20), ost = netz.knoten_anlegen(18, 20);
    netz.knoten_verbinden(j1, slot_von(OSTEN), j2, slot_von(WESTEN), 3, 0);
    netz.knoten_verbinden(west, slot_von(OSTEN), j1, slot_von(WESTEN), 5, 0);
    netz.knoten_verbinden(j2, slot_von(OSTEN), ost, slot_von(WESTEN), 5, 0);
    EXPECT_EQ(t.ist_belegt(10, 20), 0);

    t.belegen(12, 20);  // any field of the track's row names the track
    // One reservation marks four slots: both ends of the track edge and the far ends of the two
    // approach edges.
    EXPECT_EQ(netz.knoten_bei(j1)->belegt[1], 1);
    EXPECT_EQ(netz.knoten_bei(j2)->belegt[3], 1);
    EXPECT_EQ(netz.knoten_bei(west)->belegt[1], 1);
    EXPECT_EQ(netz.knoten_bei(ost)->belegt[3], 1);
    EXPECT_EQ(t.ist_belegt(10, 20), 1);
    EXPECT_EQ(t.ist_belegt(13, 20), 1);
    // An occupied track also refuses demolition asked from the station row.
    EXPECT_EQ(t.abrisskosten(10, 21), -1);

    // Releasing from any field of the track clears every slot of all four junctions.
    t.freigeben(10, 20);
    for (int k : {j1, j2, west, ost})
        for (uint8_t b : netz.knoten_bei(k)->belegt) EXPECT_EQ(b, 0);
    EXPECT_EQ(t.ist_belegt(11, 20), 0);

    // Reserved only on the approach from the east, read at its far end.
    netz.kante_belegen(ost, WESTEN);
    EXPECT_EQ(t.ist_belegt(10, 20), 1);
    netz.kante_freigeben(ost, WESTEN);
    // No junction on the first field: not occupied whatever the others say.
    netz.kante_belegen(j2, OSTEN);
    // While j1 still exists, an edge reserved at j2 alone already reads as occupied.
    EXPECT_EQ(t.ist_belegt(10, 20), 1);
    netz.knoten_loeschen(j1);
    feld(10, 20).knotennummer_setzen(0);
    // Only once j1 is deleted and the field's junction number cleared does the answer become 0.
    EXPECT_EQ(t.ist_belegt(10, 20), 0);
}

TEST_F(Stationen, RailTerminalPreviewCountsEachTrackOnceFromWhereverTheRectangleStarts) {
    const int n = bauen(6, 10, 20);
    // Rail on the four track fields makes the track chargeable alongside the station.
    for (int x = 10; x <= 13; ++x) feld(x, 20).wegart_setzen(Wegart::schiene);
    EXPECT_EQ(vorschau(10, 20, 13, 21), 200 * 2 + 4 * 290);
    EXPECT_EQ(markierte_felder(), 8);
    // Starting on the station row charges the station and its track together; starting on the
    // track charges only the track and marks its four fields.
    EXPECT_EQ(vorschau(10, 21, 13, 21), 1560) << "the station row alone";
    EXPECT_EQ(vorschau(12, 20, 12, 20), 4 * 290) << "the track alone";
    EXPECT_EQ(markierte_felder(), 4);

    // Two tracks, the second with monorail: both counted from the station row.
    ASSERT_TRUE(bahnsteig_anlegen(n));
    // Monorail on the second track is charged 360 per field against rail's 290.
    for (int x = 10; x <= 13; ++x) feld(x, 19).wegart_setzen(Wegart::monorail);
    EXPECT_EQ(vorschau(0, 0, 30, 30), 200 * 3 + 4 * 290 + 4 * 360);

    // A terminal owned by company 1 is refused.
    gebaeude<Terminal>(n).besitzer = 1;
    EXPECT_EQ(vorschau(10, 21, 10, 21), -1) << "not the player's";
}

TEST_F(Stationen, AirportPositionsAndRunway) {
    Flughafen& f = gebaeude<Flughafen>(bauen(32, 40, 40));
    EXPECT_EQ(f.besitzer, 0);
    // Positions combine as bits: 1 and 2 give belegung 3, and the preview is refused while any
    // position is taken.
    f.belegen(1, 0);
    f.belegen(2, 0);
    EXPECT_EQ(f.belegung, 3);
    EXPECT_EQ(f.ist_belegt(2, 0), 2);
    EXPECT_EQ(f.anzahl(), 3);
    EXPECT_EQ(vorschau(40, 40, 44, 44), -1);
    // freigeben(3) frees both positions at once.
    f.freigeben(3, 0);
    f.belegen(257, 0);
    EXPECT_EQ(f.belegung, 1) << "only the low byte counts";
    f.freigeben(1, 0);
    // With the prices set to (7, 9), the preview stays refused; after (0, 0) it is allowed.
    f.preis_setzen(7, 9);
    EXPECT_EQ(f.preis(3), 9);
    EXPECT_EQ(vorschau(40, 40, 44, 44), -1) << "the runway is taken";
    f.preis_setzen(0, 0);
    // A rectangle wider than the airport's 25 fields still charges 34000 once.
    EXPECT_EQ(vorschau(38, 38, 50, 50), 34000) << "counted once";
    EXPECT_EQ(markierte_felder(), 25);
}

TEST_F(Stationen, HarbourIsBusyOrFree) {
    Hafen& h = gebaeude<Hafen>(bauen(34, 60, 60));
    // A harbour starts with anzahl 0; while it is busy, the preview is refused, and once free it
    // costs 9500 over nine marked fields.
    EXPECT_EQ(h.anzahl(), 0);
    h.belegen(0, 0);
    EXPECT_EQ(h.ist_belegt(0, 0), 1);
    EXPECT_EQ(vorschau(60, 60, 62, 62), -1);
    h.freigeben(0, 0);
    EXPECT_EQ(vorschau(60, 60, 62, 62), 9500);
    EXPECT_EQ(markierte_felder(), 9);
}

}  // namespace

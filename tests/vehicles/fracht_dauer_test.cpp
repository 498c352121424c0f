// A long run of ships and aircraft, bought as their stations come free, with random timetables changed
// now and then: at every step each harbour's flag equals the ships lying at it, each airport's words
// equal what its aircraft hold by phase, and every hold table keeps its order. Once every vehicle is
// deleted no reservation is left.
#include <map>
#include <set>

#include "buildings/flughafen.h"
#include "buildings/hafen.h"
#include "platform/core/game_random.h"
#include "vehicles/fahrplan_setzen.h"
#include "vehicles/fahrzeug_kauf.h"
#include "vehicles/fahrzeug_umgebung.h"
#include "vehicles/schiff.h"

namespace {

class FrachtDauer : public MitFahrzeugen {
protected:
    std::vector<Hafen*> haefen;
    std::vector<Flughafen*> flughaefen;
    std::vector<std::pair<int, int>> hafenfelder, flugfelder;

    void SetUp() override {
        MitFahrzeugen::SetUp();
        spiel().geld[0] = 1'000'000'000;
        spiel().jahr = 2000;
        // Six harbours of every orientation round an island, six airports, two of them at the edges.
        for (int i = 0; i < 6; ++i) {
            const int x = 20 + 35 * i, y = i % 2 == 0 ? 30 : 120;
            haefen.push_back(&station<Hafen>(10 + i, 33 + i % 4, x, y));
            hafenfelder.emplace_back(x, y);
        }
        for (int x = 60; x < 90; ++x)
            for (int y = 60; y < 90; ++y) feld(x, y).teile_art_setzen(1);
        const std::pair<int, int> flug[] = {{30, 180}, {90, 180}, {150, 200}, {200, 10}, {251, 100}, {120, 251}};
        for (int i = 0; i < 6; ++i) {
            flughaefen.push_back(&station<Flughafen>(20 + i, 32, flug[i].first, flug[i].second));
            flugfelder.push_back(flug[i]);
        }
    }

    static int zufall(int n) { return static_cast<int>(platform::zufall() % static_cast<uint32_t>(n)); }

    // Two to four stops among the stations, each with random load orders, sometimes waiting.
    void fahrplan(Fahrzeug& f, const std::vector<std::pair<int, int>>& felder, std::pair<int, int> erster) {
        std::vector<Fahrplanhalt> halte{{erster.first, erster.second}};
        for (int n = 1 + zufall(3); n > 0; --n) {
            const auto [x, y] = felder[static_cast<size_t>(zufall(static_cast<int>(felder.size())))];
            halte.push_back({x, y});
        }
        for (Fahrplanhalt& h : halte) {
            for (int& p : h.produkte) p = zufall(3) == 0 ? zufall(4) : 255;
            h.warten = zufall(8) == 0;
        }
        fahrplan_setzen(f, halte);
    }

    void pruefen(int schritt) {
        std::map<const Gebaude_basis*, int> liegen;
        for (const auto& f : fahrzeug_liste.fahrzeuge) {
            ASSERT_TRUE(dynamic_cast<const Frachtfahrzeug&>(*f).faecher_stimmig()) << "step " << schritt;
            const auto* s = dynamic_cast<const Schiff*>(f.get());
            if (s != nullptr && (s->hafenzustand == 0 || s->hafenzustand == 4)) ++liegen[liste().bei(feld(s->feld_x, s->feld_y).geb_num())];
        }
        for (size_t i = 0; i < haefen.size(); ++i)
            ASSERT_EQ(haefen[i]->belegt, liegen[haefen[i]]) << "harbour " << i << ", step " << schritt;
        for (size_t i = 0; i < flughaefen.size(); ++i)
            ASSERT_EQ(std::pair(flughaefen[i]->belegung, flughaefen[i]->zustand), flughafen_worte(*flughaefen[i]))
                << "airport " << i << ", step " << schritt;
    }
};

TEST_F(FrachtDauer, StationWordsAndHoldsStayTrueForTwoHundredThousandSteps) {
    platform::zufall_start(35);
    int schiffe = 0, flugzeuge = 0;
    std::map<int, std::pair<int, int>> start;  // by number, where each was bought
    std::set<int> bewegt;
    constexpr int schritte = 200'000;
    for (int schritt = 0; schritt < schritte; ++schritt) {
        if (schritt % 100 == 0 && schiffe < 20) {
            const auto feld = hafenfelder[static_cast<size_t>(zufall(6))];
            if (schiff_kaufen(feld.first + 1, feld.second + 1, 19 + zufall(3)).empty()) {
                ++schiffe;
                fahrplan(*fahrzeug_liste.fahrzeuge.front(), hafenfelder, feld);
            }
        }
        if (schritt % 100 == 50 && flugzeuge < 30) {
            const auto feld = flugfelder[static_cast<size_t>(zufall(6))];
            if (flugzeug_kaufen(feld.first, feld.second, 22 + zufall(3)).empty()) {
                ++flugzeuge;
                fahrplan(*fahrzeug_liste.fahrzeuge.front(), flugfelder, feld);
            }
        }
        // Now and then a timetable changes under way.
        if (schritt % 997 == 0 && !fahrzeug_liste.leer()) {
            auto it = fahrzeug_liste.fahrzeuge.begin();
            std::advance(it, zufall(schiffe + flugzeuge));
            Fahrzeug& f = **it;
            // Not while landing: the run follows the airport of its current stop.
            const auto* a = dynamic_cast<const Flugzeug*>(&f);
            if (a == nullptr || a->flugphase != 2)
                fahrplan(f, a == nullptr ? hafenfelder : flugfelder, {f.halte[0].x[0], f.halte[0].y[0]});
        }
        fahrzeug_liste.alle_takten();
        for (const auto& f : fahrzeug_liste.fahrzeuge) {
            if (schritt % 100 != 0) break;
            const auto [it, neu] = start.try_emplace(f->nummer, f->feld_x, f->feld_y);
            if (!neu && it->second != std::pair<int, int>(f->feld_x, f->feld_y)) bewegt.insert(f->nummer);
        }
        pruefen(schritt);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(schiffe, 20);
    EXPECT_EQ(flugzeuge, 30);
    EXPECT_GE(bewegt.size(), 45u) << "most ships and aircraft got under way";
    fahrzeug_liste.alle_loeschen();
    for (const Hafen* h : haefen) EXPECT_EQ(h->belegt, 0);
    for (const Flughafen* h : flughaefen) EXPECT_EQ(std::pair(h->belegung, h->zustand), std::pair(0, 0));
}

}  // namespace

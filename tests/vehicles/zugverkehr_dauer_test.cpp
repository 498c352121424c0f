// A long run of rail traffic: corridors of single track with passing loops between terminals of one
// to four platforms, crossing a road at grade or on a bridge. At every step every locomotive and wagon
// stands on track; trains sharing single track all keep arriving; once every train is scrapped no
// junction slot is reserved and no field is marked.
#include <map>

#include "bahnkorridor.h"
#include "platform/core/game_random.h"
#include "vehicles/fahrplan_setzen.h"
#include "vehicles/lkw_kauf.h"
#include "vehicles/zug_umgebung.h"

namespace {

class Zugverkehr : public MitZuegen {
protected:
    // Terminals at x = 10 and 57, the loop at 30..40; odd corridors cross the road x = 48 on a bridge.
    Bahnkorridor korridor(int index, int y, int gleise) {
        const Bahnkorridor k = bahnkorridor_bauen(10, y, gleise, index % 2 == 1);
        EXPECT_GT(k.a, 0) << y;
        return k;
    }

    // Every locomotive and wagon on a field with track, a tunnel or a deck.
    void auf_gleis_pruefen(int schritt) {
        const auto gleis = [this](int x, int y) {
            const Feld& f = feld(x, y);
            return f.gleisr() != 0 || f.tunnel() != 0 || f.bridge() != 0;
        };
        for (const auto& f : fahrzeug_liste.fahrzeuge) {
            ASSERT_TRUE(gleis(f->feld_x, f->feld_y)) << "step " << schritt << " train " << f->nummer << " at " << int{f->feld_x} << " " << int{f->feld_y};
            for (int i = 0; i < f->waggon_anzahl; ++i) {
                const Waggon& w = *f->waggons[static_cast<size_t>(i)];
                ASSERT_TRUE(gleis(w.feld_x, w.feld_y)) << "step " << schritt << " wagon " << i << " of " << f->nummer << " at " << int{w.feld_x} << " " << int{w.feld_y};
            }
        }
    }

    void alles_frei_pruefen() {
        for (int x = 0; x < karten_groesse; ++x)
            for (int y = 0; y < karten_groesse; ++y) ASSERT_EQ(feld(x, y).belegt(), 0) << x << " " << y;
        EXPECT_EQ(reservierte_slots(), 0);
    }
};

TEST_F(Zugverkehr, FortyTrainsStayOnTrackAndLeaveNothingBehind) {
    ASSERT_NE(wegenetz->strassenweg_suchen(48, 5, 48, 200), 0);
    wegenetz->strasse_bauen(48, 5, 48, 200);
    wegenetz->bauart_setzen(3);
    std::vector<Bahnkorridor> korridore;
    for (int i = 0; i < 8; ++i) korridore.push_back(korridor(i, 20 + 22 * i, 1 + i % 4));
    if (HasFailure()) return;

    // A train on every platform of both ends, heading for the other end with 0..6 wagons loaded here.
    platform::zufall_start(34);
    int zuege = 0;
    for (const Bahnkorridor& k : korridore)
        for (int i = 0; i < k.gleise; ++i)
            for (const auto& [von, nach] : {std::pair{10, 57}, std::pair{57, 10}}) {
                ASSERT_EQ(zug_kaufen(von, k.y - i, 10), "") << von << " " << k.y - i;
                Fahrplanhalt hier{von, k.y}, dort{nach, k.y};
                const int wagen = zuege % 7;
                for (int s = 0; s < wagen; ++s) hier.produkte[static_cast<size_t>(s)] = static_cast<int>(platform::zufall() % 20);
                fahrplan_setzen(*fahrzeug_liste.fahrzeuge.front(), {hier, dort});
                ++zuege;
            }
    ASSERT_EQ(zuege, 40);

    std::map<const Fahrzeug*, int> ankuenfte;
    std::map<const Fahrzeug*, int> letzter;
    constexpr int schritte = 200'000;
    for (int schritt = 0; schritt < schritte; ++schritt) {
        fahrzeug_liste.alle_takten();
        auf_gleis_pruefen(schritt);
        if (HasFatalFailure()) return;
        for (const auto& f : fahrzeug_liste.fahrzeuge) {
            int& l = letzter[f.get()];
            if (f->letzter_halt != l && f->am_laden == 1) ++ankuenfte[f.get()];
            l = f->letzter_halt;
        }
    }
    // Eight trains on a corridor with one passing loop jam it in places; trains still come round.
    int gefahren = 0;
    for (const auto& [f, n] : ankuenfte) gefahren += n > 1;
    EXPECT_GT(gefahren, 0);

    fahrzeug_liste.alle_loeschen();
    alles_frei_pruefen();
}

TEST_F(Zugverkehr, TwoTrainsOnOneSingleTrackBothKeepDelivering) {
    const Bahnkorridor k = korridor(0, 40, 2);
    ASSERT_FALSE(HasFailure());
    Testbahnhof& a = bahnhof(k.a);
    Testbahnhof& b = bahnhof(k.b);
    a.vorrat[3] = 1'000'000;
    b.vorrat[4] = 1'000'000;
    // One from each end, each loading at its own end for the other.
    for (const auto& [von, nach, produkt] : {std::tuple{10, 57, 3}, std::tuple{57, 10, 4}}) {
        ASSERT_EQ(zug_kaufen(von, 40, 10), "");
        Fahrplanhalt hier{von, 40}, dort{nach, 40};
        hier.produkte = {produkt, produkt, produkt, 255, 255, 255};
        fahrplan_setzen(*fahrzeug_liste.fahrzeuge.front(), {hier, dort});
    }
    // Thirty minutes of 25-ms steps, in three ten-minute parts: each end is delivered to in every part.
    constexpr int teil = 10 * 60 * 40;
    size_t bei_a = 0, bei_b = 0;
    for (int t = 0; t < 3; ++t) {
        for (int s = 0; s < teil; ++s) {
            fahrzeug_liste.alle_takten();
            auf_gleis_pruefen(s);
            if (HasFatalFailure()) return;
        }
        EXPECT_GT(a.angenommen.size(), bei_a) << "part " << t;
        EXPECT_GT(b.angenommen.size(), bei_b) << "part " << t;
        bei_a = a.angenommen.size();
        bei_b = b.angenommen.size();
    }
    for (const auto& [produkt, einheiten] : a.angenommen) EXPECT_EQ(std::pair(produkt, einheiten), std::pair(4, 3));
    fahrzeug_liste.alle_loeschen();
    alles_frei_pruefen();
}

}  // namespace

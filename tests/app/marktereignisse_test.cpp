/*
 * Checks how market events overwrite listed product prices and later restore them, on a bare
 * Spieldaten and inside the running game. The fixture sets year 1990, month 0, no pause and no
 * active event; ereignis() then fills one slot with two products and their event and normal
 * prices. Single calls cover start, end, validity and level start. Seeded draws and a century of
 * ticks then check that each monthly start and end is announced and that the limits on months,
 * pauses, years and repeats hold.
 */
#include "simulation/marktereignisse.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "app/um_nachrichten.h"
#include "spiel_umgebung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "zufall_saat.h"

namespace app_test {
namespace {

class Marktereignisse : public ::testing::Test {
protected:
    void SetUp() override { vorbereiten(); }

    void vorbereiten() {
        // The fields below are set after Vorgabedaten is constructed over s, so these values are
        // what every case starts from.
        const Vorgabedaten vorgaben_fuer_spiel(s);
        s.ereignis_aktiv = kein_ereignis;
        // With spielart 2, month 0 and no pause, a draw is possible. The blocking cases below
        // change exactly one of these values.
        s.spielart = 2;
        s.ereignis_pause = 0;
        s.jahr = 1990;
        s.monat = 0;
    }

    // An event over products 3 and 7 with its own prices.
    Ereignis& ereignis(int k, int dauer) {
        // The whole slot is replaced, so anzahl and rest from an earlier case do not carry over
        // when a loop reuses slot 4.
        Ereignis& e = s.ereignisse[static_cast<size_t>(k)];
        e = Ereignis{};
        e.start_jahr = 1960;
        e.produkte[0] = 3;
        e.produkte[4] = 7;
        e.preise[0] = 111;
        e.preise[4] = 222;
        e.normalpreise[0] = 1100;
        e.normalpreise[4] = 2200;
        e.dauer = static_cast<uint8_t>(dauer);
        return e;
    }

    std::unique_ptr<Spieldaten> daten_ = std::make_unique<Spieldaten>();
    Spieldaten& s = *daten_;
};

TEST_F(Marktereignisse, StartingSetsTheListedPricesAndTheMonthsLeft) {
    // (month of the start, duration) -> months left: a last month of April or July adds one.
    const struct {
        int monat, dauer, rest;
    } faelle[] = {{0, 2, 2}, {0, 3, 4}, {3, 3, 4}, {10, 5, 6}, {1, 1, 1}, {11, 12, 12}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.monat << " " << f.dauer);
        Ereignis& e = ereignis(4, f.dauer);
        s.produkte[5].preis = 555;
        s.monat = f.monat;
        // ereignis_starten reads which slot to start from ereignis_aktiv, so that field is set
        // first.
        s.ereignis_aktiv = 4;
        ereignis_starten(s);
        EXPECT_EQ(e.rest, f.rest);
        // anzahl counts how often the event has started; this is its first start.
        EXPECT_EQ(e.anzahl, 1);
        EXPECT_EQ(s.produkte[3].preis, 111);
        EXPECT_EQ(s.produkte[7].preis, 222);
        // Product 5 is not in the event, so its price must survive the start.
        EXPECT_EQ(s.produkte[5].preis, 555);
    }
}

TEST_F(Marktereignisse, EndingRestoresOnlyTheListedPrices) {
    ereignis(2, 3);
    s.ereignis_aktiv = 2;
    ereignis_starten(s);
    s.produkte[5].preis = 999;
    ereignis_beenden(s);
    EXPECT_EQ(s.produkte[3].preis, 1100);
    EXPECT_EQ(s.produkte[7].preis, 2200);
    EXPECT_EQ(s.produkte[5].preis, 999);
    EXPECT_EQ(s.ereignis_aktiv, kein_ereignis);
    // After the end, ereignis_pause is 11 and no event is active. The century test checks that no
    // new start comes before 11 month starts have passed.
    EXPECT_EQ(s.ereignis_pause, 11);
}

TEST_F(Marktereignisse, OnlyANumberNamingAFilledSlotIsAnEvent) {
    EXPECT_TRUE(ereignis_gueltig(s, 5));
    EXPECT_FALSE(ereignis_gueltig(s, -1));
    EXPECT_FALSE(ereignis_gueltig(s, ereignis_anzahl));
    // Slot 39 still lies in the array, yet it counts as no event.
    EXPECT_FALSE(ereignis_gueltig(s, 39));  // defined slots end before it
    // A number naming no slot changes nothing.
    s.ereignis_aktiv = 100;
    const auto preise = s.produkte;
    ereignis_starten(s);
    for (size_t i = 0; i < preise.size(); ++i) EXPECT_EQ(s.produkte[i].preis, preise[i].preis);
}

TEST_F(Marktereignisse, ALevelStartsItsEventOnlyWhenTheNumberNamesOne) {
    // The number 0 is refused too, along with negative numbers and 39 and above.
    for (int nummer : {0, -3, 39, 40, 200}) {
        EXPECT_FALSE(level_ereignis_starten(s, nummer)) << nummer;
        EXPECT_EQ(s.ereignis_aktiv, kein_ereignis);
    }
    ereignis(12, 4);
    ASSERT_TRUE(level_ereignis_starten(s, 12));
    EXPECT_EQ(s.ereignis_aktiv, 12);
    EXPECT_EQ(s.produkte[3].preis, 111);
    EXPECT_EQ(s.ereignisse[12].anzahl, 1);
}

TEST_F(Marktereignisse, ADrawStartsTheEventAndItEndsAfterItsMonths) {
    ereignis(9, 2);
    // saat_fuer_ereignis(9) seeds the generator so that the first draw picks slot 9. The
    // announcement is the slot plus one, so 10.
    platform::zufall_start(saat_fuer_ereignis(9));
    s.monat = 0;
    ASSERT_EQ(marktereignisse_monatsanfang(s), std::optional<uint32_t>{10});
    EXPECT_EQ(s.ereignis_aktiv, 9);
    EXPECT_EQ(s.produkte[3].preis, 111);
    // Months left 2: the event ends at the third month start after the one that started it.
    for (int monat = 1; monat <= 2; ++monat) {
        s.monat = monat;
        EXPECT_EQ(marktereignisse_monatsanfang(s), std::nullopt);
        EXPECT_EQ(s.ereignis_aktiv, 9);
    }
    s.monat = 3;
    EXPECT_EQ(marktereignisse_monatsanfang(s), std::optional<uint32_t>{0});
    EXPECT_EQ(s.produkte[3].preis, 1100);
}

TEST_F(Marktereignisse, NoEventStartsWhereTheRulesForbidIt) {
    const struct {
        const char* name;
        void (*setzen)(Spieldaten&);
    } sperren[] = {
        {"mission", [](Spieldaten& d) { d.spielart = 4; }},
        {"karriere", [](Spieldaten& d) { d.spielart = 3; }},
        {"editor", [](Spieldaten& d) { d.spielart = 1; }},
        {"level ohne ereignisse", [](Spieldaten& d) { d.ereignis_aktiv = ereignisse_aus; }},
        {"produktmonat", [](Spieldaten& d) { d.monat = 2; }},
        {"typmonat", [](Spieldaten& d) { d.monat = 6; }},
        {"sperrmonate", [](Spieldaten& d) { d.ereignis_pause = 1; }},
        {"nach 2060", [](Spieldaten& d) { d.jahr = 2061; }},
        {"zweimal gelaufen", [](Spieldaten& d) { for (Ereignis& e : d.ereignisse) e.anzahl = 2; }},
        {"zu frueh", [](Spieldaten& d) { for (Ereignis& e : d.ereignisse) e.start_jahr = 1991; }},
    };
    // Each lock is applied on its own to a freshly prepared state. All 300 seeds must then fail to
    // start an event, so no lucky draw gets past it.
    for (const auto& sperre : sperren) {
        SCOPED_TRACE(sperre.name);
        vorbereiten();
        sperre.setzen(s);
        for (uint32_t saat = 1; saat <= 300; ++saat) {
            platform::zufall_start(saat);
            ASSERT_EQ(marktereignisse_monatsanfang(s), std::nullopt) << saat;
        }
    }
}

using Marktereignisse_im_spiel = Spiel_umgebung;

// The event runs inside the game loop; its start and end must reach the panel as
// UM_SCENARIO_OEFFNEN messages.
TEST_F(Marktereignisse_im_spiel, TheMonthStartAnnouncesStartAndEnd) {
    Spieldaten& s = daten();
    s.ereignis_pause = 0;
    s.jahr = 1990;
    s.monat = 11;
    s.woche = 3;
    // No ambient chances in between: the draws belong to the event.
    s.opt_umgebung = 0;
    constexpr int k = 3;
    s.ereignisse[k].dauer = 1;
    platform::zufall_start(saat_fuer_ereignis(k));
    laufen(15001);
    // A start in month 11 with dauer 1 gives 11 + 1 = 12, which is 0 modulo 12, so rest is 1. The
    // start is announced with w = 3 + 1 = 4, and the end later with w = 0.
    ASSERT_EQ(panel.anzahl(UM_SCENARIO_OEFFNEN), 1u);
    EXPECT_EQ(panel.letzte(UM_SCENARIO_OEFFNEN)->w, uint32_t{k + 1});
    laufen(8 * 15001);
    ASSERT_EQ(panel.anzahl(UM_SCENARIO_OEFFNEN), 2u);
    EXPECT_EQ(panel.letzte(UM_SCENARIO_OEFFNEN)->w, 0u);
    EXPECT_EQ(s.ereignis_aktiv, kein_ereignis);
}

// A century of month starts through the loop's tick: events respect their limits, their prices hold
// exactly while they run, and after an end the next one waits 11 month starts.
TEST_F(Marktereignisse_im_spiel, OverACenturyEveryEventKeepsItsRules) {
    Spieldaten& s = daten();
    // A tick every 2 ms (the fixture restores the length); nothing else draws from the generator or writes files meanwhile.
    taktlaenge = 1;
    s.opt_umgebung = 0;
    s.opt_autosave = 0;
    for (auto& g : s.gegner) g->zustand = Gegner::zustand_inaktiv;
    s.ereignis_pause = 0;
    platform::zufall_start(4711);

    // starts counts each slot's starts. laufendes and ende_in follow the running event. seit_ende
    // counts month starts since the last end and begins at 100, so the first start passes the
    // 11-month check. gesehen marks how far the panel messages have been read.
    std::map<int, int> starts;
    int laufendes = -1;
    int ende_in = 0;
    int seit_ende = 100;
    size_t gesehen = 0;
    // The loop also stops if the game reports a result, and the final check then fails because the
    // year 2061 was never reached.
    while (s.jahr < 2061 && s.ergebnis_gemeldet == 0) {
        const int monat = s.monat;
        laufen(1);
        // Only month changes matter, so ticks within a month are skipped.
        if (s.monat == monat) continue;
        // A month start: what it announced.
        ++seit_ende;
        std::optional<uint32_t> nachricht;
        // Keeps the newest event message since the last month start; messages are read only once.
        for (; gesehen < panel.nachrichten.size(); ++gesehen)
            if (panel.nachrichten[gesehen].code == UM_SCENARIO_OEFFNEN) nachricht = panel.nachrichten[gesehen].w;
        if (laufendes >= 0) {
            // ende_in starts at rest + 1 and counts down once per month start. With rest 2 the end
            // arrives at the third month start after the start, matching the seeded test above.
            if (--ende_in == 0) {
                ASSERT_EQ(nachricht, std::optional<uint32_t>{0}) << s.jahr << "/" << s.monat;
                const Ereignis& e = s.ereignisse[static_cast<size_t>(laufendes)];
                for (size_t i = 0; i < ereignis_produkte; ++i) {
                    if (e.produkte[i] != kein_produkt) {
                        EXPECT_EQ(s.produkte[e.produkte[i]].preis, e.normalpreise[i]);
                    }
                }
                laufendes = -1;
                seit_ende = 0;
            } else {
                ASSERT_EQ(nachricht, std::nullopt) << s.jahr << "/" << s.monat;
            }
            continue;
        }
        if (!nachricht) continue;
        const int k = static_cast<int>(*nachricht) - 1;
        ASSERT_GE(k, 0);
        ASSERT_LT(k, ziehbare_ereignisse);
        const Ereignis& e = s.ereignisse[static_cast<size_t>(k)];
        // These checks mirror the locks: an 11-month pause, no start in month 2 or 6, nothing
        // before the event's start year, and at most two runs per event.
        EXPECT_GE(seit_ende, 11);
        EXPECT_NE(s.monat, 2);
        EXPECT_NE(s.monat, 6);
        EXPECT_GE(s.jahr, e.start_jahr);
        EXPECT_LE(++starts[k], 2);
        for (size_t i = 0; i < ereignis_produkte; ++i) {
            if (e.produkte[i] != kein_produkt) {
                EXPECT_EQ(s.produkte[e.produkte[i]].preis, e.preise[i]);
            }
        }
        laufendes = k;
        // The countdown begins at the start month itself, hence the extra one.
        ende_in = e.rest + 1;
    }
    EXPECT_EQ(s.jahr, 2061);
    // At least 5 different slots must have started over the century, so the run really exercises
    // the draw.
    EXPECT_GE(starts.size(), 5u);
}

}  // namespace
}  // namespace app_test

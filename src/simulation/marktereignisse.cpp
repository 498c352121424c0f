/*
 * Market events kept in Spieldaten: ereignis_aktiv names the running slot, rest counts its
 * remaining month starts, and ereignis_pause blocks new events after one ends. ereignis_starten
 * writes the event's prices and sets rest. The month start counts rest down, calls
 * ereignis_beenden at zero to restore the normal prices, and otherwise may draw a new event. Level
 * starts use level_ereignis_starten.
 */
#include "simulation/marktereignisse.h"

#include "platform/core/game_random.h"
#include "state/spieldaten.h"

namespace {

constexpr int letztes_ereignisjahr = 2060;
constexpr int max_vorkommen = 2;
constexpr int monate = 12;
// An event whose last month would be one of these gets a month more.
constexpr int verlaengerte_endmonate[] = {3, 6};
// No event starts in the months of the product and vehicle news.
constexpr int news_monate[] = {2, 6};

bool enthaelt(const int (&liste)[2], int wert) { return liste[0] == wert || liste[1] == wert; }

Ereignis* laufendes(Spieldaten& spiel) {
    const int k = spiel.ereignis_aktiv;
    // Negative values such as kein_ereignis and ereignisse_aus name no slot and give null.
    if (k < 0 || k >= ereignis_anzahl) return nullptr;
    return &spiel.ereignisse[static_cast<size_t>(k)];
}

void preise_setzen(Spieldaten& spiel, const Ereignis& e, const std::array<int32_t, ereignis_produkte>& preise) {
    for (size_t i = 0; i < ereignis_produkte; ++i) {
        const uint8_t p = e.produkte[i];
        // Empty entries and numbers past the product table are skipped, so an event can set fewer
        // prices than it lists.
        if (p == kein_produkt || p >= produkt_anzahl) continue;
        spiel.produkte[p].preis = preise[i];
    }
}

}  // namespace

void ereignis_starten(Spieldaten& spiel) {
    Ereignis* e = laufendes(spiel);
    if (e == nullptr) return;
    preise_setzen(spiel, *e, e->preise);
    // Example: month 2 with dauer 4 gives last month (2 + 4) % 12 = 6, which is in the list, so
    // rest becomes 5.
    const int letzter_monat = (spiel.monat + e->dauer) % monate;
    e->rest = static_cast<uint8_t>(e->dauer + (enthaelt(verlaengerte_endmonate, letzter_monat) ? 1 : 0));
    ++e->anzahl;
}

void ereignis_beenden(Spieldaten& spiel) {
    if (const Ereignis* e = laufendes(spiel)) preise_setzen(spiel, *e, e->normalpreise);
    spiel.ereignis_aktiv = kein_ereignis;
    spiel.ereignis_pause = ereignis_sperrmonate;
}

bool ereignis_gueltig(const Spieldaten& spiel, int nummer) {
    return nummer >= 0 && nummer < ereignis_anzahl && !spiel.ereignisse[static_cast<size_t>(nummer)].leer();
}

bool level_ereignis_starten(Spieldaten& spiel, int nummer) {
    // Number 0 is refused too, so levels start events from slot 1 on.
    if (nummer <= 0 || !ereignis_gueltig(spiel, nummer)) return false;
    spiel.ereignis_aktiv = static_cast<int8_t>(nummer);
    ereignis_starten(spiel);
    return true;
}

std::optional<uint32_t> marktereignisse_monatsanfang(Spieldaten& spiel) {
    if (Ereignis* e = laufendes(spiel)) {
        // Ending returns news 0 and also skips this month's draw, since ereignis_beenden sets a
        // pause.
        if (e->rest == 0) {
            ereignis_beenden(spiel);
            return 0;
        }
        --e->rest;
    }
    // ereignisse_aus differs from kein_ereignis, so it blocks drawing here as well.
    if (spiel.spielart != Spielart::frei || enthaelt(news_monate, spiel.monat) || spiel.ereignis_aktiv != kein_ereignis ||
        spiel.ereignis_pause != 0 || spiel.jahr > letztes_ereignisjahr)
        return std::nullopt;
    if (platform::zufall() % 2 == 0) return std::nullopt;
    const int k = platform::zufall() % ziehbare_ereignisse;
    const Ereignis& e = spiel.ereignisse[static_cast<size_t>(k)];
    // A drawn slot that is empty, already used twice or not yet due by year means no event this
    // month; there is no second draw.
    if (e.leer() || e.anzahl >= max_vorkommen || spiel.jahr < e.start_jahr) return std::nullopt;
    spiel.ereignis_aktiv = static_cast<int8_t>(k);
    ereignis_starten(spiel);
    // News numbers are shifted by one so that 0 can mean an ended event.
    return static_cast<uint32_t>(k + 1);
}

#pragma once
// Market events: for some months an event sets the prices of up to nine products, and its end puts
// the listed prices back. Only the free game (and the scenarios, which run as free games) draws them.
#include <cstdint>
#include <optional>

struct Spieldaten;

// Events drawn at random come from the first slots only.
inline constexpr int ziehbare_ereignisse = 25;
inline constexpr int8_t kein_ereignis = -1;
inline constexpr int8_t ereignisse_aus = -2;  // the level switched events off
inline constexpr uint8_t ereignis_sperrmonate = 11;

// Applies the prices of the event in `ereignis_aktiv`, sets its months and counts it. Nothing happens
// when `ereignis_aktiv` names no slot.
void ereignis_starten(Spieldaten& spiel);
// Puts the event's normal prices back; no event runs, and none may start for 11 month starts.
void ereignis_beenden(Spieldaten& spiel);
// Whether a level's event number names a slot that holds an event.
bool ereignis_gueltig(const Spieldaten& spiel, int nummer);
// A level start with an event number above 0: starts that event when the number names a filled slot.
// True when it started (the caller then sends the news with wParam nummer + 1); any other number
// changes nothing.
bool level_ereignis_starten(Spieldaten& spiel, int nummer);

// The month start's step, after the news: a running event counts down or ends; otherwise one draw may
// start a new one. The news to send (wParam of UM_SCENARIO_OEFFNEN: 0 an event ended, k + 1 event k
// started), if any.
std::optional<uint32_t> marktereignisse_monatsanfang(Spieldaten& spiel);

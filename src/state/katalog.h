#pragma once
// The four catalogues: their built-in fills, when an entry is on offer, and the rule that rebuilds
// them from the built-in data and then applies the level.
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "state/ereignis.h"
#include "state/fahrzeug_typ.h"
#include "state/gebaeude_typ.h"
#include "state/produkt.h"

struct Levelparameter;
struct Spieldaten;
struct Zusatzindustrien;
class Vorgabedaten;

namespace katalog {

// Per industry kind of the level parameters (wood, sport, toys, jewellery, electronics, cars): its
// factory, the shop that sells its goods and the range of those goods.
struct Zielindustrie {
    int fabrik;
    int laden;
    int erstes_produkt;
    int letztes_produkt;
};
inline constexpr std::array<Zielindustrie, 6> zielindustrien{{
    {15, 23, 26, 28},  // wood industry, furniture store
    {17, 22, 17, 25},  // sports industry, sports shop
    {18, 21, 8, 16},   // toy factory, toy shop
    {19, 24, 29, 31},  // jewellery industry, jeweller
    {16, 25, 35, 43},  // electronics industry, electronics store
    {14, 26, 32, 34},  // car industry, car dealer
}};

// Each fill writes every field of every record.
void produkte_anlegen(std::span<Produkt, produkt_anzahl> produkte);
void gebaeudetypen_anlegen(std::span<Gebaude_typ, gebaude_typ_anzahl> typen);
void fahrzeugtypen_anlegen(std::span<Fahrzeug_typ, fahrzeug_typ_anzahl> typen);
void ereignisse_anlegen(std::span<Ereignis, ereignis_anzahl> ereignisse);

// An entry of year `erscheinungsjahr` is on offer in `jahr` / `monat` (0..11) when its year lies
// before, or equals it and the month is past `letzter_monat_davor`.
constexpr bool erschienen(int erscheinungsjahr, int jahr, int monat, int letzter_monat_davor) {
    return erscheinungsjahr < jahr || (erscheinungsjahr == jahr && monat > letzter_monat_davor);
}
// Products appear in March, building types and vehicle models in July.
constexpr int produkt_letzter_monat_davor = 1;
constexpr int typ_letzter_monat_davor = 5;
constexpr bool produkt_erschienen(const Produkt& p, int jahr, int monat) {
    return erschienen(p.jahr, jahr, monat, produkt_letzter_monat_davor);
}
constexpr bool gebaude_typ_im_angebot(const Gebaude_typ& t, int jahr, int monat) {
    return erschienen(t.jahr, jahr, monat, typ_letzter_monat_davor);
}
constexpr bool fahrzeug_typ_im_angebot(const Fahrzeug_typ& t, int jahr, int monat) {
    return erschienen(t.jahr, jahr, monat, typ_letzter_monat_davor);
}

// The catalogue rule: products, building types and events are rebuilt from the built-in data for
// every new game and every load, and only then adjusted by the level. The vehicle models are filled
// once at start-up and never change.
void fuer_neues_spiel_anlegen(const Vorgabedaten& vorgaben, Spieldaten& spiel);

// Marks every product available whose time has come (with `monat_beachten` false the year alone
// decides, as at the start of a career level); the others keep their flag.
void produkte_freigeben(Spieldaten& spiel, bool monat_beachten);
// A level without the extended set: its building types are never offered, its products unavailable.
void erweiterung_sperren(Spieldaten& spiel);
// The industries a career or mission level offers, and from when.
void levelparameter_anwenden(Spieldaten& spiel, const Levelparameter& level, const Zusatzindustrien& zusatz);

inline constexpr int erster_erweiterter_typ = 32;
inline constexpr int erstes_erweitertes_produkt = 44;

// Copies a text into a fixed-width field, cut to leave room for the terminating zero.
template <size_t N>
void text_setzen(char (&ziel)[N], std::string_view text) {
    std::memset(ziel, 0, N);
    std::memcpy(ziel, text.data(), text.size() < N ? text.size() : N - 1);
}

}  // namespace katalog

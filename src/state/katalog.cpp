/*
 * Builds the game's catalogues and narrows them for a level. A new game fills products, building
 * types and events from the built-in data. Products are then switched on once their release date
 * has passed. A level sets the factories' years from the zielindustrien table and from fixed type
 * numbers for the building-supply and paper chains. It locks out every industry it leaves out by
 * setting its products' flag to 0 and its buildings' year to jahr_nie.
 */
#include "state/katalog.h"

#include "state/levelparameter.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

using katalog::zielindustrien;
static_assert(zielindustrien.size() == ziel_industrien);
constexpr int baubedarf_fabrik = 37, baumarkt = 40, papierfabrik = 38, druckerei = 39, papierladen = 41;

// Both bounds are inclusive, so the range 44..52 locks nine products.
void produkte_sperren(Spieldaten& spiel, int erstes, int letztes) {
    for (int p = erstes; p <= letztes; ++p) spiel.produkte[p].verfuegbar = 0;
}

}  // namespace

namespace katalog {

void fuer_neues_spiel_anlegen(const Vorgabedaten& vorgaben, Spieldaten& spiel) {
    vorgaben.produkte_anlegen(spiel);
    vorgaben.gebaeudetypen_anlegen(spiel);
    vorgaben.ereignisse_anlegen(spiel);
}

void produkte_freigeben(Spieldaten& spiel, bool monat_beachten) {
    for (Produkt& p : spiel.produkte) {
        const bool erschienen = monat_beachten ? produkt_erschienen(p, spiel.jahr, spiel.monat) : p.jahr <= spiel.jahr;
        if (erschienen) p.verfuegbar = 1;
    }
}

void erweiterung_sperren(Spieldaten& spiel) {
    for (int t = erster_erweiterter_typ; t < gebaude_typ_anzahl; ++t) spiel.gebaeudetypen[t].jahr = jahr_nie;
    produkte_sperren(spiel, erstes_erweitertes_produkt, produkt_anzahl - 1);
}

void levelparameter_anwenden(Spieldaten& spiel, const Levelparameter& level, const Zusatzindustrien& zusatz) {
    auto& typen = spiel.gebaeudetypen;
    for (int i = 0; i < ziel_industrien; ++i)
        typen[zielindustrien[i].fabrik].jahr = static_cast<int16_t>(level.erscheinen[i]);
    typen[baubedarf_fabrik].jahr = static_cast<int16_t>(zusatz.erscheinen_baubedarf);
    typen[papierfabrik].jahr = static_cast<int16_t>(zusatz.erscheinen_papierfabrik);
    // The printing works has no year of its own and appears together with the paper factory.
    typen[druckerei].jahr = static_cast<int16_t>(zusatz.erscheinen_papierfabrik);

    // An industry the level leaves out takes its goods and its shop with it.
    for (int i = 0; i < ziel_industrien; ++i) {
        // Only a negative count locks an industry; a count of 0 still keeps its goods and its shop
        // on offer.
        if (level.anzahl[i] >= 0) continue;
        produkte_sperren(spiel, zielindustrien[i].erstes_produkt, zielindustrien[i].letztes_produkt);
        typen[zielindustrien[i].laden].jahr = jahr_nie;
    }
    if (zusatz.anzahl_baubedarf < 0) {
        produkte_sperren(spiel, 44, 52);
        typen[baumarkt].jahr = jahr_nie;
        typen[baubedarf_fabrik].jahr = jahr_nie;
    }
    if (zusatz.anzahl_papierfabrik < 0) {
        produkte_sperren(spiel, 53, 57);
        typen[papierladen].jahr = jahr_nie;
        typen[papierfabrik].jahr = jahr_nie;
        typen[druckerei].jahr = jahr_nie;
    }
}

}  // namespace katalog

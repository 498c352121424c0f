/*
 * Runs a city's life on its square window of cells from (ursprung_x, ursprung_y). Each takt
 * finishes the construction site started by the previous growth and counts the wait down; once the
 * wait runs out, it makes one growth attempt, whose result updates the new-house and failure
 * counters before attractiveness sets the next wait. A growth attempt shrinks one oversized house
 * if bestandsaufnahme found any. Otherwise bauplatz_suchen fills the per-level candidate lists and
 * the versorgung grid in spieldaten that haus_bauen reads, and a failed build tries a street. The
 * house-type counts are one static array and the versorgung grid lives in spieldaten, so both
 * reflect whichever city surveyed last.
 */
#include "cities/stadt.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "land/wegenetz.h"
#include "land/wegregeln.h"
#include "platform/core/game_random.h"
#include "sites/bauregeln.h"
#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"

// Indexed by type - 1; each bestandsaufnahme refills it for the city surveying.
std::array<int32_t, Stadt::hausarten> Stadt::haeuser_je_typ{};

namespace {

// block_pruefen accepts street plan cells in 0..11 only.
constexpr int hoechstes_planteil = 11;
constexpr int groessenbonus = 50;  // per threshold passed, times its rank
constexpr int wartezeit_basis = 3000;
// wachsen_lassen stops after 50 failed attempts in a row.
constexpr int fehlversuche_hoechstens = 49;

// Attractiveness and amenity counter of a building type on the city's fields.
struct Gebaeudewert {
    int a;
    int einrichtung;  // index into Stadt::einrichtungen, -1 none
};

// Keyed by the building code bauregeln reports for the field. Codes 10..20 lower attractiveness by
// 250, codes 27..31, 42 and 43 also count one of seven amenity slots, and unlisted codes add
// nothing.
Gebaeudewert gebaeudewert(int typ) {
    if (typ >= 10 && typ <= 20) return {-250, -1};
    if ((typ >= 21 && typ <= 25) || typ == 40 || typ == 41) return {100, -1};
    switch (typ) {
    case 26: return {150, -1};
    case 27: return {100, 0};
    case 28: return {200, 1};
    case 29: return {300, 2};
    case 30: return {400, 3};
    case 31: return {500, 4};
    case 42: return {750, 5};
    case 43: return {1000, 6};
    default: return {0, -1};
    }
}

// What a field outside every city adds: flat land by its ground, shores and gentle slopes, forest.
int umland_wert(const Feld& f) {
    // Worked values: flat ground of kind 3 with forest adds 3, a slope of form 2 on ground 0 adds
    // 6, and forms above 4 add only the forest point.
    int a = 0;
    const int form = f.teile_diff(), boden = f.teile_art();
    if (form == 0) {
        if (boden >= 1 && boden <= 4) a += 2;
        if (boden >= 5 && boden <= 8) a += 1;
    } else if (form <= 4) {
        a += boden == 0 ? 6 : 1;
    }
    return a + (f.wald() ? 1 : 0);
}

// Higher attractiveness means a shorter wait: 1200 gives (3000 - 1200) / 100 = 18 steps, anything
// from 2901 up gives 0, and -500 gives 35.
int32_t wartezeit_aus(int attraktivitaet) { return std::max(0, (wartezeit_basis - attraktivitaet) / 100); }

}  // namespace

Stadt::Stadt() : Stadt(0, 0, 0) {}

// A placeholder name built from the origin, cut to the array's size by snprintf: origin (40, 72)
// gives "Stadt: 40-72".
Stadt::Stadt(int nummer_, int x, int y) : nummer(nummer_), ursprung_x(x), ursprung_y(y) {
    std::snprintf(name.data(), name.size(), "Stadt: %d-%d", x, y);
}

Feld* Stadt::feld(int dx, int dy) const { return karte_feld(ursprung_x + dx, ursprung_y + dy); }

// 0 means no house: no field, no city, or forest, a bridge or a building on it; otherwise the
// field's stadtb value is the type.
int Stadt::hausart(const Feld* f) {
    if (f == nullptr || f->stadtnum() < 1 || f->wald() || f->bridge() || f->gebaude()) return 0;
    return f->stadtb();
}

int Stadt::klassenindex(int typ) {
    if (typ >= 1 && typ <= 10) return 0;
    if (typ >= 11 && typ <= 20) return 1;
    if (typ >= 21 && typ <= 28) return 2;
    if (typ >= 29 && typ <= 34) return 3;
    if (typ >= 35 && typ <= 38) return 4;
    if (typ >= 39 && typ <= 41) return 5;
    // Any type outside 1..41 falls into class 0.
    return 0;
}

int Stadt::einwohner_von(int typ) {
    // Types below 1 or from erster_fueller up house nobody.
    if (typ < 1 || typ >= erster_fueller) return 0;
    return spieldaten->einwohner_je_klasse[static_cast<std::size_t>(klassenindex(typ))];
}

// Influence above 5 counts as level 5; lower values pass through unchanged.
int Stadt::stufe(int dx, int dy) const { return std::min(einfluss[index(dx, dy)], 5); }

// ---------------------------------------------------------------- growth step

int Stadt::takt() {
    // The pending site becomes its house before anything is counted.
    haus_fertigstellen();
    --wartezeit;
    // While waiting, only the attractiveness, and with it stadt_einw, is refreshed.
    if (wartezeit >= 0) {
        attraktivitaet_berechnen();
    } else {
        const int gebaut = wachstumsversuch();
        // A downgrade is neither a new house nor a failed attempt.
        if (gebaut == 1) {
            ++neue_haeuser;
            fehlversuche = 0;
        } else if (gebaut == 0) {
            // A failure while a street project is set resets the count instead of raising it.
            fehlversuche = strassenprojekt != keine ? 0 : fehlversuche + 1;
        }
        wartezeit = wartezeit_aus(attraktivitaet_berechnen());
    }
    stadtauto_wachstum();
    return 1;
}

int Stadt::wachstumsversuch() {
    bestandsaufnahme();
    // One oversized house is shrunk per attempt, before any building.
    if (zu_gross_letzter != keine) {
        haus_verkleinern();
        return -1;
    }
    // Cleared on every build attempt; takt reads it afterwards to tell a failure with a street
    // project from a plain failure.
    strassenprojekt = keine;
    // The lists' last indices add up to -stufen only when every list is empty, and then no house
    // is tried.
    if (bauplatz_suchen() != -stufen && haus_bauen() == 1) return 1;
    strasse_versuchen();
    return 0;
}

void Stadt::strasse_versuchen() {
    strasse_planen();
    if (strassenprojekt >= 0) strassen_wachsen();
}

// ---------------------------------------------------------------- site search and counts

void Stadt::anhaengen(int liste, int dx, int dy) {
    int32_t& letzter = kandidaten_letzter[static_cast<std::size_t>(liste)];
    // A full list drops further cells silently.
    if (letzter + 1 >= listenplaetze) return;
    kandidat(liste, ++letzter) = {dx, dy};
}

// Rebuilds the per-level candidate lists, the per-level class counts, stellen_gesamt, stadt_einw
// and the versorgung grid, and returns the sum of the lists' last indices.
int Stadt::bauplatz_suchen() {
    stadt_einw = 0;
    stellen_gesamt = 0;
    for (auto& reihe : haeuser_nach_stufe) reihe.fill(0);
    kandidaten.fill(Zelle{});
    kandidaten_letzter.fill(keine);
    const int mask_ost = 8, mask_sued = 1, mask_nord = 4, mask_west = 2;  // the neighbour's side facing F
    for (int dx = 0; dx < seite; ++dx)
        for (int dy = 0; dy < seite; ++dy) {
            int32_t& versorgt = spieldaten->versorgung[static_cast<std::size_t>(dx)][static_cast<std::size_t>(dy)];
            // Every cell starts at keine, which free sites keep; a house cell gets its class
            // further down.
            versorgt = keine;
            const int x = ursprung_x + dx, y = ursprung_y + dy;
            const Feld* f = feld(dx, dy);
            if (f == nullptr || bauregeln->feld_gebaude_typ(x, y) != -2 || f->wegart() != Wegart::keine) continue;
            const int form = landschaft->neigung(x, y);
            if (f->teile_art() == 0 && (form < 1 || form > 4)) continue;
            // Coordinates above 254 and forms from 5 up never take a house.
            if (x > 254 || y > 254 || form >= 5) continue;
            if (f->stadtnum() != 0 && f->stadtnum() != nummer) continue;
            const auto eigene_strasse = [&](const Feld* n) {
                return n != nullptr && n->wegart() == Wegart::stadtstrasse && n->stadtnum() == nummer;
            };
            // The site must touch a street of this city on one side; the offset checks keep
            // neighbour offsets within 0..26.
            const bool an_strasse = (dy >= 1 && eigene_strasse(feld(dx, dy - 1))) ||
                                    (dx <= 25 && eigene_strasse(feld(dx + 1, dy))) ||
                                    (dy <= 25 && eigene_strasse(feld(dx, dy + 1))) ||
                                    (dx >= 1 && eigene_strasse(feld(dx - 1, dy)));
            // Only cells with positive influence count; stufe then picks the list.
            if (!an_strasse || einfluss[index(dx, dy)] <= 0) continue;
            const int l = stufe(dx, dy);
            const int typ = hausart(f);
            if (typ == 0) {
                // A street piece pointing at F, a road beside it or a bridge around it keeps the site free.
                const auto sperrt = [&](const Feld* n, int seite_zu_f) {
                    if (n == nullptr) return false;
                    if (n->wegart() == Wegart::stadtstrasse && (stueckmaske(n->wegteil()) & seite_zu_f) != 0) return true;
                    return n->wegart() == Wegart::schotter || n->wegart() == Wegart::asphalt;
                };
                if (sperrt(feld(dx + 1, dy), mask_ost) || sperrt(feld(dx, dy + 1), mask_sued) ||
                    sperrt(feld(dx, dy - 1), mask_nord) || sperrt(feld(dx - 1, dy), mask_west))
                    continue;
                bool bruecke = false;
                for (int i = -1; i <= 1; ++i)
                    for (int j = -1; j <= 1; ++j) {
                        const Feld* n = feld(dx + i, dy + j);
                        bruecke = bruecke || (n != nullptr && n->bridge());
                    }
                if (bruecke) continue;
                anhaengen(l, dx, dy);
                ++stellen_gesamt;
                continue;
            }
            // A house also counts as a site, so stellen_gesamt is free sites plus houses, and
            // haus_bauen's shares are percent of both.
            ++stellen_gesamt;
            const int k = klassenindex(typ);
            stadt_einw += einwohner_von(typ);
            ++haeuser_nach_stufe[static_cast<std::size_t>(l)][static_cast<std::size_t>(k)];
            versorgt = k;
            // Houses from erster_fueller up are counted but never listed, so they are never
            // upgraded.
            if (typ < erster_fueller) anhaengen(l, dx, dy);
        }
    int summe = 0;
    for (const int32_t letzter : kandidaten_letzter) summe += letzter;
    return summe;
}

void Stadt::einwohner_zaehlen() {
    stadt_einw = 0;
    for (int dx = 0; dx < seite; ++dx)
        for (int dy = 0; dy < seite; ++dy) {
            const Feld* f = feld(dx, dy);
            if (f != nullptr && f->stadtnum() == nummer) stadt_einw += einwohner_von(hausart(f));
        }
}

// Sums over the window: fields of no city add umland_wert, each house of this city adds 4 x (class
// + 1) (12 for class 2), and each building adds its value once through its gezaehlt mark.
// stadt_einw is recounted along the way.
int Stadt::attraktivitaet_berechnen() {
    stadt_einw = 0;
    einrichtungen.fill(0);
    int a = 0;
    for (int dx = 0; dx < seite; ++dx)
        for (int dy = 0; dy < seite; ++dy) {
            const Feld* f = feld(dx, dy);
            if (f == nullptr) continue;
            if (f->stadtnum() == 0) {
                a += umland_wert(*f);
                continue;
            }
            if (f->stadtnum() != nummer) continue;
            const int typ = hausart(f);
            if (typ >= 1 && typ < erster_fueller) {
                a += 4 * (klassenindex(typ) + 1);
                stadt_einw += einwohner_von(typ);
            }
            const int x = ursprung_x + dx, y = ursprung_y + dy;
            const int code = bauregeln != nullptr ? bauregeln->feld_gebaude_typ(x, y) : -2;
            if (code < 0 || gebaude_liste == nullptr) continue;
            Gebaude_basis* g = gebaude_liste->bei(f->geb_num());
            // A building spanning several fields is valued only on the first field met.
            if (g == nullptr || g->gezaehlt != 0) continue;
            const Gebaeudewert w = gebaeudewert(code);
            a += w.a;
            if (w.einrichtung >= 0) ++einrichtungen[static_cast<std::size_t>(w.einrichtung)];
            g->gezaehlt = 1;
        }
    for (std::size_t i = 0; i < spieldaten->stadtgroesse.size(); ++i)
        if (stadt_einw > spieldaten->stadtgroesse[i]) a += groessenbonus * static_cast<int>(i + 1);
    // The marks must be cleared, because einzugsgebiet_aufbauen skips any building whose gezaehlt
    // is not 0.
    if (gebaude_liste != nullptr) gebaude_liste->zaehlmarken_loeschen();
    attraktivitaet = a;
    return a;
}

// ---------------------------------------------------------------- editor growth, sites, dissolving

void Stadt::wachsen_lassen() {
    // Editor growth: draws a population target from the size thresholds, such as the second
    // threshold minus 0..149 at or below the first, or 150000 above the fourth. It then runs takt
    // until the population reaches the target or failures pass the limit.
    bauplatz_suchen();
    const int e = stadt_einw;
    const int32_t* g = spieldaten->stadtgroesse.data();
    const int r = platform::zufall();
    int32_t& ziel = spieldaten->ziel_einwohner;
    if (e <= g[0])
        ziel = g[1] - r % 150;
    else if (e <= g[1])
        ziel = g[2] - r % 300;
    else if (e <= g[2])
        ziel = g[3] - r % 600;
    else if (e <= g[3])
        ziel = g[3] + r % 6000;
    else
        ziel = 150000;
    fehlversuche = 0;
    neue_haeuser = 0;
    while (stadt_einw < ziel && fehlversuche <= fehlversuche_hoechstens) {
        // takt recomputes stadt_einw in both of its branches, which the loop condition relies on.
        takt();
        if (neue_haeuser == 1) {
            spieldaten->objekte_neu = 1;
            fenster::ansicht_ganz_aktualisieren();
            neue_haeuser = 0;
        }
    }
    // The last site is finished so no marker is left on the map.
    haus_fertigstellen();
    spieldaten->objekte_neu = 1;
    fenster::ansicht_aktualisieren();
}

void Stadt::haus_fertigstellen() {
    if (baustelle_x != keine) {
        Feld* f = karte_feld(baustelle_x, baustelle_y);
        const int typ = hausart(f);
        // Only a field that still shows a site type is replaced; the position is cleared either
        // way.
        if (typ >= erste_baustelle && typ <= hausarten) {
            f->wort8_setzen(baustelle_typ + nummer * 512);
            f->gebaude_setzen(0);
            f->stadtnum_setzen(nummer);
            if (spieldaten->feld_sichtbar(baustelle_x, baustelle_y)) spieldaten->objekte_neu = 1;
        }
    }
    baustelle_x = baustelle_y = keine;
}

// Gives the name slot back and returns every field of the city to no city, removing houses and
// city streets.
void Stadt::aufloesen(Stadt_liste& liste) {
    if (namensindex >= 0 && namensindex < Stadt_liste::namenzahl)
        liste.name_belegt[static_cast<std::size_t>(namensindex)] = 0;
    for (int dx = 0; dx < seite; ++dx)
        for (int dy = 0; dy < seite; ++dy) {
            Feld* f = feld(dx, dy);
            if (f == nullptr || f->stadtnum() != nummer) continue;
            if (hausart(f) != 0) f->wort8_setzen(0);
            f->stadtnum_setzen(0);
            if (f->wegart() != Wegart::stadtstrasse || f->wegteil() == 0) continue;
            if (bahnuebergang(f->wegteil())) {
                // A level crossing gives the rail back as it was before the street crossed it.
                f->wegart_setzen(Wegart::schiene);
                f->wegteil_setzen(schienenstueck(f->wegteil()));
                f->richtung_setzen(0);
                f->feldchange_setzen(1);
                continue;
            }
            // The junction is removed from the network before the field loses its number.
            if (f->knoten() && f->knotennummer() != 0 && wegenetz != nullptr) wegenetz->knoten_loeschen(f->knotennummer());
            f->wegteil_setzen(0);
            f->wegart_setzen(0);
            f->knoten_setzen(0);
            f->richtung_setzen(0);
            f->gleisr_setzen(0);
            f->knotennummer_setzen(0);
            f->belegt_setzen(0);
            f->ende_setzen(0);
            f->feldchange_setzen(1);
        }
}

// ---------------------------------------------------------------- influence

int Stadt::ueberschneidet(int x, int y, int w, int h) const {
    constexpr int pruefseite = seite - 1;  // the last column and row do not count
    if (w <= 0 || h <= 0) return 0;
    // Tests overlap with the window minus its last column and row: with origin (100, 100), a
    // rectangle starting at x = 100 + seite - 1 does not overlap.
    return x < ursprung_x + pruefseite && ursprung_x < x + w && y < ursprung_y + pruefseite && ursprung_y < y + h ? 1 : 0;
}

void Stadt::einfluss_addieren(int x, int y, int delta) {
    const int dx = x - ursprung_x, dy = y - ursprung_y;
    if (dx < 0 || dx >= seite || dy < 0 || dy >= seite) return;
    int32_t& e = einfluss_bei(dx, dy);
    const int64_t summe = static_cast<int64_t>(e) + delta;
    // Saturates: any sum below 0 becomes -1 and sums above INT32_MAX stop there, so 2 with delta
    // -5 gives -1.
    e = summe < 0 ? -1 : static_cast<int32_t>(std::min<int64_t>(summe, INT32_MAX));
}

std::array<int32_t, Stadt::zellen> Stadt::ringstufen() {
    std::array<int32_t, zellen> stufen_{};
    for (int dx = 0; dx < seite; ++dx)
        for (int dy = 0; dy < seite; ++dy) {
            // Cells within 3 of the centre on both axes have level 5; every two cells further out, one less.
            const int abstand = std::max(std::abs(dx - mitte), std::abs(dy - mitte));
            // Distance 7 gives 5 - (7 - 2) / 2 = 3; distance 12 and beyond give 0.
            stufen_[index(dx, dy)] = std::clamp(5 - (abstand - 2) / 2, 0, 5);
        }
    return stufen_;
}

// ---------------------------------------------------------------- saved block

void Stadt::speichern(BinaryWriter& aus) const {
    // The field order must match laden and block_pruefen.
    aus.write_i32(ursprung_x);
    aus.write_i32(ursprung_y);
    aus.write_i32(wartezeit);
    aus.write_i32(attraktivitaet);
    for (const int32_t v : strassenplan) aus.write_i32(v);
    for (const int32_t v : einfluss) aus.write_i32(v);
    aus.write_text(name);
    aus.write_i32(terminal_zaehler);
    for (const int32_t v : reserviert) aus.write_i32(v);
}

void Stadt::laden(BinaryReader& ein) {
    ursprung_x = ein.read_i32(ursprung_x);
    ursprung_y = ein.read_i32(ursprung_y);
    wartezeit = ein.read_i32();
    attraktivitaet = ein.read_i32();
    for (int32_t& v : strassenplan) v = ein.read_i32();
    for (int32_t& v : einfluss) v = ein.read_i32();
    ein.read_text(name);
    terminal_zaehler = ein.read_i32();
    for (int32_t& v : reserviert) v = ein.read_i32();
    // A pending site and the name index are not saved and restart empty; the saved attractiveness
    // is replaced by a recount of the loaded map.
    baustelle_x = baustelle_y = keine;
    namensindex = keine;
    attraktivitaet_berechnen();
}

Pruefung Stadt::block_pruefen(BinaryReader& ein) {
    const int32_t x = ein.read_i32(), y = ein.read_i32();
    if (!bytes_ueberspringen(ein, 8)) return Pruefung::kurz;
    bool gut = ursprung_gueltig(x) && ursprung_gueltig(y);
    for (int i = 0; i < zellen; ++i) {
        const int32_t v = ein.read_i32();
        // Every value is read even after one fails, so the stream ends at the block's end either
        // way.
        gut = gut && v >= 0 && v <= hoechstes_planteil;
    }
    for (int i = 0; i < zellen; ++i) gut = gut && ein.read_i32() >= -1;
    // Skips the name and the 16 bytes of terminal counter and reserved values.
    if (!bytes_ueberspringen(ein, namenslaenge + 16)) return Pruefung::kurz;
    if (ein.short_read()) return Pruefung::kurz;
    return gut ? Pruefung::gut : Pruefung::kaputt;
}

/*
 * Sets up and tears down the landscape instance and its map-wide helpers. The constructor creates
 * the helper objects, publishes itself in `landschaft`, clears the map and registers the "karte"
 * dump section. The destructor undoes the hook and the global only while this instance is the
 * published one. The map-wide bit operations do nothing without spieldaten. Slope and ground are
 * refreshed from the corner heights.
 */
#include "land/landschaft.h"

#include <cstdio>

#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "land/gelaende_regeln.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "platform/core/game_random.h"
#include "platform/headless/script.h"
#include "sites/bauregeln.h"
#include "sites/markierung.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

Landschaft* landschaft = nullptr;

namespace {
constexpr const char* dump_abschnitt = "karte";
}  // namespace

int pinselgroesse() { return fenster::pinsel().value_or(1); }

std::string karten_zeile() {
    if (spieldaten == nullptr) return {};
    // 2166136261 and 16777619 are the 32-bit FNV offset basis and prime.
    uint32_t hash = 2166136261u;  // FNV-1a over the corner heights
    int land = 0, wald = 0;
    for (const Feld& f : spieldaten->felder) {
        hash = (hash ^ static_cast<uint32_t>(f.hoehe())) * 16777619u;
        land += f.teile_art() != 0 ? 1 : 0;
        // This sums the forest value of each field.
        wald += f.wald();
    }
    int staedte = 0, gebaeude = 0;
    // A missing list counts as 0. Only occupied slots are counted.
    if (stadt_liste != nullptr)
        for (const auto& s : stadt_liste->staedte) staedte += s ? 1 : 0;
    if (gebaude_liste != nullptr)
        for (const auto& g : gebaude_liste->gebaeude) gebaeude += g ? 1 : 0;
    char zeile[128];
    // snprintf truncates instead of overrunning the buffer.
    std::snprintf(zeile, sizeof zeile, "karte hoehen %08x land %d wald %d staedte %d gebaeude %d", hash, land, wald,
                  staedte, gebaeude);
    return zeile;
}

Landschaft::Landschaft() {
    markierung = new Markierung;
    wegenetz = new Wegenetz;
    bauregeln = new Bauregeln;
    landschaft = this;
    karte_loeschen();
    // The line is built when the dump is taken, not here.
    platform::script::set_dump_section(dump_abschnitt, [] { return std::vector<std::string>{karten_zeile()}; });
}

Landschaft::~Landschaft() {
    // A destroyed instance that is no longer published leaves the newer instance's hook and global
    // untouched.
    if (landschaft == this) platform::script::remove_dump_section(dump_abschnitt);
    hilfsobjekte_loeschen();
    if (landschaft == this) landschaft = nullptr;
}

void Landschaft::hilfsobjekte_loeschen() {
    // Each pointer is nulled after deletion, so a second call deletes nothing.
    delete markierung;
    markierung = nullptr;
    delete wegenetz;
    wegenetz = nullptr;
    delete bauregeln;
    bauregeln = nullptr;
}

void Landschaft::karte_loeschen() {
    if (spieldaten == nullptr) return;
    for (Feld& feld : spieldaten->felder) {
        feld = Feld{};
        feld.feldchange_setzen(1);
    }
    spieldaten->landschaft_neu = 1;
    spieldaten->objekte_neu = 1;
}

void Landschaft::alles_neu_zeichnen() {
    if (spieldaten == nullptr) return;
    for (Feld& feld : spieldaten->felder) feld.feldchange_setzen(1);
}

void Landschaft::feldchange_loeschen() {
    if (spieldaten == nullptr) return;
    // A default field with only the redraw bit set, built once, is the mask passed to
    // bits_loeschen.
    static const Feld redraw = [] {
        Feld f;
        f.feldchange_setzen(1);
        return f;
    }();
    bits_loeschen(spieldaten->felder, redraw);
}

int Landschaft::neigung(int x, int y) const { return karten_form(spieldaten->felder, *vorgaben, x, y); }

void Landschaft::neigungen_berechnen() {
    for (int x = 0; x < karten_groesse; ++x)
        for (int y = 0; y < karten_groesse; ++y) feld_an(x, y).teile_diff_setzen(neigung(x, y));
}

void Landschaft::feld_auffrischen(int x, int y) {
    if (!auf_der_karte(x, y)) return;
    Feld& f = feld_an(x, y);
    f.teile_diff_setzen(neigung(x, y));
    // Fields at this height or above keep their ground.
    constexpr int keine_hoehe = 15;
    if (f.hoehe() >= keine_hoehe) return;
    const Bodenband band = boden_band(f.hoehe(), f.teile_diff());
    // A band with one variant takes erster without drawing a random number. For example, erster 4
    // and anzahl 3 give 4..6.
    f.teile_art_setzen(band.erster + (band.anzahl > 1 ? platform::zufall() % band.anzahl : 0));
}

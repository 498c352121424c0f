/*
 * Places a city's car, moves it step by step, and saves and restores it. The constructor and
 * naechster_halt put the car on a street field through ausrichten_auf_strasse, which picks a
 * heading and lane and claims the lane mark. The shared stadtauto_versuche counter caps how many
 * placement attempts are made. takt runs 32 steps per field: at step 16 the car moves on by
 * feld_weiter or, once ankunft has counted down, is placed anew; at step 0 the picture catches up.
 * The destructor gives back any mark the car still holds.
 */
#include "vehicles/stadtauto.h"

#include "cities/stadt.h"
#include "cities/stadt_liste.h"
#include "platform/core/game_random.h"
#include "state/spieldaten.h"
#include "vehicles/basissatz.h"
#include "vehicles/feldmarken.h"
#include "vehicles/strassenspur.h"

namespace ss = strassenspur;

namespace {

// Besides the car's own speed model, this is the type index tempo_code reads for gravel and
// asphalt speeds.
constexpr int stadtauto_tempo_modell = 6;
constexpr int strassenfelder = 20;  // plain city-street fields before the car moves to another street

// Fields sit at fixed byte offsets: integers at 0 to 20, the picture rectangle at 24, the position
// at 44 and five integers from 108. The last integer ends at 132, the record length.
constexpr auto felder = [](auto& s, auto& f) {
    s.i32(0, f.waggon_anzahl);
    s.i32(4, f.aktiv);
    s.i32(8, f.wartezeit);
    s.i32(12, f.art);
    s.i32(16, f.nummer);
    s.i32(20, f.modell);
    basissatz::bildrechteck(s, 24, f.bild_rect, f.reserve_c);
    s.position(44, f.position());
    s.i32(108, f.ankunft);
    s.i32(112, f.im_tunnel);
    s.i32(116, f.auf_bruecke);
    s.i32(120, f.versteckt);
    s.i32(124, f.wegart);
    s.i32(128, f.besitzer);
};

}  // namespace

int32_t stadtauto_versuche = 0;

// The counter is reset first, so a field that does not fit gives naechster_halt (when a city is
// named) its own 11 tries. schritt 15 makes the first takt step reach 16 and decide at once.
Stadtauto::Stadtauto(int x, int y, int stadt) : Fahrzeug(x, y, 0, art_stadtauto) {
    waggon_anzahl = 0;
    wegart = 1;
    ladung_produkt = ladung_menge = 0;
    entfernen = 0;
    tempo_modell = stadtauto_tempo_modell;
    stadtauto_versuche = 0;
    anfahrzaehler = 0;
    tempo_stufe = schritte_je_takt = 1;
    ankunft = strassenfelder;
    besitzer = stadt;
    aktiv = 1;
    im_tunnel = auf_bruecke = versteckt = 0;
    const bool passt = ausrichten_auf_strasse(x, y);
    schritt = 15;
    richtung_neu = richtung;
    bild_x = feld_x;
    bild_y = feld_y;
    if (!passt && stadt > 0) naechster_halt();
    if (stadtauto_versuche > 10) entfernen = 1;
}

// Example: piece 1 with an odd random number heads south on lane 1, and the low nibble keeps north
// as the back direction.
bool Stadtauto::ausrichten_auf_strasse(int x, int y) {
    const int teil = feldwert(x, y, &Feld::wegteil);
    const bool laengs_y = teil == 1 || teil == 12 || teil == 15;
    const bool laengs_x = teil == 2 || teil == 13 || teil == 14;
    richtung = 0;
    spur = 0;
    if (laengs_y || laengs_x) {
        const bool ungerade = platform::zufall() % 2 == 1;
        if (laengs_y) {
            richtung = ungerade ? static_cast<uint8_t>(SUEDEN << 4 | NORDEN) : static_cast<uint8_t>(NORDEN << 4 | SUEDEN);
            spur = ungerade ? 1 : 2;
        } else {
            richtung = ungerade ? static_cast<uint8_t>(WESTEN << 4 | OSTEN) : static_cast<uint8_t>(OSTEN << 4 | WESTEN);
            spur = ungerade ? 2 : 1;
        }
        // On a tunnel mouth, as for every road vehicle there, the lane is the tunnel's: the mark the
        // car releases as it drives off or is deleted, and the one a load gives it.
        ss::spur_markieren(x, y, spur);
    }
    // A piece on neither axis leaves heading 0 and so fails here.
    if ((feldwert(x, y, &Feld::richtung) & (richtung >> 4)) != 0 && (richtung >> 4) != 0) {
        haelt_marke = true;
        return true;
    }
    // Only the mark this car placed is taken back; another vehicle's lane stays.
    ss::spur_loesen(x, y, spur);
    haelt_marke = false;
    return false;
}

Stadtauto::~Stadtauto() {
    route.leeren();
    if (haelt_marke) ss::marke_loesen(feld_x, feld_y, spur, im_tunnel, auf_bruecke, knoten_ausgang, true);
}

// Each pass counts one attempt. With no city or no street found, the car is marked for removal.
// After the tenth attempt it returns unplaced, and callers check the counter.
void Stadtauto::naechster_halt() {
    for (;;) {
        const Stadt* stadt = stadt_liste != nullptr ? stadt_liste->stadt_nummer(besitzer) : nullptr;
        int x = -1, y = -1;
        const bool gefunden = stadt != nullptr && stadt->zufalls_strasse(x, y);
        ++stadtauto_versuche;
        if (!gefunden) {
            entfernen = 1;
            return;
        }
        if (stadtauto_versuche > 10) return;
        feld_x = bild_x = alt_x = static_cast<uint8_t>(x);
        feld_y = bild_y = alt_y = static_cast<uint8_t>(y);
        waggon_anzahl = 0;
        wegart = 1;
        modell = erstes_stadtauto + platform::zufall() % 5;
        ladung_produkt = ladung_menge = 0;
        ankunft = strassenfelder;
        tempo_modell = stadtauto_tempo_modell;
        anfahrzaehler = 0;
        tempo_stufe = schritte_je_takt = 1;
        schritt = 15;
        im_tunnel = auf_bruecke = versteckt = 0;
        const bool passt = ausrichten_auf_strasse(x, y);
        richtung_neu = richtung_alt = richtung;
        // The junction exit starts as the back direction.
        knoten_ausgang = richtung & 0x0F;
        if (passt) return;
    }
}

// Road kinds other than these three keep the previous step count.
void Stadtauto::tempo() {
    switch (feldwert(feld_x, feld_y, &Feld::wegart)) {
    case Wegart::stadtstrasse: schritte_je_takt = 1; break;
    case Wegart::schotter: schritte_je_takt = ss::tempo_code(tempo_modell, 0); break;
    case Wegart::asphalt: schritte_je_takt = ss::tempo_code(tempo_modell, 1); break;
    default: break;
    }
}

int Stadtauto::takt() {
    auto sicht = [this] { sichtbar = spieldaten != nullptr ? spieldaten->feld_sichtbar(feld_x, feld_y) : 0; };
    if (wartezeit > 0 || entfernen == 1) {
        if (wartezeit > 0) --wartezeit;
        sicht();
        return 0;
    }
    // schritte_je_takt is read again on every pass, so a change made by tempo applies within the
    // same tick.
    for (int k = 0; k < schritte_je_takt;) {
        tempo();
        ++k;
        schritt = (schritt + 1) % 32;
        // At the halfway point on a portal, the hidden state follows the tunnel flag. On leaving
        // the tunnel the car is shown, or drawn as on a bridge (2) while auf_bruecke is set.
        if (feldbit(bild_x, bild_y, &Feld::tportal) && schritt == 16) {
            if (versteckt == 1 && im_tunnel == 0) versteckt = auf_bruecke == 1 ? 2 : 0;
            else if (versteckt != 1 && im_tunnel == 1) versteckt = 1;
        }
        bruecke_zeichenstand(*this, auf_bruecke, versteckt);
        if (schritt == 16) {
            if (ankunft == 0) {
                // haelt_marke is cleared so the destructor does not release this lane again. The
                // counter reset gives the new placement its own tries.
                ss::belegt_setzen(feld_x, feld_y, ss::belegt(feld_x, feld_y) - spur);
                haelt_marke = false;
                stadtauto_versuche = 0;
                naechster_halt();
            } else {
                feld_weiter();
                sicht();
            }
            if (entfernen == 1) return 0;
        }
        if (schritt == 0) {
            geraeusch = 0;
            bild_x = feld_x;
            bild_y = feld_y;
            const bool ende = feldbit(bild_x, bild_y, &Feld::brueckenende);
            if (ende && versteckt == 0) versteckt = 2;
            if (!ende && !feldbit(bild_x, bild_y, &Feld::bridge) && versteckt == 2) versteckt = 0;
            richtung_alt = richtung;
            richtung = richtung_neu;
            // Only plain city-street fields outside junctions and tunnels count down the 20.
            if (!feldbit(feld_x, feld_y, &Feld::knoten) && feldwert(feld_x, feld_y, &Feld::wegart) == Wegart::stadtstrasse &&
                im_tunnel == 0)
                --ankunft;
        }
        // A wait set by the move ends the tick early.
        if (wartezeit > 0) return 0;
    }
    return 0;
}

const Fahrzeug::Satzform& Stadtauto::satzform() const {
    // Built once from the record length and the field layout.
    static constexpr Satzform form = basissatz::satzform<Stadtauto>(satzlaenge_stadtauto, felder);
    return form;
}

// Junction counters count on terminals too; the owner is the city number read.
void Stadtauto::nach_dem_lesen() {
    strassenmarken(true);
    aktiv = 1;
}

// The owner must be a city number from 1 to 63.
bool Stadtauto::satz_gueltig() const { return Fahrzeug::satz_gueltig() && besitzer >= 1 && besitzer <= 63; }

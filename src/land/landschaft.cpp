#include "land/landschaft.h"

#include "app/hauptdialog.h"
#include "land/gelaende_regeln.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "platform/core/game_random.h"
#include "sites/bauregeln.h"
#include "sites/markierung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

Landschaft* landschaft = nullptr;

int pinselgroesse() { return hauptdialog == nullptr ? 1 : hauptdialog->pinsel; }

Landschaft::Landschaft() {
    markierung = new Markierung;
    wegenetz = new Wegenetz;
    bauregeln = new Bauregeln;
    landschaft = this;
    karte_loeschen();
}

Landschaft::~Landschaft() {
    hilfsobjekte_loeschen();
    if (landschaft == this) landschaft = nullptr;
}

void Landschaft::hilfsobjekte_loeschen() {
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
    constexpr int keine_hoehe = 15;
    if (f.hoehe() >= keine_hoehe) return;
    const Bodenband band = boden_band(f.hoehe(), f.teile_diff());
    f.teile_art_setzen(band.erster + (band.anzahl > 1 ? platform::zufall() % band.anzahl : 0));
}

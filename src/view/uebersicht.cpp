// The overview: every field as a 4 x 2 pixel symbol by what stands on it and who owns it, filtered by
// the control panel's legend, drawn whole into the back buffer.
#include "app/hauptdialog.h"
#include "sites/bauregeln.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "view/spiel_feld.h"

namespace {

// A cell of both symbol sheets is 64 x 40, and copying it at uebersicht_zoom shrinks it to the
// field's 4 x 2 pixel symbol.
constexpr int zelle_breite = 64;
constexpr int zelle_hoehe = 40;
// This is the row for fields no company owns. It sits right below the four company rows at 0, 40,
// 80 and 120 (4 x 40 = 160).
constexpr int neutrale_zeile = 160;
// Every copy and the sweep's geometry use this value, so the symbols and their positions share one
// scale.
constexpr int uebersicht_zoom = 16;

// Legend entries.
constexpr size_t stahlwerke = 4, chemiewerke = 5, saegewerke = 6, minen = 7, fabriken = 8, lager = 9, laeden = 10,
                 asphalt = 11;

// These are the building codes from feld_gebaude_typ that count as factories (14..19, 37..39) or,
// on the next line, as shops (21..26, 40, 41).
bool ist_fabrik(int t) { return (t >= 14 && t <= 19) || (t >= 37 && t <= 39); }
bool ist_laden(int t) { return (t >= 21 && t <= 26) || t == 40 || t == 41; }

// Paints one field per call into the back buffer. gezeichnet_ is reset for each field and set by
// every symbol copy, so the terrain fallback runs only when no test drew.
class Uebersichtsmaler {
public:
    // Keeps only a reference to the filter; both arrays that uebersicht_zeichnen passes outlive
    // the painter.
    Uebersichtsmaler(Spieldaten& d, int drehung, const std::array<uint8_t, 20>& filter)
        : d_(d), hinten_(d.sicht_puffer[SPIEL_FELD::puffer_hinten]), drehung_(drehung), f_(filter) {}

    // The tests run in order, and each passing one copies over the cell drawn before it, so the
    // last match wins.
    void feld(const Feldpunkt& p) {
        const Feld& f = feld_an(p.x, p.y);
        const int form = f.teile_diff();
        // The field's form picks its slope column for this rotation, and forms past the rotation
        // table fall back to column 0. The asphalt symbol and the terrain fallback both use this
        // column.
        const int c = form < Vorgabedaten::neigung_anzahl
                          ? vorgaben->neigung_drehung[static_cast<size_t>(drehung_)][static_cast<size_t>(form)]
                          : 0;
        const auto o = static_cast<size_t>(f.spieler());
        // The owner's colour picks the company row; firma draws nothing for a colour outside 0..3.
        const int k = d_.spielerfarbe[o];
        gezeichnet_ = false;
        const auto neutral = [&](int spalte) { zelle(p, spalte * zelle_breite, neutrale_zeile); };
        const auto firma = [&](int spalte) {
            if (k >= 0 && k <= 3) zelle(p, spalte * zelle_breite, k * zelle_hoehe);
        };
        // A city house shows as neutral column 0 whatever the legend says.
        if (f.stadtnum() > 0 && !f.wald() && !f.bridge() && !f.gebaude() && f.stadtb() > 0) neutral(0);
        const int weg = f.wegart();
        if (weg == Wegart::stadtstrasse || weg == Wegart::schotter) neutral(0);
        // Asphalt needs legend entry 0 and its own entry, and is drawn in the slope column of the
        // owner's row.
        if (weg == Wegart::asphalt && an(0) && an(asphalt)) firma(c);
        // Each way kind from schiene to supraleiter uses legend entry fabriken plus its Wegart
        // value, and also needs the owner's entry o.
        if (weg >= Wegart::schiene && weg <= Wegart::supraleiter && an(o) && an(fabriken + static_cast<size_t>(weg)))
            firma(c);
        // A building is tested last, so a truck terminal on its road shows as the company's building.
        const int t = bauregeln != nullptr ? bauregeln->feld_gebaude_typ(p.x, p.y) : -2;
        // Raw-material sites 10..13 take neutral columns 1..4, each behind its own entry. A site
        // whose entry is off matches no later branch, since the last one excludes 10..13. So a
        // mine with minen off keeps only a road symbol or the terrain.
        if (t == 10 && an(minen)) neutral(1);
        else if (t == 11 && an(saegewerke)) neutral(2);
        else if (t == 12 && an(chemiewerke)) neutral(3);
        else if (t == 13 && an(stahlwerke)) neutral(4);
        else if (ist_fabrik(t)) { if (an(o) && an(fabriken)) firma(0); }
        else if (t == 20) { if (an(o) && an(lager)) firma(0); }
        else if (ist_laden(t)) { if (an(o) && an(laeden)) firma(0); }
        else if (t >= 27 && t <= 31) neutral(0);
        else if (t >= 0 && t <= 41 && !(t >= 10 && t <= 13)) { if (an(o)) firma(0); }
        // Fallback: the terrain sheet's cell in slope column c and in the row of the field's
        // teile_art.
        if (!gezeichnet_)
            hinten_.kopieren_grafik(d_.gelaende_grafik, p.px, p.py, c * zelle_breite, zelle_hoehe * f.teile_art(),
                                    zelle_breite, zelle_hoehe, 0, uebersicht_zoom);
    }

private:
    // Only an entry of exactly 1 counts as on.
    bool an(size_t eintrag) const { return f_[eintrag] == 1; }
    void zelle(const Feldpunkt& p, int sx, int sy) {
        hinten_.kopieren_bild(d_.ueber, p.px, p.py, sx, sy, zelle_breite, zelle_hoehe, 0, uebersicht_zoom);
        gezeichnet_ = true;
    }

    Spieldaten& d_;
    Flaeche& hinten_;
    int drehung_;
    const std::array<uint8_t, 20>& f_;
    bool gezeichnet_ = false;
};

}  // namespace

void SPIEL_FELD::uebersicht_zeichnen() {
    Spieldaten& d = *spieldaten;
    if (vorgaben == nullptr) return;
    // Fills the whole back buffer with index 0 first, so nothing the sweep misses keeps an older
    // picture.
    d.sicht_puffer[puffer_hinten].fuellen(0, 0, d.sicht_breite, d.sicht_hoehe, 0);
    // This array is used when there is no control panel, so every symbol shows.
    static constexpr std::array<uint8_t, 20> alle_an = [] {
        std::array<uint8_t, 20> a{};
        a.fill(1);
        return a;
    }();
    // Works on a copy of the view's geometry, so setting the overview zoom leaves the view's own
    // zoom untouched.
    Sicht_geometrie uebersicht = *this;
    uebersicht.zoom = uebersicht_zoom;
    const Felddurchlauf lauf(uebersicht, d.drehung, d.bildschirm_breite);
    Uebersichtsmaler maler(d, lauf.drehung(), hauptdialog != nullptr ? hauptdialog->legende_an : alle_an);
    lauf.durchlaufen(d.felder, [&](const Feldpunkt& p) { maler.feld(p); });
}

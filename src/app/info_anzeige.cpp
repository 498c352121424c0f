// The info area of the selected object and the build preview on the panel.
#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "buildings/gebaeude_basis.h"
#include "controls/kartenansicht_dienste.h"
#include "sites/markierung.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "vehicles/fahrzeug.h"
#include "view/spiel_feld.h"

namespace {

// Kinds above this value, or below 0, make on_info_anzeigen return without drawing anything.
constexpr int hoechste_info_art = 34;
constexpr int ton_kanal = 3;

}  // namespace

Anzeige_flaechen HAUPTDIALOG::anzeige() {
    return {puffer, hintergrund, spieldaten->schrift_1, vorgaben->breiten_schrift_1};
}

Info_ziel HAUPTDIALOG::info_ziel() {
    // The copy callback receives the drawn rectangle and passes its corner and size to
    // fenster_kopieren, so only that part reaches the window.
    return {anzeige(), info_bild, [this](platform::Rect r) { fenster_kopieren(r.left, r.top, r.width(), r.height()); }};
}

// Kind 0 resets the sub-bar and button commands once, on the switch to 0, and draws an empty area.
// Every other kind builds its sheet through infoblatt. The full layout is drawn only when the kind
// differs from the last call; otherwise only the values are redrawn. A missing sheet, for example
// a building kind without a selected building, leaves the area as it was.
int32_t HAUPTDIALOG::on_info_anzeigen(uint32_t /*w*/, int32_t /*l*/) {
    const int art = spieldaten->info_art;
    if (art < 0 || art > hoechste_info_art || vorgaben == nullptr) return 0;
    if (art == 0) {
        if (letzte_info_art != 0) {
            unterleiste_anzahl = 0;
            unterleiste_gedrueckt.fill(0);
            knopf_befehl.fill(0);
            letzte_info_art = 0;
        }
        info_neu_zeichnen(info_ziel(), {}, info_oben);
        return 0;
    }
    const std::optional<Infoblatt> blatt = infoblatt({art, gewaehltes_gebaeude, gewaehltes_fahrzeug, info_x, info_y});
    if (!blatt) return 0;
    // Shops and stations mark their catchment on every redraw; every other rebuild clears the marks.
    if (blatt->einzugsbereich && gewaehltes_gebaeude != nullptr) {
        if (markierung != nullptr) markierung->einzugsbereich(gewaehltes_gebaeude->x, gewaehltes_gebaeude->y);
    } else if (art != letzte_info_art && spiel_feld != nullptr) {
        spiel_feld->umrisse_loeschen();
        if (markierung != nullptr) markierung->loeschen();
        spiel_feld->ansicht_aktualisieren();
    }
    if (art != letzte_info_art) {
        letzte_info_art = art;
        unterleiste_gedrueckt.fill(0);
        knopf_befehl.fill(0);
        // The rename button becomes the only sub-bar entry when the sheet carries a rename kind: 0
        // for a city, 1 for a terminal. Without one, text index 0 is stored but no sub-bar is
        // drawn.
        unterleiste_anzahl = blatt->umbenennen >= 0 ? 1 : 0;
        unterleiste_text[0] = std::max(blatt->umbenennen, 0);
        if (blatt->umbenennen >= 0) knopf_befehl[0] = ID_RENAME;
        info_neu_zeichnen(info_ziel(), *blatt, info_oben);
        if (unterleiste_anzahl > 0) unterleiste_zeichnen();
    } else {
        info_werte_zeichnen(info_ziel(), *blatt);
    }
    if (blatt->ton && sound_verwaltung != nullptr) {
        const Kartenansicht_dienste* ansicht = kartenansicht();
        // Without a map view the pan is 0.
        const int pan = ansicht != nullptr ? ansicht->stereo_balance(blatt->ton->x, blatt->ton->y) : 0;
        sound_verwaltung->abspielen(blatt->ton->effekt, ton_kanal, pan);
    }
    return 0;
}

void HAUPTDIALOG::gebaude_vorschau_info() {
    if (spiel_feld == nullptr || vorgaben == nullptr) return;
    // Previews draw at vorschau_oben instead of info_oben, and every call redraws the whole layout
    // rather than only the values.
    info_neu_zeichnen(info_ziel(), laden_vorschau(spiel_feld->feld_x, spiel_feld->feld_y), vorschau_oben);
}

void HAUPTDIALOG::terminal_vorschau_info() {
    if (spiel_feld == nullptr || vorgaben == nullptr) return;
    info_neu_zeichnen(info_ziel(), gebaeude_vorschau(spiel_feld->feld_x, spiel_feld->feld_y), vorschau_oben);
}

// The selection is cleared only when it points at exactly this building, so later info redraws
// never reach the removed object through gewaehltes_gebaeude.
void HAUPTDIALOG::gebaeude_entfernt(const Gebaude_basis& gebaeude) {
    if (gewaehltes_gebaeude == &gebaeude) gewaehltes_gebaeude = nullptr;
}

void HAUPTDIALOG::fahrzeug_entfernt(const Fahrzeug& fahrzeug) {
    if (gewaehltes_fahrzeug == &fahrzeug) gewaehltes_fahrzeug = nullptr;
}

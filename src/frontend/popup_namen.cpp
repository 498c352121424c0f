/*
 * Implements the three name pop-ups on a common base. The base loads the scr_/scb_<bild> pictures,
 * seeds the text line and routes typing through Text_eingabe. The company-name pop-up adds four
 * colour boxes drawn from the button strip and returns colour, text and length in antwort. The
 * station and city pop-ups write the typed name straight into the building or city before
 * reporting their close. Every OK also sets the map's tool back to the pointer.
 */
#include "frontend/popup_namen.h"

#include <algorithm>

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt.h"
#include "cities/stadt_liste.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/canvas.h"
#include "platform/core/window_system.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace {

constexpr int ordner_grafik = 0;

constexpr Knopf spielername_knoepfe[] = {{ID_LOAD_OK, 128, 211, 108, 40, 32}};
constexpr Knopf umbenennen_knoepfe[] = {{ID_LOAD_OK, 128, 151, 108, 40, 0}};

// Checked for null because a pop-up can be open without a game field.
void werkzeug_zeiger() {
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
}

// Both lookups return null when their list is absent, so every caller checks the result.
Gebaude_basis* station(int nummer) { return gebaude_liste != nullptr ? gebaude_liste->bei(nummer) : nullptr; }

// The pop-up holds a zero-based index, while the city list counts from 1: index 0 asks for city 1.
Stadt* stadt_von(int index) { return stadt_liste != nullptr ? stadt_liste->stadt_nummer(index + 1) : nullptr; }

}  // namespace

// --- shared ---

uint32_t Namens_popup::standardknopf() const { return ID_LOAD_OK; }

void Namens_popup::namen_oeffnen(HAUPTDIALOG& panel, int bild, std::string_view anfang, bool sichtbar) {
    const std::string n = std::to_string(bild);
    bilder_laden(ordner_grafik, "scr_" + n + ".zbf", "scb_" + n + ".zbf");
    text.grenze = Text_eingabe::grenze_name;
    text.setzen(anfang, schrift_1_breiten());
    ueber_karte_erzeugen(panel, sichtbar);
}

void Namens_popup::inhalt_zeichnen() { text.zeichnen(seite, zeile_ort.x, zeile_ort.y, zeile_breite); }

void Namens_popup::OnChar(uint32_t zeichen) {
    // A true result passes the key on to the base pop-up's handler; otherwise only the text line
    // is redrawn.
    if (text.zeichen(zeichen, schrift_1_breiten())) {
        Panel_popup::OnChar(zeichen);
        return;
    }
    text.zeigen(*this, zeile_ort.x, zeile_ort.y, zeile_breite);
}

void Namens_popup::on_command(uint32_t id) {
    if (id == ID_LOAD_OK) on_load_ok();
}

std::vector<std::string> Namens_popup::skriptzeilen() const {
    return {"name laenge " + std::to_string(text.laenge) + " text " + text.text};
}

// --- company name and colour ---

std::span<const Knopf> POPUP_SPIELERNAME::knopftabelle() const { return spielername_knoepfe; }

void POPUP_SPIELERNAME::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t, bool sichtbar) {
    // Only the two low bits are kept, so the stored colour always maps to one of the four boxes;
    // for example, 6 becomes 2.
    farbe = spieldaten->spielerfarbe[0] & 3;
    cursor_zur_mitte = true;
    namen_oeffnen(panel, 39, spieldaten->spielername_text(0), sichtbar);
}

int POPUP_SPIELERNAME::farbfeld_bei(platform::Point p) {
    for (int i = 0; i < static_cast<int>(farbfelder.size()); ++i) {
        const platform::Point f = farbfelder[static_cast<size_t>(i)];
        // A half-open test: the box at x 20 covers 20..35 with feldgroesse 16, so a click at x 36
        // misses it.
        if (p.x >= f.x && p.x < f.x + feldgroesse && p.y >= f.y && p.y < f.y + feldgroesse) return i;
    }
    return -1;
}

// The chosen box framed, the others plain; the strip's frames are transparent inside, so the colour
// printed on the page shows through.
void POPUP_SPIELERNAME::farben_zeichnen() {
    if (!seite.existiert()) return;
    for (int i = 0; i < static_cast<int>(farbfelder.size()); ++i) {
        const platform::Point f = farbfelder[static_cast<size_t>(i)];
        // The source x in the strip is 0 for the chosen box's framed image and feldgroesse for the
        // plain one.
        seite.kopieren_flaeche(knopfleiste, f.x, f.y, i == farbe ? 0 : feldgroesse, 0, feldgroesse, feldgroesse, 0,
                               1);
    }
}

void POPUP_SPIELERNAME::inhalt_zeichnen() {
    Namens_popup::inhalt_zeichnen();
    farben_zeichnen();
}

void POPUP_SPIELERNAME::OnLButtonDown(uint32_t, platform::Point punkt) {
    // A click outside the boxes keeps the colour but still redraws them.
    const int i = farbfeld_bei(punkt);
    if (i >= 0) farbe = i;
    farben_zeichnen();
    if (!seite.existiert()) return;
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(spieldaten->gelaende_grafik.palette);
    const platform::Point erstes = farbfelder[0];
    // Only the band from the first box's left edge to the last box's right edge reaches the
    // window: 212 + 16 - 20 = 208 pixels wide and 16 high.
    const int band = farbfelder.back().x + feldgroesse - erstes.x;
    wing_kopieren(c, erstes.x, erstes.y, band, feldgroesse, seite.surface(), erstes.x, erstes.y);
}

void POPUP_SPIELERNAME::on_load_ok() {
    // The panel's close handler reads these three fields.
    antwort.wahl = farbe;
    antwort.text = text.text;
    antwort.laenge = text.laenge;
    werkzeug_zeiger();
    schliessen_melden(UM_SPIELERNAME_SCHLIESSEN, 0);
}

std::vector<std::string> POPUP_SPIELERNAME::skriptzeilen() const {
    std::vector<std::string> z = Namens_popup::skriptzeilen();
    z.push_back("name farbe " + std::to_string(farbe));
    return z;
}

// --- station and city ---

std::span<const Knopf> POPUP_TERMINALNAME::knopftabelle() const { return umbenennen_knoepfe; }
std::span<const Knopf> POPUP_STADTNAME::knopftabelle() const { return umbenennen_knoepfe; }

void POPUP_TERMINALNAME::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t l, bool sichtbar) {
    gebaeude = l;
    const Gebaude_basis* b = station(l);
    // A missing building, or a building without a name, starts the line empty.
    const char* name = b != nullptr ? b->name() : nullptr;
    namen_oeffnen(panel, 40, name != nullptr ? name : "", sichtbar);
    if (sound_verwaltung != nullptr) sound_verwaltung->cd_fortsetzen();
}

void POPUP_TERMINALNAME::on_load_ok() {
    // The text without its cursor is copied into a string, so name_setzen gets a zero-terminated
    // string.
    const std::string neu(text.ohne_cursor());
    if (Gebaude_basis* b = station(gebaeude)) b->name_setzen(neu.c_str());
    werkzeug_zeiger();
    schliessen_melden(UM_TERMINALNAME_SCHLIESSEN, 0);
}

void POPUP_STADTNAME::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t l, bool sichtbar) {
    stadt = l;
    const Stadt* s = stadt_von(l);
    namen_oeffnen(panel, 41, s != nullptr ? std::string_view(s->name.data()) : std::string_view{}, sichtbar);
    if (sound_verwaltung != nullptr) sound_verwaltung->cd_fortsetzen();
}

void POPUP_STADTNAME::on_load_ok() {
    const std::string_view neu = text.ohne_cursor();
    // The word zauberwort leaves the city name unchanged and adds zauberbetrag to player 0's
    // money.
    if (neu == zauberwort) {
        spieldaten->geld[0] += zauberbetrag;
    } else if (Stadt* s = stadt_von(stadt)) {
        // The array is zeroed first and at most size - 1 bytes are copied into it. The name
        // therefore always ends in a zero byte, and a longer entry is cut short.
        s->name.fill(0);
        std::copy_n(neu.begin(), std::min(neu.size(), s->name.size() - 1), s->name.begin());
    }
    werkzeug_zeiger();
    schliessen_melden(UM_STADTNAME_SCHLIESSEN, 0);
}

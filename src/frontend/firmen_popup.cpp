/*
 * Helpers the company pop-ups share: resuming the CD track under the music rules, and writing one
 * line of font-1 text, left- or right-aligned, into a picture.
 */
#include "frontend/firmen_popup.h"

#include "gfx/flaeche.h"
#include "screens/laden_angaben.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace firmen_popup {

namespace {

constexpr int textfarbe = 10;

bool schrift_da(const Flaeche& ziel) {
    return ziel.existiert() && spieldaten->schrift_1.existiert() && vorgaben != nullptr;
}

}  // namespace

void musik_fortsetzen(bool sperre_beachten) {
    if (sound_verwaltung == nullptr) return;
    if (sperre_beachten && spieldaten->musik_gesperrt != 0) return;
    // While any window is open and an in-game track plays, the music is left alone.
    if (spieldaten->fenster_offen != 0 && sound_verwaltung->cd_titel >= Sound_verwaltung::erster_listentitel) return;
    sound_verwaltung->cd_fortsetzen();
}

void text_links(Flaeche& ziel, std::string_view text, int links, int y) {
    if (ziel.existiert()) laden_angaben::schreiben(ziel, text, links, y, textfarbe);
}

void text_rechts(Flaeche& ziel, std::string_view text, int rechts, int y) {
    // Checks font and vorgaben as well, since the width comes from vorgaben.
    if (!schrift_da(ziel)) return;
    // Right alignment subtracts the text's width: a 48-pixel text ending at 300 starts at 252.
    text_links(ziel, text, rechts - vorgaben->textbreite_1(text), y);
}

}  // namespace firmen_popup

/*
 * Answers the shop lists' colour questions from the player's money, and puts the chosen entry's
 * picture onto the page's window, or the page's own frame where no picture is loaded.
 */
#include "screens/kaufliste.h"

#include "controls/listbox.h"
#include "frontend/fenster_muster.h"
#include "platform/core/window_system.h"
#include "gfx/fenster_kopie.h"
#include "state/spieldaten.h"

namespace kaufliste {

bool leistbar(int64_t preis) { return spieldaten->geld[0] >= preis; }

uint8_t zeilenfarbe(int64_t preis) { return leistbar(preis) ? farbe_leistbar : farbe_zu_teuer; }

// Stops at the first row whose colour differs; an empty price span gives false, so nothing is
// recoloured.
bool farben_veraltet(const LISTBOX& liste, std::span<const int64_t> preise) {
    for (size_t k = 0; k < preise.size(); ++k)
        if (liste.farben[k] != zeilenfarbe(preise[k])) return true;
    return false;
}

}  // namespace kaufliste

// With a loaded picture the whole picture is drawn from its (0, 0); without one the same rectangle
// is taken from the page at the picture's place, so the frame shows through. Without either,
// nothing is drawn.
void Kaufbild::zeigen(platform::Canvas& c, int seite_x, int seite_y, const Flaeche& seite) const {
    const Flaeche& quelle = bild_.existiert() ? bild_ : seite;
    const int sx = bild_.existiert() ? 0 : x_;
    const int sy = bild_.existiert() ? 0 : y_;
    if (!quelle.existiert()) return;
    wing_kopieren(c, seite_x + x_, seite_y + y_, breite_, hoehe_, quelle.surface(), sx, sy);
}

void Kaufbild::zeigen(const Vollbild_seite& s) const {
    platform::WindowSystem* fenster = s.window_system();
    if (fenster == nullptr || !fenster->alive(s.id())) return;
    // The canvas is taken only after the window is known to be alive.
    platform::Canvas c = fenster->canvas(s.id());
    c.use_palette(s.knopfleiste.palette);
    zeigen(c, s.seite_x, s.seite_y, s.seite);
}

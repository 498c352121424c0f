/*
 * Shows the city-growth progress as a bar with a caption and a cancel button. `seite_herstellen`
 * restores the page from the clean copy in `sauber` and fills the bar to `erledigt` out of
 * `gesamt`. `fortschritt_zeichnen` adds the caption chosen by `stopp` and copies the page to the
 * window. Cancel sets `stopp`, redraws and makes `erledigt` equal `gesamt`.
 */
#include "frontend/popup_stadtwachstum.h"

#include <algorithm>

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/canvas.h"
#include "platform/core/window_system.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

constexpr int ordner_grafik = 0;
constexpr platform::Point text_ort{56, 52};
constexpr platform::Rect balken = platform::Rect::from_size(52, 77, POPUP_STADTWACHSTUM::balken_laenge, 17);
constexpr uint8_t balken_farbe = 195;
constexpr uint8_t text_farbe = 10;

constexpr Knopf knoepfe[] = {
    {ID_STADTWACHS_ABBRUCH, 102, 178, 108, 40, 0},
};

}  // namespace

std::span<const Knopf> POPUP_STADTWACHSTUM::knopftabelle() const { return knoepfe; }

// The two message arguments and the visibility flag are ignored; the window is always shown.
void POPUP_STADTWACHSTUM::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t, bool) { oeffnen_ueber(panel); }

void POPUP_STADTWACHSTUM::oeffnen_ueber(platform::Window& besitzer) {
    bilder_laden(ordner_grafik, "scr_63.zbf", "scb_63.zbf");
    if (seite.existiert()) {
        sauber.erzeugen(spieldaten->gelaende_grafik, breite, hoehe);
        wing_kopieren(sauber.surface(), 0, 0, breite, hoehe, seite.surface(), 0, 0);
    }
    cursor_zur_mitte = true;
    ueber_karte_erzeugen(besitzer, true);
}

int POPUP_STADTWACHSTUM::balkenbreite() const {
    // A zero total becomes divisor 1, and the product is taken in 64 bits. The clamp keeps the bar
    // within 0..balken_laenge; erledigt at a quarter of gesamt fills a quarter of it.
    const int64_t teiler = gesamt == 0 ? 1 : gesamt;
    return static_cast<int>(std::clamp<int64_t>(int64_t{erledigt} * balken_laenge / teiler, 0, balken_laenge));
}

void POPUP_STADTWACHSTUM::seite_herstellen() {
    if (!sauber.existiert()) return;
    // Starting from the clean page each time removes the longer bar and older caption.
    wing_kopieren(seite.surface(), 0, 0, breite, hoehe, sauber.surface(), 0, 0);
    seite.fuellen(balken.left, balken.top, balkenbreite(), balken.height(), balken_farbe);
}

void POPUP_STADTWACHSTUM::inhalt_zeichnen() { seite_herstellen(); }

void POPUP_STADTWACHSTUM::fortschritt_zeichnen() {
    seite_herstellen();
    if (seite.existiert() && spieldaten->schrift_1.existiert() && vorgaben != nullptr)
        seite.text(texte[static_cast<size_t>(stopp != 0)], vorgaben->breiten_schrift_1, text_ort.x, text_ort.y,
                   spieldaten->schrift_1, 16, 16, text_farbe);
    // `stopp` is set after the caption is drawn, so the call that reaches the total still shows
    // the first caption and the next call shows the second.
    if (erledigt == gesamt) stopp = 1;
    if (window_system() == nullptr || !seite.existiert()) return;
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(spieldaten->gelaende_grafik.palette);
    wing_kopieren(c, 0, 0, breite, hoehe, seite.surface(), 0, 0);
    knoepfe_zeichnen();
}

void POPUP_STADTWACHSTUM::on_command(uint32_t id) {
    if (id == ID_STADTWACHS_ABBRUCH) on_stadtwachs_abbruch();
}

void POPUP_STADTWACHSTUM::on_stadtwachs_abbruch() {
    // `stopp` goes first so the redraw already shows the second caption. `erledigt` is set to
    // `gesamt` only after drawing, so the bar shows the progress actually reached.
    stopp = 1;
    fortschritt_zeichnen();
    erledigt = gesamt;
}

std::vector<std::string> POPUP_STADTWACHSTUM::skriptzeilen() const {
    return {"stadtwachstum erledigt " + std::to_string(erledigt) + " gesamt " + std::to_string(gesamt) + " stopp " +
            std::to_string(stopp)};
}

/*
 * A progress window for world generation with stufen stages. It shows one mark per stage (done or
 * open), the current stage's text and a bar for anzahl out of gesamt. The free functions find the
 * window through the main window, change its counters and redraw at once through the window's
 * canvas without waiting for a paint. When no window exists they do nothing. OK hides the window
 * instead of closing it.
 */
#include "screens/fs_gen_fortschritt.h"

#include <algorithm>

#include "app/hauptfenster.h"
#include "app/id_befehle.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "platform/platform.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

constexpr int ordner_grafik = 0;
// Size of one stage mark; the four marks form a 2 × 2 grid and are cut from the button strip.
constexpr int marke = 16;
constexpr platform::Point marken_orte[FS_GEN_FORTSCHRITT::stufen] = {{44, 111}, {44, 135}, {164, 111}, {164, 135}};
constexpr platform::Point marke_erledigt{0, 0};  // in the strip
constexpr platform::Point marke_offen{16, 0};
constexpr platform::Point text_ort{56, 52};
constexpr platform::Rect balken = platform::Rect::from_size(52, 77, FS_GEN_FORTSCHRITT::balken_laenge, 17);

}  // namespace

// Takes the page size from its picture, storing the height negated, or uses 320 × 200 when the
// picture is missing. It then sizes the working page to match and places the four marks.
void FS_GEN_FORTSCHRITT::erzeugen(platform::Window& hauptfenster) {
    bilder_laden(ordner_grafik, "scr_42.zbf", ordner_grafik, "scb_42.zbf");
    // The page has a size of its own; without its picture the bar still has room.
    if (seite.existiert()) {
        seite_breite = seite.breite();
        seite_hoehe = -seite.hoehe();
    } else {
        seite_breite = 320;
        seite_hoehe = 200;
    }
    arbeitsseite.erzeugen(knopfleiste, seite_breite, seite_hoehe);
    for (int k = 0; k < stufen; ++k)
        marken[static_cast<size_t>(k)] = platform::Rect::from_size(marken_orte[k].x, marken_orte[k].y, marke, marke);
    fenster_erzeugen(hauptfenster, Umgebung::kachel_beim_zeichnen);
}

// gesamt 0 is replaced by 1 so the division cannot fail. The product is taken in 64 bits. With
// gesamt 12 and anzahl 3 the bar is a quarter of balken_laenge, and counts past gesamt are clamped
// to a full bar.
int FS_GEN_FORTSCHRITT::balkenbreite() {
    if (gesamt == 0) gesamt = 1;
    return std::clamp(static_cast<int>(int64_t{anzahl} * balken_laenge / gesamt), 0, balken_laenge);
}

// Composes the whole picture on the working page, then copies it to the canvas at the page
// position. The stage is clamped for its text, and the text is left out while the font or vorgaben
// is missing.
void FS_GEN_FORTSCHRITT::zeichnen(platform::Canvas& c) {
    c.use_palette(knopfleiste.palette);
    wing_kopieren(arbeitsseite.surface(), 0, 0, seite_breite, seite_hoehe, seite.surface(), 0, 0);
    for (int k = 0; k < stufen; ++k) {
        const platform::Point quelle = erledigt[static_cast<size_t>(k)] >= 1 ? marke_erledigt : marke_offen;
        const platform::Rect& m = marken[static_cast<size_t>(k)];
        arbeitsseite.kopieren_grafik(knopfleiste, m.left, m.top, quelle.x, quelle.y, marke, marke, 0, 1);
    }
    if (spieldaten->schrift_1.existiert() && vorgaben != nullptr)
        arbeitsseite.text(texte[static_cast<size_t>(std::clamp(stufe, 0, stufen - 1))], vorgaben->breiten_schrift_1,
                          text_ort.x, text_ort.y, spieldaten->schrift_1, 16, 16, text_farbe);
    arbeitsseite.fuellen(balken.left, balken.top, balkenbreite(), balken.height(), balken_farbe);
    wing_kopieren(c, seite_x, seite_y, seite_breite, seite_hoehe, arbeitsseite.surface(), 0, 0);
}

// Tiles the whole screen behind the page, which a direct progress redraw does not do.
void FS_GEN_FORTSCHRITT::OnPaint() {
    platform::Canvas c = window_system()->begin_paint(id());
    c.use_palette(knopfleiste.palette);
    kachel_fuellen(c, spieldaten->bildschirm_breite, spieldaten->bildschirm_hoehe, spieldaten->kachel.surface());
    zeichnen(c);
}

// Draws at once through the window's canvas, so progress shows during long work that runs without
// a paint.
void FS_GEN_FORTSCHRITT::fortschritt_zeichnen() {
    platform::Canvas c = window_system()->canvas(id());
    zeichnen(c);
}

void FS_GEN_FORTSCHRITT::on_command(uint32_t id) {
    if (id == ID_PROD_OK) on_prod_ok();
}

void FS_GEN_FORTSCHRITT::on_prod_ok() {
    schwaerzen();
    window_system()->show(id(), false);
}

FS_GEN_FORTSCHRITT* fortschritt_fenster() {
    return hauptfenster == nullptr ? nullptr : hauptfenster->bildschirm_als<FS_GEN_FORTSCHRITT>(Bildschirm::fortschritt);
}

// A negative stage keeps the current one; the count restarts at 0 for the new total.
void fortschritt_beginnen(int stufe, int gesamt) {
    FS_GEN_FORTSCHRITT* f = fortschritt_fenster();
    if (f == nullptr) return;
    if (stufe >= 0) f->stufe = stufe;
    f->gesamt = gesamt;
    f->anzahl = 0;
    f->fortschritt_zeichnen();
}

void fortschritt_schritt() {
    FS_GEN_FORTSCHRITT* f = fortschritt_fenster();
    if (f == nullptr) return;
    ++f->anzahl;
    f->fortschritt_zeichnen();
}

// The stage's mark turns to done and stays so.
void fortschritt_fertig(int stufe) {
    FS_GEN_FORTSCHRITT* f = fortschritt_fenster();
    if (f == nullptr) return;
    f->erledigt[static_cast<size_t>(stufe)] = 1;
    f->fortschritt_zeichnen();
}

// The six display switches and the mosaic screenshot of the map.
#include <algorithm>

#include "gfx/dib_writer.h"
#include "land/landschaft.h"
#include "platform/core/game_files.h"
#include "sound/sound_verwaltung.h"
#include "state/spielstand_slots.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "view/spiel_feld.h"

namespace {

void umschalten(int32_t& schalter) { schalter = schalter == 1 ? 0 : 1; }

// Pixels by which neighbouring tiles of the screenshot overlap.
constexpr int ueberlappung_x = 28;
constexpr int ueberlappung_y = 30;
constexpr int feld_x_pixel = 64;  // one field of scroll_h moves the map this far across
constexpr int feld_y_pixel = 32;  // one field of scroll_v this far down

}  // namespace

void SPIEL_FELD::gitternetz_umschalten() {
    Spieldaten& d = *spieldaten;
    umschalten(d.zeige_gitternetz);
    gelaende_pixel_laden(d);
    if (sound_verwaltung != nullptr) sound_verwaltung->cd_fortsetzen();
    if (landschaft != nullptr) landschaft->alles_neu_zeichnen();
    d.landschaft_neu = 1;
    ansicht_aktualisieren();
}

void SPIEL_FELD::baeume_umschalten() {
    Spieldaten& d = *spieldaten;
    umschalten(d.zeige_baeume);
    if (vorgaben != nullptr) vorgaben->baeume_laden();
    d.objekte_neu = 1;
    ansicht_aktualisieren();
}

void SPIEL_FELD::stadtgebaeude_umschalten() {
    Spieldaten& d = *spieldaten;
    umschalten(d.zeige_stadtgebaeude);
    d.landschaft_neu = 1;
    d.objekte_neu = 1;
    ansicht_aktualisieren();
}

void SPIEL_FELD::schild_umschalten(int32_t& schalter) {
    umschalten(schalter);
    spieldaten->objekte_neu = 1;
    ansicht_aktualisieren();
}

void SPIEL_FELD::stadtnamen_umschalten() { schild_umschalten(spieldaten->zeige_stadtnamen); }
void SPIEL_FELD::gebaeudenamen_umschalten() { schild_umschalten(spieldaten->zeige_gebaeudenamen); }
void SPIEL_FELD::produktion_umschalten() { schild_umschalten(spieldaten->zeige_produktion); }

void SPIEL_FELD::bildschirmfoto() {
    Spieldaten& d = *spieldaten;
    const int w = d.sicht_breite, h = d.sicht_hoehe;
    // Whole fields of scroll between the tiles, so that neighbours overlap by a few pixels.
    const int schritt_h = std::max(1, (w - ueberlappung_x) / feld_x_pixel);
    const int schritt_v = std::max(1, (h - ueberlappung_y) / feld_y_pixel);
    Flaeche bild;
    if (!bild.erzeugen(d.gelaende_grafik, 2 * schritt_h * feld_x_pixel + w, schritt_v * feld_y_pixel + h)) return;
    const double h0 = scroll_h, v0 = scroll_v;
    const int z0 = zoom;
    zoom = 1;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            scroll_v = v0 + schritt_v * i - (schritt_v + 1) / 2;
            scroll_h = h0 + schritt_h * (j - 1);
            if (landschaft != nullptr) landschaft->alles_neu_zeichnen();
            d.landschaft_neu = 1;
            d.objekte_neu = 1;
            ansicht_aktualisieren();
            bild.surface().copy(d.sicht_puffer[puffer_hinten].surface(), platform::Rect::from_size(0, 0, w, h),
                                {j * schritt_h * feld_x_pixel, i * schritt_v * feld_y_pixel});
        }
    scroll_h = h0;
    scroll_v = v0;
    zoom = z0;
    // The window showed the last tile: the view comes back to where it was.
    if (zoom == 16)
        uebersicht_zeigen();
    else
        nach_sprung();
    const std::string pfad = d.pfad(ordner_spielstaende, "shot.bmp");
    if (auto datei = platform::game_files().open(pfad, platform::OpenMode::create)) {
        const std::vector<uint8_t> bytes = gfx::encode_dib(bild.surface());
        datei->write(bytes.data(), bytes.size());
    }
}

#pragma once
// The panel's surfaces for drawing tests: a font whose every glyph is a solid 2 x 10 bar, a background
// striped by row (50 + y, wrapping), and a buffer filled with 99.
#include <gtest/gtest.h>

#include "app/datum_geld_anzeige.h"
#include "gfx/flaeche.h"
#include "gfx/grafik_flaeche.h"
#include "state/vorgabedaten.h"

struct Panelflaechen {
    Grafik_flaeche schrift;
    Flaeche hintergrund;
    Flaeche puffer;
    Vorgabedaten vorgaben;

    explicit Panelflaechen(int hoehe) {
        schrift.surface().resize(16, 16 * 97);
        for (int k = 0; k < 97; ++k) schrift.surface().fill(platform::Rect::from_size(0, 16 * k + 3, 2, 10), 1);
        EXPECT_TRUE(hintergrund.erzeugen(schrift, 160, hoehe));
        EXPECT_TRUE(puffer.erzeugen(schrift, 160, hoehe));
        for (int y = 0; y < hoehe; ++y) hintergrund.surface().fill({0, y, 160, y + 1}, hintergrundfarbe(y));
        puffer.fuellen(0, 0, 160, hoehe, 99);
    }
    static uint8_t hintergrundfarbe(int y) { return static_cast<uint8_t>(50 + y % 150); }
    Anzeige_flaechen flaechen() { return {puffer, hintergrund, schrift, vorgaben.breiten_schrift_1}; }
    uint8_t at(int x, int y) const { return puffer.surface().at(x, y); }
};

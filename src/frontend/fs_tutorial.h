#pragma once
// The tutorial: 73 slides layered onto one 638 x 478 composition. A slide either stays as background
// and the show goes straight on, or it is laid over the composition and the show halts until a key or
// a click; moving on removes a halting slide again. Escape, or any input on the last slide, ends the
// show with UM_TUTORIAL_SCHLIESSEN.
#include <array>
#include <cstdint>

#include "frontend/fenster_muster.h"

class FS_TUTORIAL : public Vollbild_seite {
public:
    struct Folie {
        int x, y, w, h;
        int halt;  // 1: the show halts here and removes the slide when it moves on
    };
    static constexpr int folienzahl = 73;
    static constexpr int bild_breite = 638;
    static constexpr int bild_hoehe = 478;
    static const std::array<Folie, folienzahl> folien;

    ~FS_TUTORIAL() override;

    void oeffnen(platform::Window& besitzer);
    // Removes a halting slide, then lays slides until the next halting one, and shows the composition.
    void weiter();
    void OnPaint() override;
    void OnChar(uint32_t zeichen) override;
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;

    int32_t folie = 0;  // index 0..72 of the current slide
    Grafik_flaeche folienbild;
    Flaeche bild;        // the composition shown on the screen
    Flaeche hintergrund;  // what the current halting slide covers

private:
    void folie_laden(int index);
    const Grafik_flaeche& farbquelle() const;
    void zeigen();
    void schliessen();

    platform::WindowId besitzer_;
};

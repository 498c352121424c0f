#pragma once
// The logo page shown at start-up: one of ten title pictures, centred on black; it only paints.
#include "frontend/fenster_muster.h"


class FS_LOGO : public Vollbild_seite {
public:
    // Loads a random one of logo10 .. logo19 from the first installation variant's graphics folder,
    // creates the page and paints it at once (start-up waits without handling messages).
    void oeffnen(platform::Window& besitzer);

    void OnPaint() override;

    Grafik_flaeche logo;
};

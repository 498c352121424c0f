#pragma once
// The game's push button: a child window showing an up or a down image cut from a source picture
// (a page's button strip). It follows the mouse while the left button is held and posts its command
// to the parent when the button is released over it.
#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/core/palette.h"
#include "platform/core/surface.h"
#include "platform/core/window.h"

class Flaeche;
class Grafik_flaeche;

class BUTTONS : public platform::Window {
public:
    BUTTONS() = default;
    // Releases the mouse capture (whoever holds it), then the window goes.
    ~BUTTONS() override;

    // `stil` is not read (callers pass window styles). The images lie at (oben_x, oben_y) and
    // (unten_x, unten_y) of the source, each breite x hoehe. False when the window cannot be made.
    bool erzeugen(uint32_t stil, platform::Point position, platform::Window& eltern, uint32_t befehl, int breite,
                  int hoehe, int oben_x, int oben_y, int unten_x, int unten_y, const Grafik_flaeche& quelle);
    // The same for a source without a palette of its own; `palette` is realised before each copy.
    bool erzeugen_flaeche(uint32_t stil, platform::Point position, platform::Window& eltern, uint32_t befehl,
                          int breite, int hoehe, int oben_x, int oben_y, int unten_x, int unten_y,
                          const Flaeche& quelle, const platform::Palette& palette);

    // Draws the current state: the down image while zustand is not 0.
    void zeichnen();
    // Owners set zustand to 1 and call this to show a keyboard press.
    virtual void neu_zeichnen() { zeichnen(); }

    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void OnMouseMove(uint32_t flags, platform::Point punkt) override;
    void OnLButtonUp(uint32_t flags, platform::Point punkt) override;
    // A double click's second press is left to the base, which ignores it: no press, no command.
    void OnPaint() override;

    int zustand = 0;  // 0 up, 1 pressed
    uint32_t befehl = 0;
    platform::Point bild_oben;
    platform::Point groesse;  // width, height
    platform::Point bild_unten;

private:
    bool anlegen(platform::Point position, platform::Window& eltern, uint32_t befehl_id, int breite, int hoehe,
                 int oben_x, int oben_y, int unten_x, int unten_y, const platform::Surface& quelle,
                 const platform::Palette& palette);
    void bild_zeigen(platform::Point bild);
    // The right and bottom edges count as inside.
    bool innen(platform::Point punkt) const;

    const platform::Surface* quelle_dc_ = nullptr;
    const platform::Palette* palette_ = nullptr;
    platform::WindowId eltern_;
};

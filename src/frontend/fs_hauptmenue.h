#pragma once
// The start menu: ten buttons, each reporting its choice to the main window with UM_HAUPTMENUE_GEWAEHLT;
// the main window deletes the menu and starts the chosen flow.
#include <span>

#include "frontend/fenster_muster.h"


class FS_START : public Vollbild_seite {
public:
    // Choice codes, the lParam of UM_HAUPTMENUE_GEWAEHLT.
    enum Wahl : int32_t {
        scenario = 1,
        mission = 2,
        karriere = 3,
        neues_spiel = 4,
        weiterspielen = 5,
        laden = 6,
        editor = 7,
        bestenliste = 8,
        beenden = 9,
        tutorial = 10,
        nur_schliessen = 15,
    };

    // The music stops with the menu.
    ~FS_START() override;

    void oeffnen(platform::Window& besitzer);

    void OnPaint() override;
    void on_command(uint32_t id) override;

    void on_weiterspielen();
    void on_beenden();
    // The other choices: blacken the screen, then report the code.
    void waehlen(Wahl wahl);

protected:
    std::span<const Knopf> knopftabelle() const override;
    int unten_y() const override { return 32; }
    void inhalt_zeichnen() override;

private:
    platform::WindowId besitzer_;
};

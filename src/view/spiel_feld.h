#pragma once
// The map view: one window at a time behind `spiel_feld`, created when a game or the editor starts
// and deleted when it ends. Drawing, scrolling and the tools come with the map-view subsystem; until
// then it holds what the main loop calls and reads.
#include <cstdint>

#include "platform/core/window.h"

// Map tools (SPIEL_FELD::werkzeug).
inline constexpr int32_t WERKZEUG_INFO = 20;
inline constexpr int32_t WERKZEUG_ZEIGER = 99;

class SPIEL_FELD : public platform::Window {
public:
    // One step of every tile animation; every 125 ms while a game runs.
    void animationen_weiter();
    // With 1: the vehicle pass of the 25-ms step (vehicles and animations only).
    void fahrzeuge_zeichnen(int nur_fahrzeuge);
    // Brings the layer buffers up to date after map changes and copies them to the window.
    void ansicht_aktualisieren();
    // A mouse move reached another window: the view drops its marks if the mouse was over it.
    void maus_verlassen();
    // Frees the outlines of the marked fields.
    void umrisse_loeschen();
    // Whether tile animations are running.
    bool animationen_vorhanden() const { return false; }

    int32_t werkzeug = WERKZEUG_ZEIGER;
    int32_t zug_start_x = -1;  // field where a drag began, -1 none
    int32_t zug_start_y = -1;
};

// Null while neither a game nor the editor runs.
extern SPIEL_FELD* spiel_feld;

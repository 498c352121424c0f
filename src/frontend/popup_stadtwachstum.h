#pragma once
// The city pre-run pop-up: while it is open each idle pass runs one growth step of the cities and
// counts it here; the main loop deletes it once it has stopped. Its page comes with the pop-ups.
#include <cstdint>

#include "platform/core/window.h"

class POPUP_STADTWACHSTUM : public platform::Window {
public:
    // Redraws the progress; once every step is done the pre-run stops after this step.
    void fortschritt_zeichnen();

    int32_t erledigt = 0;  // steps done
    int32_t gesamt = 0;    // steps to do
    int32_t stopp = 0;     // 1: the pre-run ends after the current step
};

#pragma once
// The rival information pop-up. Its page comes with the pop-ups; until then it offers what the main
// loop calls.
#include <cstdint>

#include "platform/core/window.h"

class POPUP_GEGNER_INFO : public platform::Window {
public:
    // Redraws the chosen rival's figures.
    void zeichnen();

    int32_t gewaehlt = 0;  // rival 0..2
};

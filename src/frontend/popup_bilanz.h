#pragma once
// The balance-sheet pop-up. Its page comes with the pop-ups; until then it offers what the main loop
// calls.
#include "platform/core/window.h"

class POPUP_BILANZ : public platform::Window {
public:
    // Redraws the sheet.
    void zeichnen();
};

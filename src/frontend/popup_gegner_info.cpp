#include "frontend/popup_gegner_info.h"

// The page comes with the pop-ups.
void POPUP_GEGNER_INFO::zeichnen() {}

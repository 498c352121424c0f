#include "frontend/popup_bilanz.h"

// The page comes with the pop-ups.
void POPUP_BILANZ::zeichnen() {}

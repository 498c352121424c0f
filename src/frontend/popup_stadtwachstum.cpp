#include "frontend/popup_stadtwachstum.h"

void POPUP_STADTWACHSTUM::fortschritt_zeichnen() {
    if (erledigt == gesamt) stopp = 1;
}

#pragma once
// The news of a new vehicle model (0..24).
#include "frontend/neuheit_popup.h"

class POPUP_NEUES_FAHRZEUG : public Neuheit_popup {
public:
    static const Neuheit art;
    static Bild bild(int32_t nummer) { return Neuheit_popup::bild(art, nummer); }
    POPUP_NEUES_FAHRZEUG() : Neuheit_popup(art) {}
};

#pragma once
// The news of a new building type, by the building shop's picture number.
#include "frontend/neuheit_popup.h"

class POPUP_NEUES_GEBAUDE : public Neuheit_popup {
public:
    static const Neuheit art;
    static Bild bild(int32_t nummer) { return Neuheit_popup::bild(art, nummer); }
    POPUP_NEUES_GEBAUDE() : Neuheit_popup(art) {}
};

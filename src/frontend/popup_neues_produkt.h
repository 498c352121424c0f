#pragma once
// The news of a new product (0..57), its picture from newp_<n + 1>.
#include "frontend/neuheit_popup.h"

class POPUP_NEUES_PRODUKT : public Neuheit_popup {
public:
    static const Neuheit art;
    static Bild bild(int32_t nummer) { return Neuheit_popup::bild(art, nummer); }
    POPUP_NEUES_PRODUKT() : Neuheit_popup(art) {}
};

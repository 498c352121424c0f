#pragma once
// A pop-up with one list on its page (load, save, search, the level choices, briefings and results): the list over the page at its
// rectangle, its bar from the strip's row 80, redrawn after the page in every paint, and its click
// reported to on_liste_gewaehlt.
#include <memory>

#include "app/popup_protokoll.h"
#include "controls/listbox.h"

class Listen_popup : public Panel_popup {
public:
    static constexpr int listen_id = 1019;

    std::unique_ptr<LISTBOX> liste;

    void OnPaint() override;
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override;
    virtual void on_liste_gewaehlt() = 0;

protected:
    // After the window exists: the list at `feld` (client coordinates, also its place on the page);
    // a display-only list takes no clicks and sends nothing.
    void liste_erzeugen(platform::Rect feld, bool waehlbar = true);
    // The list redrawn and copied to the window.
    void liste_zeigen();
};

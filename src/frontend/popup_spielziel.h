#pragma once
// The board's vote on the player as two bars standing on one base line: the votes still against and
// the votes for, two pixels each, with their numbers below.
#include <array>
#include <cstdint>

#include "app/popup_protokoll.h"

class POPUP_SPIELZIEL : public Panel_popup {
public:
    // The votes as drawn: a damaged save or a free game deep in debt may hold any value.
    static int32_t stimmen(int32_t v);
    // The bars against (0) and for (1) the player at v votes.
    static std::array<platform::Rect, 2> balken(int32_t v);

    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void on_command(uint32_t id) override;
    void on_prod_ok();
    std::vector<std::string> skriptzeilen() const override;

    Flaeche sauber;  // the page as loaded; bars and numbers go over a copy of it

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;
    void inhalt_zeichnen() override;
};

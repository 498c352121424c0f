#pragma once
// The player's stations by name (truck and rail terminals, airfield, harbours) in building-number
// order; OK makes the panel centre the map view on the chosen one.
#include <array>

#include "frontend/listen_popup.h"

class POPUP_SEARCH : public Listen_popup {
public:
    static constexpr int seitenlaenge = 10;

    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void liste_fuellen();
    void on_liste_gewaehlt() override;
    void on_command(uint32_t id) override;
    void on_liste_up();
    void on_liste_down();
    void on_load_ok();
    void on_load_abbruch();
    std::vector<std::string> skriptzeilen() const override;

    // Whether a building of that type and owner is listed.
    static bool gelistet(int typ, int besitzer);

    std::array<int32_t, 1024> gebaeude{};  // building number of each row; -1 past the last
    int32_t gewaehlt = 0;

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;
};

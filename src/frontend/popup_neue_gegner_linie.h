#pragma once
// The news that a rival finished a line: its portrait, name and status report, OK and "go to site",
// which centres the map on the line's factory.
#include <array>
#include <cstdint>
#include <string>

#include "app/popup_protokoll.h"

class Gegner;

class POPUP_NEUE_GEGNER_LINIE : public Panel_popup {
public:
    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void OnPaint() override;
    void on_command(uint32_t id) override;
    std::vector<std::string> skriptzeilen() const override;

    // The seven text lines drawn right of the portrait, read at the moment of the call.
    static std::array<std::string, 7> texte(const Gegner& g);
    // ID_LOAD_ABBRUCH: the map's field set to the factory of the rival's newest line and the close
    // reported with 0 (centre there); without a line (taken over since), its factory or an active rival,
    // a plain close.
    void zur_baustelle();

    int32_t gegner = 0;
    Flaeche portraets;
    Flaeche arbeit;

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    const Gegner* rivale() const;
};

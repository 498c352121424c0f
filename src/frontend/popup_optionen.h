#pragma once
// The options: seven switches and the scroll speed, worked on a copy of the option block. OK makes
// each changed option take effect once, through the same commands as the panel's option buttons, and
// copies the block back; cancel changes nothing.
#include <array>

#include "app/popup_protokoll.h"
#include "platform/core/canvas.h"
#include "state/spieldaten.h"

class POPUP_OPTIONEN : public Panel_popup {
public:
    static constexpr int zeilen = 10;  // 0..6 switches, 7..9 scroll speeds 1, 2, 4
    static constexpr int schalter = 7;
    // Where each row's mark goes.
    static constexpr std::array<platform::Point, zeilen> marken{{
        {48, 75}, {48, 99}, {48, 123}, {16, 147}, {16, 171}, {16, 195}, {80, 219}, {48, 243}, {48, 267}, {48, 291},
    }};
    static constexpr std::array<uint8_t, 3> tempi{1, 2, 4};

    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void OnPaint() override;
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void on_command(uint32_t id) override;
    void on_load_ok();
    void on_load_abbruch();
    std::vector<std::string> skriptzeilen() const override;

    // The row a click chooses; -1 for none (outside, or the row below the last).
    static int zeile_bei(platform::Point punkt);
    // The switch of row 0..6 in a block.
    static int32_t& schalter_von(Optionen& o, int zeile);
    // Whether row k shows its mark for the block.
    static bool markiert(const Optionen& o, int zeile);

    Optionen kopie;
    Flaeche arbeit;

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    void seite_zeichnen(platform::Canvas& c);
};

#pragma once
// The start decade of a free game or scenario, 1960 to 2040, chosen in nine fields. OK only; the panel
// reads `wahl` and, for a later decade, grows the cities through the skipped years.
#include <array>

#include "app/popup_protokoll.h"
#include "platform/core/canvas.h"

class POPUP_SPIELJAHR : public Panel_popup {
public:
    static constexpr int jahrzehnte = 9;
    // left, top, right, bottom; three columns of three, counted down the columns.
    static constexpr std::array<platform::Rect, jahrzehnte> felder{{
        {56, 58, 127, 74}, {56, 82, 127, 98}, {56, 106, 127, 122},
        {128, 58, 199, 74}, {128, 82, 199, 98}, {128, 106, 199, 122},
        {200, 58, 271, 74}, {200, 82, 271, 98}, {200, 106, 271, 122},
    }};

    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void OnPaint() override;
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void on_command(uint32_t id) override;
    void on_load_ok();
    std::vector<std::string> skriptzeilen() const override;

    // The field under a point, later fields winning; -1 outside all.
    static int feld_bei(platform::Point punkt);

    int32_t wahl = 0;
    Flaeche arbeit;  // the page with the mark; `seite` stays clean

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    void seite_zeichnen(platform::Canvas& c);
};

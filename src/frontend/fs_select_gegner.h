#pragma once
// The rival choice of a new free game or scenario: up to three of the five rival profiles, chosen by
// their portraits. Each choice takes the first free rival slot and is framed in that company's colour.
// OK replaces the three rivals by the chosen ones (the other slots get inactive rivals) and reports
// UM_SELECT_GEGNER_SCHLIESSEN; the start decade is asked next. There is no cancel.
#include <array>
#include <cstdint>
#include <span>

#include "frontend/fenster_muster.h"
#include "platform/core/canvas.h"

class FS_SELECT_GEGNER : public Vollbild_seite {
public:
    static constexpr int profile = 5;
    static constexpr int plaetze = 3;
    static constexpr int portraet_breite = 60;
    static constexpr int portraet_hoehe = 70;

    // A choice: the rival slot it took (-1 free) and the portrait k + 1 (0 free).
    struct Auswahl {
        int32_t slot = -1;
        int32_t portraet = 0;
    };

    // Blackens the screen before the pictures go.
    ~FS_SELECT_GEGNER() override;

    void oeffnen(platform::Window& besitzer);

    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void on_command(uint32_t id) override;
    void on_prod1_ok();

    // Portrait k: chosen picture at (0, 140 k), unchosen at (0, 140 k + 70).
    Flaeche portraets;
    std::array<platform::Rect, profile> portraet_feld{};  // screen rectangles
    std::array<int32_t, profile> gewaehlt{};
    int32_t anzahl = 0;
    std::array<int32_t, plaetze> slot_belegt{};
    std::array<Auswahl, plaetze> auswahl{};

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;
    // The portraits, chosen or not, into the page; the frames are drawn only on clicks.
    void inhalt_zeichnen() override;

private:
    void abwaehlen(platform::Canvas& c, int k);
    void waehlen(platform::Canvas& c, int k);

    platform::WindowId besitzer_;
};

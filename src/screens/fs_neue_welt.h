#pragma once
// The editor's new-world page: five slanted ladders of five steps (amount of mountains, mountain height,
// forest, industry, cities) and four toggles of what to generate anew (cities, industries, forest,
// everything). OK writes the settings into the game state and reports UM_NEUE_WELT with 0 to the main
// window, which then generates; cancel reports 1 and writes nothing.
#include <array>
#include <cstdint>

#include "frontend/fenster_muster.h"

class FS_NEUE_WELT : public Vollbild_seite {
public:
    static constexpr int zeilen = 5;
    static constexpr int stufen = 5;
    static constexpr int schalter = 4;  // cities, industries, forest, everything
    static constexpr int alles = 3;
    static constexpr int feld_breite = 96;
    static constexpr int feld_hoehe = 16;

    // Loads the page, takes the settings from the game state, creates the window over the whole screen
    // (owned by `eltern`, the map view) and fills the click rectangles.
    void erzeugen(platform::Window& eltern);

    void OnPaint() override;
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void on_command(uint32_t id) override;
    void on_prod_ok();
    void on_prod_abbruch();

    // Redraw one ladder's panel, or the toggles' panel, on the screen at once.
    void zeile_zeichnen(int zeile);
    void schalter_zeichnen();

    std::array<int32_t, zeilen> wahl{};
    std::array<int32_t, schalter> neu{};
    // Steps of rows 0..4 (step 0 first), then the toggles; window coordinates.
    std::array<platform::Rect, zeilen * stufen + schalter> rechtecke{};
    Flaeche arbeitsseite;  // the page with the marks

    // Page coordinates of step k of row r and of toggle s.
    static platform::Rect stufe(int r, int k);
    static platform::Rect schalter_feld(int s);

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    // Copies the panel's clean area into the working copy, draws its marks and shows the area.
    void panel_zeichnen(platform::Point panel, bool zeigen);
    void marke(platform::Rect feld);
};

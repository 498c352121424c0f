#pragma once
// The statistics page: one of sixteen company statistics as a line graph over the last twelve months
// or years, one line per company (the player and each active rival), chosen in two lists. It reads the
// series and writes back only the periods before 1960, which each drawing sets to the graph's bottom.
// OK reports UM_STATISTIK_SCHLIESSEN; the main window deletes the page.
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "controls/listbox.h"
#include "frontend/fenster_muster.h"
#include "platform/core/canvas.h"
#include "screens/statistik_graph.h"

class FS_STATISTIK : public Vollbild_seite {
public:
    static constexpr int graph_x = 255;  // the graph area on the page
    static constexpr int graph_y = 46;

    ~FS_STATISTIK() override;

    // A window over `eltern` (the map view) that reports to `besitzer` (the main window).
    void oeffnen(platform::Window& eltern, platform::Window& besitzer);

    int OnCreate() override;
    void OnPaint() override;
    void on_command(uint32_t id) override;
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override;
    void on_liste_gewaehlt();
    void on_zeitraum_gewaehlt();
    void on_prod_ok();

    // Draws the chosen statistic: bounds, labels, points, lines.
    void graph_zeichnen(platform::Canvas& c);

    int32_t reihe = 0;     // statistic shown, 0..15
    int32_t zeitraum = 0;  // 0 twelve years, 1 twelve months
    std::array<int8_t, statistik_anzahl> zeilenreihe{};
    int zeilen = 0;  // rows of the statistic list
    // Per company, in window coordinates; (-1, -1) for a company that draws no line.
    std::array<std::array<platform::Point, statistik_graph::werte>, firmen_anzahl> linienpunkte{};
    int64_t obergrenze = 0;
    int64_t untergrenze = 0;
    Flaeche graph;
    std::unique_ptr<LISTBOX> statistikliste;
    std::unique_ptr<LISTBOX> zeitraumliste;

    // The companies with a line and a legend row: the player, then each rival that is not idle.
    static bool firma_aktiv(int firma);

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    void reihen_fuellen();
    void zeitraum_fuellen();
    void legende_zeichnen(platform::Canvas& c);
    void listen_zeichnen();
    // Sets the elements before 1960 of all four companies to the graph's bottom value.
    void vor_1960_leeren(int64_t boden);
    void punkte_berechnen();
    void wertmarken_zeichnen();
    void zeitmarken_zeichnen();

    platform::WindowId besitzer_;
};

#pragma once
// The sales statistics of one shop and one of its products, laid over the shop's sales page: the
// shop's total profit, the product's profit this month and a bar chart of the last twelve months,
// either the product's monthly profit or its demand beside the units delivered; the product picker
// offers the shop's goods once their factory can be built. It changes nothing:
// OK and cancel act for the sales page underneath (UM_VERKAUF_STATISTIK_SCHLIESSEN, l 0 or 1), and
// "Zurück" shows that page again while this one waits hidden with its product and view.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "controls/listbox.h"
#include "frontend/fenster_muster.h"
#include "platform/core/canvas.h"
#include "screens/gebaeude_griff.h"
#include "screens/popup_produkte.h"

class FS_VERKAUF_STATISTIK : public Vollbild_seite {
public:
    static constexpr int monate = 12;
    static constexpr int chart_x = 176;
    static constexpr int chart_y = 44;
    static constexpr int chart_breite = 280;
    static constexpr int chart_hoehe = 240;
    static constexpr int grundlinie = 212;  // chart y every bar stands on
    static constexpr int64_t hoechste_grenze = 999'999'999;
    static constexpr std::array<const char*, monate> monatsnamen{"Jan", "Feb", "Mar", "Apr", "Mai", "Jun",
                                                                 "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

    ~FS_VERKAUF_STATISTIK() override;

    // The page of building `nummer` showing `produkt`, over and reporting to `besitzer` (the main window).
    void oeffnen(platform::Window& besitzer, int nummer, int produkt);

    int OnCreate() override;
    void OnPaint() override;
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void on_command(uint32_t id) override;
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override;
    void on_liste_gewaehlt();
    void on_produkt_gewaehlt();
    void on_prod_ok();
    void on_prod1_abbruch();
    void on_statistik();

    // "Jun 1964 - Mai 1965" in May 1965.
    static std::string zeitraum_text(int jahr, int monat);
    // The chart's upper bound from the largest value shown; -1 past 999,999,999 (the chart stays as it was).
    static int64_t grenze(int64_t groesster);
    // A bar's height in pixels.
    static int hoehe(int64_t wert, int64_t grenze);
    // Palette index of the profit bars for the shop's owner.
    uint8_t besitzerfarbe() const;

    // Page coordinates of the product field that opens the picker.
    static constexpr platform::Rect produktfeld{20, 335, 216, 352};

    Gebaeude_griff gebaeude;
    int32_t ladentyp = -1;
    int32_t produkt = 0;
    int32_t ansicht = 0;  // 0 profit, 1 demand and delivered units
    int64_t obergrenze = 0;
    // The heights the last chart drew: profit or demand bars, and the delivered bars of view 1.
    std::array<int, monate> balken{};
    std::array<int, monate> balken_geliefert{};
    Flaeche graph;
    Flaeche puffer;
    std::unique_ptr<POPUP_PRODUKTE> produktwahl;  // its pictures are the page's too
    std::unique_ptr<LISTBOX> ansichtsliste;

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    void seite_zeichnen(platform::Canvas& c);
    void chart_zeichnen();
    void gewinn_zeichnen();
    void bedarf_zeichnen();
    void saeule(int x, int breite, int h, uint8_t farbe);
    // The shop went (a rival demolished it): the pages end as cancel once the message queue runs.
    bool gebaeude_weg();

    platform::WindowId besitzer_;
};

#pragma once
// The reference page of the production chain: the sellable products eight at a time on the right;
// for the selected one its inputs with their quantities and producers, its picture, where it is made,
// its production cost, the expected profit per unit sold at the price it had when the page opened
// (a running market event's products at their normal price), the demand per 1000 inhabitants and the
// shop that sells it. OK reports UM_PRODUKT_HILFE_SCHLIESSEN with the map tool back at the pointer.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "frontend/fenster_muster.h"
#include "state/produkt.h"

class FS_PRODUKT_HILFE : public Vollbild_seite {
public:
    static constexpr int zeilen = 8;
    static constexpr int erstes_verkaufsprodukt = 8;

    ~FS_PRODUKT_HILFE() override;

    // A window over `eltern` (the map view) that reports to `besitzer` (the main window).
    void oeffnen(platform::Window& eltern, platform::Window& besitzer);

    void OnPaint() override;
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void on_command(uint32_t id) override;
    void on_liste_up();
    void on_liste_down();
    void on_lager_ok();

    // The product in list row 0..7; -1 for a row left empty.
    int produkt_in_zeile(int zeile) const;
    // The name of a producer group ("" for a group without one).
    static std::string herstellername(int gruppe);
    // The lines under the picture: made in, production cost, expected profit, demand, where sold.
    std::array<std::string, 5> angaben() const;

    int32_t produkt = erstes_verkaufsprodukt;
    int32_t erster = erstes_verkaufsprodukt;
    std::array<int32_t, produkt_anzahl> preise{};
    Flaeche arbeit;
    Flaeche bilder;

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    void zeichnen();

    platform::WindowId besitzer_;
};

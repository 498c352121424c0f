#pragma once
// The sales page of one shop: one product at a time with its selling price, profit per unit, expected
// monthly demand and deliveries; the product's price step (-5..+5, 5 % a step), the shop's advertising
// level and its stock column. OK writes the remembered product, the level and all nine steps into the
// shop; cancel writes nothing. A rival's shop is shown, but its controls do nothing. "Statistik" lays
// the shop's sales statistics over the page, which keeps its edits meanwhile. Both ways it reports
// UM_VERKAUF_SCHLIESSEN and the main window deletes it. A click on the product field shows the
// product picker with the products the shop offers.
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

class FS_VERKAUF : public Vollbild_seite {
public:
    static constexpr int stufen = 9;
    static constexpr int hoechste_stufe = 5;

    ~FS_VERKAUF() override;

    // The page of building `nummer`, over and reporting to `besitzer` (the main window).
    void oeffnen(platform::Window& besitzer, int nummer);

    int OnCreate() override;
    void OnPaint() override;
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void on_command(uint32_t id) override;
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override;
    void on_liste_gewaehlt();
    void on_produkt_gewaehlt();
    void on_preis_up();
    void on_preis_down();
    void on_prod_ok();
    void on_prod_abbruch();
    void on_statistik();

    // The figures of the shown product at the page's step and level.
    int stufe() const;
    int64_t preis() const;
    int64_t verkaufspreis() const;
    int64_t gewinn() const;
    // Customers counted afresh, divided by what one unit needs at the page's step and level.
    int bedarf();
    // "Richtpreis", "Richtpreis + 15%", "Richtpreis - 5%".
    std::string stufentext() const;
    // The player's own shop that still stands.
    bool eigener_laden() const;

    // Page coordinates of the product field that opens the picker.
    static constexpr platform::Rect produktfeld{20, 84, 216, 100};

    Gebaeude_griff gebaeude;
    int32_t ladentyp = -1;
    int32_t produkt = 0;
    int32_t werbung = 0;
    int32_t erstes_produkt = 0;
    std::array<int32_t, stufen> preisstufen{};
    int32_t angezeigter_bedarf = 0;  // the demand the page shows now
    Flaeche puffer;
    std::unique_ptr<POPUP_PRODUKTE> produktwahl;  // its pictures are the page's too
    std::unique_ptr<LISTBOX> werbeliste;

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    void produkte_fuellen();
    void werbung_fuellen();
    void bestand_zeichnen();
    void inhalt_kopieren(platform::Canvas& c);
    // The changing lines drawn into the buffer from a clean copy of their rectangles.
    void werte_schreiben();
    void werte_zeichnen();
    // The shop went (a rival demolished it): the page ends as cancel once the message queue runs.
    bool gebaeude_weg();

    platform::WindowId besitzer_;
};

#pragma once
// The production page of one factory: the product it makes with its picture, the cost and expected
// profit of a unit, the inputs one unit needs (marks spaced by the quantity) and the factory's stock.
// The player picks another product of the factory's industry, or none; OK makes the factory produce it
// from then on. A rival's factory is shown, but the product field and OK do nothing. Both ways it
// reports UM_PRODUKTION_SCHLIESSEN and the main window deletes it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "controls/listbox.h"
#include "frontend/fenster_muster.h"
#include "screens/gebaeude_griff.h"
#include "screens/popup_produkte.h"

class FS_PRODUKTION : public Vollbild_seite {
public:
    static constexpr int lager_zeilen = 6;
    static constexpr char marke = static_cast<char>(123);

    ~FS_PRODUKTION() override;

    // The page of building `nummer`, over and reporting to `besitzer` (the main window).
    void oeffnen(platform::Window& besitzer, int nummer);

    int OnCreate() override;
    void OnPaint() override;
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void on_command(uint32_t id) override;
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override;
    // The picker's choice (-1 no production): a new one brings its picture and both lists anew.
    void on_produkt_gewaehlt(int32_t wahl);
    void on_prod_ok();
    void on_prod_abbruch();
    void on_lager_up();
    void on_lager_down();

    // The products of the factory's industry the picker offers, in ascending order.
    std::vector<int> angebot() const;
    // The picker's one category: the industry's name.
    static const char* kategoriename(int typ);
    // The player's own factory that still stands.
    bool eigene_fabrik() const;

    // The rows' texts and symbol advances, as the lists take them.
    struct Zeile {
        std::string text;
        int abstand = 0;
    };
    static std::vector<Zeile> kostenzeilen(int produkt);
    static Zeile eingangszeile(int menge, int eingang);
    static Zeile lagerzeile(int menge, int produkt);

    Gebaeude_griff gebaeude;
    int32_t typ = -1;
    int32_t produkt = -1;
    Flaeche produktbild;
    Flaeche puffer;
    std::unique_ptr<LISTBOX> kostenliste;
    std::unique_ptr<LISTBOX> lagerliste;
    std::unique_ptr<POPUP_PRODUKTE> produktwahl;

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    void produkte_fuellen();
    void kosten_fuellen();
    void lager_fuellen();
    void produktbild_laden();
    void seite_zeichnen();
    void lager_zeichnen();
    // The factory went (a rival's line failed): the page ends as cancel once the message queue runs.
    bool gebaeude_weg();

    platform::WindowId besitzer_;
};

#pragma once
// The product picker: a picture window a screen keeps hidden as its own child, fills with up to nine
// categories of up to nine products, shows over its product field and reads the choice from when the
// picker reports UM_PRODUKT_GEWAEHLT. Category names listed on the left, the chosen category's
// products as 3 x 3 pictures on the right, and, where the host allows it, a field for no product.
// The picker never hides itself; the host does on the report.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/grafik_flaeche.h"
#include "platform/core/geometry.h"
#include "platform/core/palette.h"
#include "platform/core/window.h"

class POPUP_PRODUKTE : public platform::Window {
public:
    static constexpr int max_kategorien = 9;
    static constexpr int max_produkte = 9;
    static constexpr int32_t keine_wahl = -2;
    static constexpr int32_t ohne_produkt = -1;
    static constexpr int zeilen_hoehe = 17;

    POPUP_PRODUKTE();
    ~POPUP_PRODUKTE() override;

    // Loads "scp_N.zbf" (directory row 0) twice and "ps.zbf" (row 9), then makes the hidden child window
    // at (0, 0) of the host with the sheet's size. `palette` is the host's and must outlive the picker.
    bool oeffnen(platform::Window& host, int blatt, const platform::Palette& palette);
    void leeren();
    // Hosts add categories with the indices 0, 1, 2, ... in order.
    void kategorie_hinzufuegen(int index, std::string_view name);
    void produkt_hinzufuegen(int kategorie, int produkt);
    // Selects the (last) category listing the product and redraws; elsewhere the category stays.
    void produkt_waehlen(int produkt);
    // The shops' and factories' way to show it: the product's category, centred in the host.
    void mittig_zeigen(int produkt);
    // Hidden, and the cursor it held let go.
    void verbergen();
    // "produktwahl blatt B sichtbar 0|1 zeiger gehalten|frei kategorie K wahl W" for the hosts' dumps.
    std::string dumpzeile() const;

    void OnPaint() override;
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    // Only on the timetable's sheet while it is open: a choice that also fills the later load slots.
    void OnRButtonDown(uint32_t flags, platform::Point punkt) override;

    // The list and the grid into the working sheet and onto the window.
    void liste_zeichnen();
    void bilder_zeichnen();

    platform::Rect listen_rect() const { return {8, 133, 104, 133 + zeilen_hoehe * kategorien}; }
    static constexpr platform::Rect bilder_rect{108, 42, 300, 312};
    static constexpr platform::Rect ohne_rect{36, 42, 100, 108};

    Grafik_flaeche seite;
    Grafik_flaeche grund;
    Grafik_flaeche bilder;
    int32_t blatt = 0;
    const platform::Palette* palette = nullptr;
    std::array<int32_t, max_kategorien> anzahl{};
    int32_t kategorien = 0;
    std::array<std::array<char, 58>, max_kategorien> namen{};
    std::array<std::array<int32_t, max_produkte>, max_kategorien> produkte{};
    int32_t kategorie = 0;
    int32_t wahl = keine_wahl;
    int32_t ohne_erlaubt = 1;

private:
    // The three tests of a click; `rechts` for the right button.
    void klick(platform::Point punkt, bool rechts);
    void melden(int32_t gewaehlt, bool rechts);
    platform::WindowId host_;
};

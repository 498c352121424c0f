#pragma once
// The overview of the player's factories: three at a time, each with its type and nearest city, the
// product with its production cost and margin, and up to twelve stocks. Sorted by product or by
// location (kept in Spieldaten::fa_sortierung); the arrows move one entry a click; per row "Details"
// opens its production page over the hidden overview and "Karte" closes the overview and centres the
// map on the factory. The list is built once when the page opens; the main window has the stocks
// re-read at most once per animation step after they changed.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "controls/listbox.h"
#include "screens/uebersicht_seite.h"

struct Fabrik_eintrag {
    static constexpr int plaetze = 12;
    int32_t typ = 0;
    int32_t gebaeude = 0;
    int32_t stadt = -1;    // slot of the nearest city; -1 none
    int32_t produkt = -1;  // -1 none
    std::array<int32_t, plaetze> menge{};
    std::array<int32_t, plaetze> bestand_produkt{};
};

class FS_FA_UEBER : public Uebersicht_seite {
public:
    static constexpr int hoechste_eintraege = 1024;

    ~FS_FA_UEBER() override;

    // A window over `eltern` (the map view) that reports to `besitzer` (the main window).
    void oeffnen(platform::Window& eltern, platform::Window& besitzer);

    int OnCreate() override;
    void on_liste_gewaehlt() override;
    void on_prod_ok() override;
    // Row 0..2: its factory's production page, its factory on the map.
    void on_d(int zeile) override;
    void on_s(int zeile) override;

    // The entries of the player's factories and both orders.
    void eintraege_aufbauen();
    // After the production page of the opened entry closed: its product and stocks read again.
    void eintrag_aktualisieren();
    // Every entry's stocks read again (products and order stay), then drawn.
    void bestaende_aktualisieren();
    // The slot of the city whose centre lies nearest (whole distances, the lowest slot on ties); -1 none.
    static int naechste_stadt(int x, int y);
    // The entry shown in row 0..2; -1 for none.
    int eintrag_in_zeile(int zeile) const;
    // "Autoindustrie bei Sternau"; the type name alone without a city.
    std::string titel(const Fabrik_eintrag& e) const;
    // What a unit of the entry's product earns at this year's price, read at each drawing (so that a
    // market event shows at once); 0 without a product.
    static int64_t spanne(const Fabrik_eintrag& e);

    std::array<Fabrik_eintrag, hoechste_eintraege> eintraege{};
    int32_t anzahl = 0;
    std::array<std::array<int32_t, hoechste_eintraege>, 2> reihenfolge{};
    int32_t sortierung = 0;
    int32_t offener_eintrag = -1;
    int32_t offenes_gebaeude = 0;
    std::unique_ptr<LISTBOX> sortierliste;

protected:
    LISTBOX& liste() override { return *sortierliste; }
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;
    int gelistet() const override { return anzahl; }
    void eintraege_zeichnen() override;

private:
    static void bestaende_lesen(Fabrik_eintrag& e);
    void schliessen(int32_t l);

    platform::WindowId besitzer_;
};

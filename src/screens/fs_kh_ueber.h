#pragma once
// The overview of the player's shops: three at a time side by side, each with its type, city,
// customers, total and last month's profit and per product the demand, last month's deliveries and
// the stock. Eight type filters choose what is listed (kept in Spieldaten::laden_filter when the page
// closes through OK or a map jump); the arrows move the window of three by one shop; under each shop
// one button opens its sales page, one closes the overview and centres the map on it. The list is
// built once when the page opens; the main window has it re-read its figures after every tick.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "controls/listbox.h"
#include "screens/uebersicht_seite.h"

struct Laden_eintrag {
    static constexpr int plaetze = 9;
    int32_t typ = 0;
    int32_t gebaeude = 0;
    int32_t stadt = -1;  // index of the city owning the origin field; -1 none
    int32_t kundenstock = 0;
    int32_t gewinn_gesamt = 0;
    int32_t gewinn_vormonat = 0;
    std::array<int32_t, plaetze> bedarf{};
    std::array<int32_t, plaetze> bestand{};
    std::array<int32_t, plaetze> produkte{};
    std::array<int32_t, plaetze> geliefert{};
};

class FS_KH_UEBER : public Uebersicht_seite {
public:
    static constexpr int hoechste_eintraege = 1024;
    static constexpr int filteranzahl = 8;

    ~FS_KH_UEBER() override;

    // A window over `eltern` (the map view) that reports to `besitzer` (the main window).
    void oeffnen(platform::Window& eltern, platform::Window& besitzer);

    int OnCreate() override;
    void on_liste_gewaehlt() override;
    void on_prod_ok() override;
    // Column 0..2: its shop's sales page, its shop on the map.
    void on_d(int spalte) override;
    void on_s(int spalte) override;

    // The entries of the player's shops, ordered by city, then type.
    void eintraege_aufbauen();
    void filtern();
    // After the sales page of the opened entry closed: its customers, demand and stock read again.
    void eintrag_aktualisieren();
    // After every tick: every entry's figures read again (the list is not rebuilt), then drawn.
    void monat_aktualisieren();
    // The entry shown in column 0..2; -1 for none.
    int eintrag_in_spalte(int spalte) const;

    std::array<Laden_eintrag, hoechste_eintraege> eintraege{};
    int32_t anzahl = 0;
    std::array<int32_t, hoechste_eintraege> reihenfolge{};
    std::array<int32_t, hoechste_eintraege> gefiltert{};
    int32_t gefiltert_anzahl = 0;
    std::array<int32_t, filteranzahl> filter{};
    std::array<int32_t, filteranzahl> zeilentyp{};
    int32_t offener_eintrag = -1;
    int32_t gebaeude = 0;
    std::unique_ptr<LISTBOX> filterliste;

protected:
    LISTBOX& liste() override { return *filterliste; }
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;
    int gelistet() const override { return gefiltert_anzahl; }
    void eintraege_zeichnen() override;

private:
    // The figures of entry e from its building, city coverage rebuilt first; `alles` also the profits
    // and deliveries.
    void eintrag_lesen(Laden_eintrag& e, bool alles, bool versorgung_steht = false);
    // Every entry read in display order, so that the shops of one city and type share one coverage.
    void alle_lesen();
    void filterliste_fuellen();
    void filter_speichern();

    platform::WindowId besitzer_;
};

#pragma once
// The overview of the player's vehicles by kind (trucks, trains, aircraft, ships; the tabs of aircraft
// and ships only where airfields and harbours exist from the start): two vehicles side by side with
// picture, model, number, running cost and their first six stops with station names and load symbols.
// Under each one button opens its timetable, one closes the overview and centres the map on it; the
// arrows move through the list one vehicle at a time, as in the shop and factory overviews. The lists
// are built once when the screen opens; vehicles that cease to exist leave them.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "controls/listbox.h"
#include "screens/uebersicht_seite.h"

class Fahrzeug;

class FS_FZ_UEBER : public Uebersicht_seite {
public:
    static constexpr int arten = 4;  // 0 trucks, 1 trains, 2 aircraft, 3 ships
    static constexpr int plaetze = 4096;
    static constexpr int spalten = 2;
    static constexpr int halte_gezeigt = 6;

    FS_FZ_UEBER() : Uebersicht_seite(spalten) {}
    ~FS_FZ_UEBER() override;

    // A window over `eltern` (the map view) that reports to `besitzer` (the main window).
    void oeffnen(platform::Window& eltern, platform::Window& besitzer);

    int OnCreate() override;
    void on_liste_gewaehlt() override;
    void on_prod_ok() override;
    // Column 0 or 1: its vehicle's timetable, its vehicle on the map.
    void on_d(int spalte) override;
    void on_s(int spalte) override;

    // A vehicle that is being deleted leaves its list; the shown position stays.
    void fahrzeug_entfernen(const Fahrzeug* fahrzeug);
    // The player's vehicles of the vehicle list by kind, newest first; a rival's train is left out.
    void listen_aufbauen();
    // The list a vehicle of kind `art` belongs to (-1: none, city cars).
    static int liste_der_art(int art);
    // Picture 0..18 of a model in the sheet: the truck models share one by threes.
    static int bild_des_modells(int modell);
    // "Fahrtkosten: 999.-", "Fahrtkosten: 1.234.-": thousands and the rest.
    static std::string kostentext(int32_t kosten);
    // The vehicle in column 0 or 1; null for none.
    Fahrzeug* in_spalte(int spalte) const;

    std::array<std::array<Fahrzeug*, plaetze>, arten> listen{};
    std::array<int32_t, arten> anzahl{};
    // The vehicle overview's name for the position of the left column.
    int32_t& erster = erste;
    int32_t reiter = 0;
    // The vehicle whose timetable was asked for; read by the main window. Null while none is.
    Fahrzeug* gewaehlt = nullptr;
    Flaeche fahrzeugbilder;
    std::unique_ptr<LISTBOX> reiterliste;

protected:
    LISTBOX& liste() override { return *reiterliste; }
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;
    int unten_y() const override { return 37; }
    int gelistet() const override;
    void eintraege_zeichnen() override;

private:
    void reiterliste_fuellen();
    void spalte_zeichnen(const Fahrzeug& f, int x0);
    void schliessen(int32_t l);

    std::array<int, arten> zeilenliste{};  // the list of each tab row; -1 none
    platform::WindowId besitzer_;
};

// Null while the overview is not open.
extern FS_FZ_UEBER* fz_ueber_fenster;

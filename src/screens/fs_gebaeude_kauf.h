#pragma once
// The building shop: four tabs of building types, each row a type on offer (greyed while the player
// cannot pay it), its picture and its facts. It buys nothing: OK arms the chosen type in
// Spieldaten::bau_typ (rotation 0) for the map view to place; cancel restores the type armed before.
// While it is open no type is armed. Either way it reports UM_GEBAUDE_KAUF_SCHLIESSEN and the main
// window deletes it.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "controls/listbox.h"
#include "frontend/fenster_muster.h"
#include "screens/kaufliste.h"

struct Gebaude_typ;

class FS_GEBAUDE_KAUF : public Vollbild_seite {
public:
    struct Reiter {
        const char* text;
        std::span<const int> codes;  // in list order
    };
    static std::span<const Reiter> reiter_tabelle();
    // The tab that lists a code; 0 for -1 and codes no tab lists.
    static int reiter_von(int code);
    // The picture number n of "gks_n.zbf" of a code, and its line on the attractiveness of a city
    // (empty for the terminals).
    static int bildnummer(int code);
    static const char* attraktivitaet(int code);
    // The facts rows of a type: price, footprint, catchment, and a city building's attractiveness.
    static std::vector<std::string> angabenzeilen(int code, const Gebaude_typ& t);
    // The codes of a tab on offer now, in list order.
    static std::vector<int> angebot(int reiter);

    ~FS_GEBAUDE_KAUF() override;

    // A window over `eltern` (the map view) that reports to `besitzer` (the main window).
    void oeffnen(platform::Window& eltern, platform::Window& besitzer);

    int OnCreate() override;
    void OnPaint() override;
    void OnChar(uint32_t zeichen) override;
    void on_command(uint32_t id) override;
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override;
    void on_typ_gewaehlt();
    void on_liste_gewaehlt();
    void on_gebaude_ok();
    void on_gebaude_abbriuch();
    // After a money change: recolours the rows when one no longer shows what the money allows.
    void preise_pruefen();

    // The code of the selected row; -1 when the tab lists nothing.
    int gewaehlter_code() const;

    int32_t reiter = 0;
    int32_t zeile = 0;
    std::array<int32_t, 15> gelistet{};
    int gelistet_anzahl = 0;
    int32_t bau_typ_vorher = -1;
    std::unique_ptr<LISTBOX> reiterliste;
    std::unique_ptr<LISTBOX> typliste;
    std::unique_ptr<LISTBOX> angabenliste;

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    void liste_fuellen(bool neu);
    void angaben_zeigen();
    void bild_laden();
    void listen_zeichnen();

    Kaufbild bild_{40, 75, 320, 240};
    platform::WindowId besitzer_;
};

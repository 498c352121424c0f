#pragma once
// The raw-material window: a pop-up with the monthly output and the stock of a mine, the sawmill (also
// the wood still standing around it), the chemical works or the steelworks (all three of its sheets).
// It follows the building: the producers have it redraw its figures when their stock changes.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/popup_protokoll.h"
#include "screens/gebaeude_griff.h"

class FS_ABBAU : public Panel_popup {
public:
    // The picture of the building's type (and a mine's product): 1..3 gold, silver, diamond mine,
    // 4 sawmill, 5 chemical works, 6 steelworks; 0 for anything else.
    static int bildnummer(int typ, int produkt);

    // `w` the building number.
    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void OnPaint() override;
    void on_command(uint32_t id) override;
    void on_prod_ok();
    // The figures drawn again from the building.
    void aktualisieren();
    void zeichnen() override { aktualisieren(); }
    std::vector<std::string> skriptzeilen() const override;

    struct Zahl {
        int x, y, breite;
        int32_t wert;
    };
    // The figures to show and where; none once the building is gone.
    std::vector<Zahl> zahlen() const;

    Gebaeude_griff gebaeude;
    int32_t bild = 0;

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;
};

// Called by a raw-material producer whose stock or output changed: the open window redraws when it
// shows the building with that origin.
void abbau_aktualisieren(int x, int y);

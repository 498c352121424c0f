#pragma once
// The high-score list: the ten entries of Spieldaten::bestenliste, name and score, best first. Its one
// button reports UM_BESTENLISTE_SCHLIESSEN and the main menu follows. Opening it leaves the cursor
// confinement as it was.
#include <cstdint>
#include <span>
#include <string>

#include "frontend/fenster_muster.h"
#include "state/bestenliste.h"

class FS_BESTENLISTE : public Vollbild_seite {
public:
    void oeffnen(platform::Window& besitzer);

    void on_command(uint32_t id) override;
    void on_lager_ok();

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;
    void inhalt_zeichnen() override;

private:
    platform::WindowId besitzer_;
};

// "Name (999)", above 999 with a thousands dot: "Name (12.345)".
std::string bestenliste_zeile(const Bestenliste_eintrag& eintrag);

#pragma once
// The start of a new career: three difficulties, each a career of its own with its own level files.
// A choice sets the difficulty percent and the career number (0 easy, 2 medium, 4 hard) and reports
// UM_KARRIERE_STARTEN 0; cancel reports 1. No default button: Enter does nothing.
#include <cstdint>
#include <span>

#include "frontend/fenster_muster.h"

class FS_KARRIERE : public Vollbild_seite {
public:
    void oeffnen(platform::Window& besitzer);
    void on_command(uint32_t id) override;
    void on_karriere_schwer();
    void on_karriere_mittel();
    void on_karriere_leicht();
    void on_load_abbruch();

    int32_t karriere = 0;  // read by the main window before it deletes the page

protected:
    std::span<const Knopf> knopftabelle() const override;

private:
    void waehlen(int32_t schwierigkeit, int32_t nummer);
    void melden_und_schwaerzen(int32_t l);

    platform::WindowId besitzer_;
};

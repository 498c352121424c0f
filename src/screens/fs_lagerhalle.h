#pragma once
// The stock of one warehouse: up to fifteen products in three columns of five, each with its picture,
// name, amount and a bar of up to 29 segments that pack closer as the amount grows. Drawn once when the
// page opens; OK (or Enter) reports UM_LAGERHALLE_SCHLIESSEN and the main window deletes it.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "frontend/fenster_muster.h"

class FS_LAGERHALLE : public Vollbild_seite {
public:
    static constexpr int plaetze = 15;
    static constexpr int max_balken = 29;
    static constexpr char segment = static_cast<char>(123);

    ~FS_LAGERHALLE() override;

    // The page of warehouse `nummer`, reporting to `besitzer` (the main window).
    void oeffnen(platform::Window& besitzer, int nummer);

    int OnCreate() override;
    void OnPaint() override;
    void on_command(uint32_t id) override;
    void on_lager_ok();

    // "1.234.567 (1234567)".
    static std::string mengentext(int menge);
    // The spacing of the bar's segments for an amount.
    static int segmentabstand(int menge);

    int32_t gebaeude = 0;
    // The products listed, in order; -1 past the last.
    std::array<int32_t, plaetze> gelistet{};
    Flaeche bilder;
    Flaeche puffer;

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    void liste_zeichnen();

    platform::WindowId besitzer_;
};

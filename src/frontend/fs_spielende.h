#pragma once
// The end of a free game or career: the won (37) or lost (38) page with the board votes, the company
// value and the final score with its three parts. Its one button reports UM_SPIELENDE_SCHLIESSEN; the
// main window then takes `punkte` into the high-score list.
#include <cstdint>
#include <span>
#include <string>

#include "frontend/endwertung.h"
#include "frontend/fenster_muster.h"

class FS_SPIELENDE : public Vollbild_seite {
public:
    static constexpr int32_t gewonnen = 37;
    static constexpr int32_t verloren = 38;

    // `bild`: 37 won or 38 lost, the number of the page and strip.
    void oeffnen(platform::Window& besitzer, int32_t bild);

    void on_command(uint32_t id) override;
    void on_lager_ok();

    int32_t punkte = 0;  // the final score of the last paint

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;
    // Computes the score anew and writes the figures into the page.
    void inhalt_zeichnen() override;

private:
    // The score from the game state, kept in `punkte`.
    Endwertung berechnen();
    void text(int x, int y, const std::string& inhalt);

    platform::WindowId besitzer_;
};

// The texts of the score lines, in page order below the votes: company value, value points, rivals
// taken over, years left, years points, total.
struct Endwertung_texte {
    std::string stimmen;
    std::string firmenwert;
    std::string wert_punkte;
    std::string uebernahmen;
    std::string jahre;
    std::string jahres_punkte;
    std::string gesamt;
};
Endwertung_texte endwertung_texte(const Endwertung& e, int32_t vorstandsstimmen);

#pragma once
// The four result pop-ups of a mission or a career task: a page with up to 14 rows of text in a
// display-only list and one or two buttons that only report the choice. Always created visible; the
// cursor is confined without being moved.
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/listen_popup.h"

// What the result texts show.
struct Ergebnis_werte {
    int64_t endkapital = 0;  // the required annual profit
    int64_t gewinn = 0;      // last year's profit of the player's company
    int aufgabe = 0;         // career task 0..9
    int schwierigkeit = 0;
    int stimmen = 0;
};

// The rows of a result kind (mission_lost, mission_won, karriere_lost, karriere_won), font codes included.
std::vector<std::string> ergebnis_zeilen(Popupart art, const Ergebnis_werte& w);
// The values of the running game.
Ergebnis_werte ergebnis_werte_jetzt();

class Ergebnis_popup : public Listen_popup {
public:
    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void on_liste_gewaehlt() override {}
    void on_command(uint32_t id) override;
    std::vector<std::string> skriptzeilen() const override;

protected:
    struct Art {
        Popupart art;
        int bild;  // scr_N / scb_N
        uint32_t schliessen;
        uint32_t standard;
        const char* name;
    };
    virtual const Art& art() const = 0;
    uint32_t standardknopf() const override { return art().standard; }
};

class POPUP_MISSION_LOST : public Ergebnis_popup {
protected:
    const Art& art() const override;
    std::span<const Knopf> knopftabelle() const override;
};

class POPUP_MISSION_WON : public Ergebnis_popup {
protected:
    const Art& art() const override;
    std::span<const Knopf> knopftabelle() const override;
};

class POPUP_KARRIERE_LOST : public Ergebnis_popup {
protected:
    const Art& art() const override;
    std::span<const Knopf> knopftabelle() const override;
};

class POPUP_KARRIERE_WON : public Ergebnis_popup {
protected:
    const Art& art() const override;
    std::span<const Knopf> knopftabelle() const override;
};

#pragma once
// The choice of a mission or a scenario: level tabs and the levels of the current tab, each titled by
// the first line of its description. OK reports the tab and the level's number to the panel, which
// loads it; cancel ends the prepared game. The scenario choice has a fifth tab with the editor's own
// scenarios, and keeps the cursor on its OK button.
#include <array>
#include <cstdint>

#include "frontend/listen_popup.h"
#include "state/spielstand_slots.h"

class Auswahl_popup : public Listen_popup {
public:
    static constexpr int zeilen = gruppen_nummern;

    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void on_liste_gewaehlt() override;
    void on_command(uint32_t id) override;
    virtual void on_load_ok() = 0;
    void on_load_abbruch();
    void liste_fuellen();
    void tabs_zeichnen();
    std::vector<std::string> skriptzeilen() const override;

    // Tab t's rectangle in client coordinates.
    virtual platform::Rect reiter_feld(int t) const;
    virtual int reiterzahl() const = 0;

    int32_t reiter = 0;
    std::array<int32_t, zeilen> dateinummer{};  // the level number of each row; -1 unfilled
    int32_t anzahl = 0;
    int32_t zeile = 0;  // the selected row; on OK the level's number

protected:
    virtual std::vector<Listenzeile> levels(int gruppe) const = 0;
    virtual std::string_view bildnummer() const = 0;
    virtual uint32_t schliessen_nachricht() const = 0;
    virtual const char* name() const = 0;
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;
    void inhalt_zeichnen() override;
    // OK's common end: the number of the row reported with lParam `l`.
    void melden_mit(int32_t l);
};

class POPUP_SELECT_MISSION : public Auswahl_popup {
public:
    void on_load_ok() override;
    int reiterzahl() const override { return 4; }

protected:
    std::vector<Listenzeile> levels(int gruppe) const override { return missionsliste(gruppe); }
    std::string_view bildnummer() const override { return "29"; }
    uint32_t schliessen_nachricht() const override;
    const char* name() const override { return "select_mission"; }
};

class POPUP_SELECT_SCENARIO : public Auswahl_popup {
public:
    void on_load_ok() override;
    void OnPaint() override;
    int reiterzahl() const override { return 5; }
    platform::Rect reiter_feld(int t) const override;

protected:
    std::vector<Listenzeile> levels(int gruppe) const override { return scenarioliste(gruppe); }
    std::string_view bildnummer() const override { return "30"; }
    uint32_t schliessen_nachricht() const override;
    const char* name() const override { return "select_scenario"; }
};

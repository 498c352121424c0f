#pragma once
// The city pre-run: while it is open each idle pass of the main loop runs one growth step of the
// cities and counts it here, and nothing else happens; the main loop deletes it once it has stopped.
// Text and bar show the progress; cancel stops after one more step.
#include <array>
#include <cstdint>
#include <string_view>

#include "app/popup_protokoll.h"

class POPUP_STADTWACHSTUM : public Panel_popup {
public:
    static constexpr int balken_laenge = 200;
    static constexpr std::array<std::string_view, 2> texte = {"Stadtwachstum in Gang", "Wachstum wird gestoppt"};

    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    // The same over any owner.
    void oeffnen_ueber(platform::Window& besitzer);
    // Text and bar redrawn; once every step is done the pre-run stops after this step.
    void fortschritt_zeichnen();
    void on_command(uint32_t id) override;
    void on_stadtwachs_abbruch();
    std::vector<std::string> skriptzeilen() const override;

    // erledigt x 200 / gesamt (a total of 0 counts as 1), at most the whole bar.
    int balkenbreite() const;

    int32_t erledigt = 0;  // steps done
    int32_t gesamt = 0;    // steps to do
    int32_t stopp = 0;     // 1: the pre-run ends after the current step; also the text shown
    Flaeche sauber;        // the untouched page

protected:
    std::span<const Knopf> knopftabelle() const override;
    // The page restored with the bar only (the text comes with the progress).
    void inhalt_zeichnen() override;

private:
    void seite_herstellen();
};

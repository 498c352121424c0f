#pragma once
// The player's yearly balance sheet: expenses by kind, sales, profit and the running total for last year
// and this year, and the loan, which two buttons raise and lower in steps of 50,000. It follows every
// change of the player's money while it exists.
#include <array>
#include <cstdint>
#include <string>

#include "app/popup_protokoll.h"

class POPUP_BILANZ : public Panel_popup {
public:
    static constexpr int zeilen = 11;  // the year line and ten amount lines; the loan comes below
    static constexpr int32_t kreditschritt = 50'000;
    static constexpr int32_t kredit_grenze = 999'999;  // above it no further step
    // The most a loan grows to in whole steps from none.
    static constexpr int32_t kredit_hoechstens = (kredit_grenze / kreditschritt + 1) * kreditschritt;

    // Each line's last-year and this-year value, for company 0: the years, the eight balance rows (rows 4
    // and 5 as one sum), sales, the year's profit, the running total.
    struct Zeile {
        int64_t letztes = 0;
        int64_t dieses = 0;
    };
    static std::array<Zeile, zeilen> werte();
    // The texts as drawn: line 1 the plain years, the others by the number rule without an ending.
    static std::array<std::array<std::string, 2>, zeilen> texte();

    // One step of the loan on (loan, money); false when refused.
    static bool kredit_aufnehmen(int32_t& kredit, int64_t& geld);
    static bool kredit_zurueckzahlen(int32_t& kredit, int64_t& geld);

    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void zeichnen() override;
    void OnPaint() override;
    void OnShowWindow(bool sichtbar) override;
    void on_command(uint32_t id) override;
    void on_kredit_aufnehmen();
    void on_kredit_zurueckzahlen();
    void on_prod_ok();
    std::vector<std::string> skriptzeilen() const override;

    Flaeche arbeit;             // the page with the figures; `seite` stays clean
    int32_t zeichnen_erlaubt = 0;  // from the first paint after each show

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    void nach_kredit();
};

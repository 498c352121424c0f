#pragma once
// The three names the player types: the company name with its colour at the start of a game, a
// station's name and a city's name. OK only (or Enter), which always keeps what was typed.
#include <array>
#include <string_view>

#include "app/popup_protokoll.h"
#include "frontend/text_eingabe.h"

// Shared by the three: the text line at (32, 90), 192 wide, and typing by the entry rule.
class Namens_popup : public Panel_popup {
public:
    static constexpr platform::Point zeile_ort{32, 90};
    static constexpr int zeile_breite = 192;

    void OnChar(uint32_t zeichen) override;
    void on_command(uint32_t id) override;
    virtual void on_load_ok() = 0;
    std::vector<std::string> skriptzeilen() const override;

    Text_eingabe text;

protected:
    uint32_t standardknopf() const override;
    void inhalt_zeichnen() override;
    void namen_oeffnen(HAUPTDIALOG& panel, int bild, std::string_view anfang, bool sichtbar);
};

class POPUP_SPIELERNAME : public Namens_popup {
public:
    static constexpr int feldgroesse = 16;
    static constexpr std::array<platform::Point, 4> farbfelder{{{20, 150}, {84, 150}, {148, 150}, {212, 150}}};

    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void on_load_ok() override;
    std::vector<std::string> skriptzeilen() const override;

    // The box under a point, -1 for none.
    static int farbfeld_bei(platform::Point punkt);

    int32_t farbe = 0;

protected:
    std::span<const Knopf> knopftabelle() const override;
    void inhalt_zeichnen() override;

private:
    void farben_zeichnen();
};

class POPUP_TERMINALNAME : public Namens_popup {
public:
    // l: the station's building number.
    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void on_load_ok() override;

    int32_t gebaeude = 0;

protected:
    std::span<const Knopf> knopftabelle() const override;
};

class POPUP_STADTNAME : public Namens_popup {
public:
    // The word that keeps the name and adds to the player's money instead.
    static constexpr std::string_view zauberwort = "Kolibrix";
    static constexpr int64_t zauberbetrag = 50'000'000;

    // l: the city index (city number - 1).
    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void on_load_ok() override;

    int32_t stadt = 0;

protected:
    std::span<const Knopf> knopftabelle() const override;
};

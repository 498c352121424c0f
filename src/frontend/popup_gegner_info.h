#pragma once
// The rival information: a portrait for every active rival, the figures of the chosen one, and the
// take-over. The pop-up checks the year and the player's cash, pays and books the price; the panel's
// close handler then hands the rival's property over.
#include <array>
#include <cstdint>

#include "app/popup_protokoll.h"
#include "platform/core/canvas.h"

class Gegner;

// The take-over price of a company with money `geld`, asset value `wert` and the rival's percentage p
// (held to 0..100): (M + A) x p / 100 + (M + A) / 2, both truncated toward zero, in 64 bits and held
// to the int32 range, so a rich rival's price neither wraps nor turns negative. The line news uses it too.
int32_t uebernahmepreis(int64_t geld, int32_t wert, int32_t prozent);

// What the pop-up shows of a rival's company.
struct Gegnerzahlen {
    int32_t kapital = 0;
    int32_t vorjahresgewinn = 0;
    int32_t fahrzeuge = 0;
    int32_t netzlaenge = 0;
    int32_t firmenwert = 0;
    int32_t punkte = 0;
    int32_t preis = 0;
    bool kaufbar = false;  // the take-over year has come
};
Gegnerzahlen gegnerzahlen(const Gegner& g);
// The 2-pixel frame around a 60 x 70 portrait at `ort` in the colour of the rival's company (the
// palette entry nearest to the company colour).
void portraetrahmen(platform::Canvas& c, const Gegner& g, platform::Point ort);

class POPUP_GEGNER_INFO : public Panel_popup {
public:
    static constexpr int seite_breite = 360;
    static constexpr int seite_hoehe = 320;
    static constexpr int portraet_breite = 60;
    static constexpr int portraet_hoehe = 70;
    // Click areas of the three portrait places; the third reaches down over the company line.
    static constexpr std::array<platform::Rect, 3> klickflaechen{{
        {68, 44, 128, 114}, {148, 44, 208, 114}, {228, 44, 288, 144},
    }};

    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void OnPaint() override;
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void on_command(uint32_t id) override;
    void zeichnen() override;
    std::vector<std::string> skriptzeilen() const override;

    // The listed position a click selects: the first area holding the point among the listed ones;
    // -1 for none.
    static int position_bei(platform::Point punkt, int anzahl);
    // ID_LOAD_ABBRUCH: refused (nothing happens) before the take-over year or when the player's money
    // is not above the price; else paid, booked and the close reported with the rival in `auswahl`.
    void uebernehmen();
    void schliessen();

    std::array<int32_t, 3> gegner_liste{};
    int32_t anzahl = 0;
    int32_t auswahl = 0;
    Flaeche portraets;
    Flaeche arbeit;

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    const Gegner* gewaehlter() const;
    void portraets_zeichnen();
    void arbeit_ausgeben(platform::Canvas& c);
    void zeilen_zeichnen(platform::Canvas* c);
};

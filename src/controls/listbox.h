#pragma once
// The game's own list control: a child window showing up to 1,024 text rows in the large font over a
// piece of the owner's page picture, with a bar image under marked rows. It draws into its own buffer
// and copies that to the screen when the owner asks; a click selects a row and tells the owner with
// the list's own message. The owner fills it, colours, marks and scrolls it, and redraws it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/flaeche.h"
#include "platform/core/geometry.h"
#include "platform/core/surface.h"
#include "platform/core/window.h"

class Grafik_flaeche;

class LISTBOX : public platform::Window {
public:
    static constexpr int max_zeilen = 1024;
    static constexpr size_t max_textlaenge = 99;       // what a row keeps
    static constexpr size_t max_gezeichnet = 79;       // what a row shows
    static constexpr uint32_t stil_mehrfach = 8;       // the one style bit read: multiple selection
    static constexpr uint8_t standardfarbe = 10;

    LISTBOX();
    // Empties the list, frees the buffer; the window goes.
    ~LISTBOX() override;

    // The pop-ups' variant: the bar image is cut from `balken` (their button strip); `palettenflaeche`
    // only gives the palettes. `id` is not used. Background and bar sources must outlive the list.
    virtual bool erzeugen_dc(uint32_t stil, platform::Rect rechteck_im_eltern, platform::Window& eltern, int id,
                             const platform::Surface* quelle, const platform::Surface* balken,
                             const Grafik_flaeche* palettenflaeche, int quelle_x, int quelle_y, int waehlbar,
                             uint32_t nachricht);
    // The full-screen screens' variant: the bar image comes from `palettenflaeche` itself.
    virtual bool erzeugen(uint32_t stil, platform::Rect rechteck_im_eltern, platform::Window& eltern, int id,
                          const platform::Surface* quelle, const Grafik_flaeche* palettenflaeche, int quelle_x,
                          int quelle_y, int waehlbar, uint32_t nachricht);

    // Redraws the visible rows into the buffer; with 1 also copies the buffer into the window.
    void zeichnen(int auf_bildschirm);

    // Rows past the 1,024th are refused; texts are cut to 99 characters.
    void zeile_anhaengen(std::string_view text);
    void zeile_mit_wert_anhaengen(std::string_view text, int wert);
    // -1 appends; otherwise 0..anzahl: the texts from index on move down, auswahl := index. Only the
    // texts move: colours, marks and values stay with the row positions.
    void zeile_einfuegen(int index, std::string_view text);
    // The texts after index move up; an index outside the list does nothing.
    void zeile_loeschen(int index);
    // Every text goes, marks and colours of the rows in use are reset; values, auswahl and erste_zeile stay.
    void leeren();
    // "" for a row outside the list.
    std::string zeilentext(int zeile) const;
    int zeilenfarbe_setzen(int zeile, uint8_t farbe);
    int erste_zeile_setzen(int zeile);
    // Without multiple selection the previous selection's mark is cleared.
    int waehlen(int zeile);
    int ist_markiert(int zeile) const;
    void markieren(int zeile, int wert);
    // The first row from `start` (-1 counts as 0) whose text equals `text`, A..Z compared without case;
    // -1 when none.
    int text_suchen(int start, std::string_view text) const;
    int text_waehlen(int start, std::string_view text);

    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    // Draws nothing: the owner redraws its lists.
    void OnPaint() override;

    platform::Rect rechteck;
    int balken_y = 88;
    int zeilenhoehe = 17;
    int spalte = 12;
    int symbolmodus = 0;
    int symbole_rechts = 0;
    std::array<uint8_t, max_zeilen> farben;
    std::array<int32_t, max_zeilen> markiert{};
    int auswahl = -1;
    int erste_zeile = 0;
    std::vector<std::string> texte;
    std::array<int32_t, max_zeilen> werte;
    int anzahl = 0;
    uint32_t nachricht = 0;
    int waehlbar = 0;
    int mehrfach = 0;
    int quelle_y = 0;
    int quelle_x = 0;
    const Grafik_flaeche* palettenflaeche = nullptr;
    const platform::Surface* quelle = nullptr;
    const platform::Surface* balken_dc = nullptr;
    Flaeche puffer;

private:
    bool anlegen(uint32_t stil, platform::Rect rechteck_im_eltern, platform::Window& eltern);
    static bool im_speicher(int zeile) { return zeile >= 0 && zeile < max_zeilen; }
    bool ist_zeile(int zeile) const { return zeile >= 0 && zeile < anzahl; }
    void symbole_zeichnen(int zeile, int y);

    platform::WindowId eltern_;
};

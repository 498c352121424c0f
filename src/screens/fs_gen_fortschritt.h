#pragma once
// The progress page of a world generation: a done mark per stage (land, cities, forest, industries), the
// text of the stage under way and a bar. The main window opens it before a run and deletes it after;
// the generator fills the counters and redraws it after every step through the fortschritt_* functions,
// which report nowhere while no progress page is open.
#include <array>
#include <cstdint>
#include <string_view>

#include "frontend/fenster_muster.h"
#include "platform/core/canvas.h"

class FS_GEN_FORTSCHRITT : public Vollbild_seite {
public:
    static constexpr int stufen = 4;  // 0 land, 1 cities, 2 forest, 3 industries
    static constexpr int balken_laenge = 200;
    static constexpr uint8_t balken_farbe = 195;
    static constexpr uint8_t text_farbe = 10;

    static constexpr std::array<std::string_view, stufen> texte = {
        "Land generieren", "St\x1d" "dte generieren", "Wald generieren", "Industrien generieren"};

    // Loads the page and its strip, creates the window over the whole screen (owned by the main window)
    // and places the marks.
    void erzeugen(platform::Window& hauptfenster);

    // The background tile over the whole window, then the progress.
    void OnPaint() override;
    // The page with the marks, the stage text and the bar, to the window at once.
    void fortschritt_zeichnen();
    void on_command(uint32_t id) override;
    // Blackens the screen and hides the window; the main window sends it before it deletes the page.
    void on_prod_ok();

    // The bar's width for the counters: anzahl x 200 / gesamt, held to 0..200 (a stage may count more
    // steps than it announced). A total of 0 counts as 1.
    int balkenbreite();

    int32_t stufe = 0;
    std::array<int32_t, stufen> erledigt{};
    int32_t gesamt = 0;
    int32_t anzahl = 0;
    std::array<platform::Rect, stufen> marken{};  // page coordinates
    Flaeche arbeitsseite;

private:
    void zeichnen(platform::Canvas& c);
};

// The open progress page, reached through the main window; null when none is open.
FS_GEN_FORTSCHRITT* fortschritt_fenster();

// A generator stage's reports: its start (the stage under way, -1 to leave it, and its steps; the count
// back to 0), one step, its end (its done mark). Each repaints the open page.
void fortschritt_beginnen(int stufe, int gesamt);
void fortschritt_schritt();
void fortschritt_fertig(int stufe);

#pragma once
// The control panel beside the map: one window behind `hauptdialog`, created and deleted by the map
// view. Its pages, commands and pop-up handling come with the panel; until then it holds what the main
// loop and the map view call, the pop-ups the loop reads, and the two steps of a free game's start that
// its pop-ups will take (the player's name, the start decade).
#include <array>
#include <cstdint>
#include <memory>

#include "frontend/popup_bilanz.h"
#include "frontend/popup_gegner_info.h"
#include "frontend/popup_stadtwachstum.h"
#include "platform/core/window.h"

class Fahrzeug;
class Gebaude_basis;

class HAUPTDIALOG : public platform::Window {
public:
    static constexpr int breite = 162;

    HAUPTDIALOG();
    ~HAUPTDIALOG() override;

    // The panel's window at the game area's left edge, 162 pixels wide and as high as the screen, over
    // the map view `ansicht`. True when it was created.
    bool knoepfe_anordnen(platform::Window& ansicht);
    // The panel's pictures come with the panel: the strip shows the background tile.
    void OnPaint() override;
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override;

    // The date line and the money line at the top of the panel.
    void datum_zeichnen();
    void geld_zeichnen();
    // The yearly save to "autosave.lvl". A failed write is reported once and the game goes on: it
    // never ends the program.
    void autosave();
    // Effects resumed and the next play-list track started.
    void musik_neu_starten();

    // The cost and info lines of the map tools' previews; they come with the panel's cost lines.
    void kosten_zeigen() {}
    void wegbaukosten_zeigen() {}
    void abrisskosten_zeigen() {}
    void gebaude_vorschau_info() {}
    void terminal_vorschau_info() {}
    // A building leaves the building list: the info panel lets go of it if it shows it. The info panel
    // comes with the panel's pop-up management; until then nothing holds a building.
    void gebaeude_entfernt(const Gebaude_basis& /*gebaeude*/) {}
    // The sub-button bar redrawn, the panel's picture shown again, the tunnel or bridge button of the
    // current page released after the map built one; they come with the panel's pages.
    void unterleiste_zeichnen() {}
    void panel_zeigen() {}
    void tunnelknopf_loesen() {}
    void brueckenknopf_loesen() {}

    // What follows the end pop-up: 0 main menu, 1 new free game, 2 new mission, 3 new scenario,
    // 4 after retiring or the next-level question (the final score then gives no years).
    uint8_t was_danach = 0;
    // 1 while a full-screen page covers the game; the main window writes it as it opens and closes pages.
    int32_t vollbild_offen = 0;
    // Brush size of the terrain tool: 1 (one corner) or 3..6 (a square of that many corners a side).
    int32_t pinsel = 1;
    // The overview's legend rows, 1 = shown: 0..3 the companies, 4 steelworks, 5 chemical works,
    // 6 sawmills, 7 mines, 8 factories, 9 warehouses, 10 shops, 11 asphalt roads, 12..14 rail,
    // monorail and superconductor lines.
    std::array<uint8_t, 20> legende_an = [] {
        std::array<uint8_t, 20> alle{};
        alle.fill(1);
        return alle;
    }();
    // What the info page shows: the vehicle or the building picked by the info tool (null none) and
    // the field clicked.
    Fahrzeug* gewaehltes_fahrzeug = nullptr;
    Gebaude_basis* gewaehltes_gebaeude = nullptr;
    int32_t info_x = 0;
    int32_t info_y = 0;

    // Open pop-ups the main loop reads; null while closed.
    std::unique_ptr<POPUP_STADTWACHSTUM> stadtwachstum;
    std::unique_ptr<POPUP_GEGNER_INFO> gegner_info;
    std::unique_ptr<POPUP_BILANZ> bilanz;

private:
    // Until the name and start-decade pop-ups exist, their opening message does what their OK does.
    void spielername_gewaehlt();
    void spieljahr_gewaehlt();
};

// Null while no map view exists.
extern HAUPTDIALOG* hauptdialog;

// The total of the last demolition cost line, -1 when something in the rectangle may not be
// demolished. The panel's cost lines compute it; until they come it stays 0.
extern int32_t abriss_vorschau_kosten;

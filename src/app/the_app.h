#pragma once
// The application object: the start-up in its fixed order, the idle pass that runs the whole
// simulation on the clock, and the end of the program once the main window has closed.
//
// Everything happens in idle passes: the platform's loop handles what is queued and then calls OnIdle,
// once per millisecond under the driven clock. One pass runs whatever is due by the time stamps in
// Spieldaten::uhr: a rival step at most every 10 ms, animations every 125 ms, money displays and
// vehicles every 25 ms with the win and lose rules, and every `taktlaenge` ms one tick (a quarter of a
// month) with the week, month and year roll-over; and one chance of an ambient sound. Time that passes
// while the control words hold the game is not made up. Where nothing is due the real loop rests
// (naechster_durchlauf): the chances of the milliseconds it rested through come with the next pass.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/window.h"
#include "simulation/spielzeit.h"

class CTheApp {
public:
    static constexpr uint32_t takt_vorgabe = ::takt_vorgabe;
    static constexpr uint32_t logo_wartezeit = 3000;
    static constexpr uint32_t gegner_intervall = ::gegner_intervall;
    static constexpr uint32_t animations_intervall = 125;
    static constexpr uint32_t fahrzeug_intervall = ::fahrzeug_intervall;

    // Becomes `the_app`.
    CTheApp();
    ~CTheApp();
    CTheApp(const CTheApp&) = delete;
    CTheApp& operator=(const CTheApp&) = delete;

    // Start-up up to the start menu: game state and rivals, options and directory table, landscape,
    // main window, the logo for 3000 ms, sound, fonts and tile, then the start menu. Needs the platform
    // and the game files.
    bool InitInstance();
    // One idle pass; always 1 (more idle time wanted).
    int OnIdle(long idle_zaehler);
    // Milliseconds from now until a pass has work (0: the next one has); the loop rests until then.
    uint32_t naechster_durchlauf() const;
    // The fast step of a pass: animations, money displays, vehicles, win and lose rules, ambient sounds.
    void schnelltakt();
    // The rest of the program's end, called once the main window is gone: landscape, main window object
    // (fonts, default data, high scores), vehicles, ini options, sound, game state; then exit code 0,
    // or `abbruch_code` when a missing game file's box ended it.
    [[noreturn]] void programm_ende();
    static constexpr int abbruch_code = 1;
    void mit_abbruch_enden() { ende_code_ = abbruch_code; }

    // Market events on the running game state.
    void ereignis_starten();
    void ereignis_beenden();
    // One chance of an ambient sound.
    void umgebungsgeraeusche();

    // The main window (the framework's name); messages of the loop go there. Null before start-up.
    platform::Window* m_pMainWnd = nullptr;

private:
    void stadtvorlauf();
    void cd_musik();
    void mausbewegung();
    // One tick of game time with the view update and the panel's refresh in it.
    void takt(uint32_t jetzt);
    void geldanzeigen();
    void fahrzeuge_bewegen();
    void ergebnis_freies_spiel();
    void ergebnis_level();
    // The ambient sounds' chances of the milliseconds since the last pass that had none of their own.
    void versaeumte_umgebungschancen(uint32_t jetzt);

    bool gestartet_ = false;  // InitInstance ran
    std::optional<uint32_t> letzter_durchlauf_;
    int ende_code_ = 0;
    std::string ini_absage_;  // why the start said the options will not be saved
};

// The one application object; null before it is made and after it is gone.
extern CTheApp* the_app;

// Messages of the loop: to the main window and to the control panel (nothing when it does not exist).
int32_t an_hauptfenster(uint32_t code, uint32_t w = 0, int32_t l = 0);
int32_t an_panel(uint32_t code, uint32_t w = 0, int32_t l = 0);

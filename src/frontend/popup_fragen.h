#pragma once
// The yes/no questions: overwrite a save slot, retire, go on to the next career level, end the game
// or the editor. The question is printed in the page picture; the answer travels only in the close
// message (l 0 yes, 1 no). Yes is the default button.
#include <cstdint>
#include <span>
#include <string>

#include "app/popup_protokoll.h"

class Popup_frage : public Panel_popup {
public:
    void on_command(uint32_t id) override;
    void on_load_ok();
    void on_load_abbruch();

protected:
    // Pictures scr_N and scb_N, the window over the map view owned by `besitzer`, answering with
    // `nachricht`.
    void frage_oeffnen(platform::Window& besitzer, int bild, uint32_t nachricht);
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    uint32_t nachricht_ = 0;
};

// Overwrite the save slot? Owned by the save pop-up, not by the panel.
class POPUP_SAVE_FRAGE : public Popup_frage {
public:
    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void oeffnen_ueber(platform::Window& save);
};

class POPUP_ZURUECK : public Popup_frage {
public:
    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
};

class POPUP_NAECHSTER_LEVEL : public Popup_frage {
public:
    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
};

// The editor's end question has its own pictures.
class POPUP_ENDE : public Popup_frage {
public:
    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
};

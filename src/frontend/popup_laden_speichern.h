#pragma once
// The ten save slots (in the editor its own ten): the load list by the slots' descriptions plus the
// yearly autosave, and the save list with the typed description and the overwrite question. The
// panel reads the chosen slot and the description on the close message and does the file work.
#include <array>
#include <memory>

#include "frontend/listen_popup.h"
#include "frontend/popup_fragen.h"
#include "frontend/text_eingabe.h"

class POPUP_LOAD : public Listen_popup {
public:
    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void liste_fuellen();
    void on_liste_gewaehlt() override;
    void on_command(uint32_t id) override;
    void on_load_ok();
    void on_load_abbruch();
    std::vector<std::string> skriptzeilen() const override;

    std::array<int32_t, 11> zeilen_slot{};  // slot of each row; -1 "Leer", 10 the autosave
    int32_t auswahl = 0;  // the selected row; on OK the slot

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;
};

class POPUP_SAVE : public Listen_popup {
public:
    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void liste_fuellen();
    void on_liste_gewaehlt() override;
    void on_command(uint32_t id) override;
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override;
    void OnChar(uint32_t zeichen) override;
    void on_load_ok();
    void on_load_abbruch();
    std::vector<std::string> skriptzeilen() const override;

    int32_t slot = 0;
    Text_eingabe titel{.grenze = Text_eingabe::grenze_beschreibung};
    std::unique_ptr<POPUP_SAVE_FRAGE> frage;

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;
    void inhalt_zeichnen() override;

private:
    void titel_aus_zeile();
    void melden_mit_antwort(int32_t l);
};

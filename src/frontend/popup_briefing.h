#pragma once
// The briefings of a mission and of a career task: the level's text file read line by line into a
// display-only list. Usually created hidden behind the name pop-up and shown by the panel once that
// closes. The career briefing, reopened during play, also offers to restart the task.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/listen_popup.h"

// The rows of a briefing text: rows of at most 99 characters (a longer line goes on in the next row),
// CR LF read as LF, the Windows umlauts turned into the font's codes 26..31, other bytes kept.
std::vector<std::string> briefing_zeilen(std::string_view inhalt);
// The file read whole; none when it does not open.
std::optional<std::string> briefing_lesen(std::string_view pfad);
// The missing-file box's text for a briefing.
std::string fehlender_text(std::string_view pfad);

class Briefing_popup : public Listen_popup {
public:
    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void on_liste_gewaehlt() override {}
    void on_command(uint32_t id) override;
    // Reads the text into the list; a missing file asks Retry or Cancel, and Cancel ends the program.
    void text_laden();
    std::vector<std::string> skriptzeilen() const override;

    int32_t stufe = 0;

protected:
    virtual std::string textpfad() const = 0;
    virtual uint32_t schliessen_nachricht() const = 0;
    virtual std::string_view bildnummer() const = 0;
    virtual const char* name() const = 0;
    uint32_t standardknopf() const override;
};

class POPUP_MISSION_TEXT : public Briefing_popup {
public:
    int32_t gruppe = 0;
    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;

protected:
    std::string textpfad() const override;
    uint32_t schliessen_nachricht() const override;
    std::string_view bildnummer() const override { return "31"; }
    const char* name() const override { return "mission_text"; }
    std::span<const Knopf> knopftabelle() const override;
};

class POPUP_KARRIERE_TEXT : public Briefing_popup {
public:
    int32_t karriere = 0;
    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void OnPaint() override;

protected:
    std::string textpfad() const override;
    uint32_t schliessen_nachricht() const override;
    std::string_view bildnummer() const override { return "26"; }
    const char* name() const override { return "karriere_text"; }
    std::span<const Knopf> knopftabelle() const override;
};

#pragma once
// The set-up page of a new free game: landscape set, five world-generator settings, start capital,
// market events, city-name set and four presets, each a column of option fields marked on a copy of the
// page. OK writes the settings into the game state and reports UM_SPIEL_STARTEN with 0 (the main
// window reads kapital_wahl, generates the world and starts); cancel reports 1 and writes nothing.
#include <array>
#include <cstdint>
#include <span>

#include "frontend/fenster_muster.h"

class FS_SPIELSTART : public Vollbild_seite {
public:
    enum class Art : uint8_t {
        frei,        // landscape and name set: only the chosen field is marked, the preset stays
        generator,   // choice k marks the fields k to the last; the preset becomes own choice
        einstellung, // capital and events: only the chosen field; the preset becomes own choice
        vorgabe,     // the presets
    };
    // One column of option fields.
    struct Gruppe {
        int32_t FS_SPIELSTART::*wahl;
        int felder;
        int x;  // top-left corner of the first field on the page
        int y;
        Art art;
    };
    static constexpr int feld_breite = 112;
    static constexpr int feld_hoehe = 16;
    static constexpr int feld_abstand = 24;
    static constexpr int marke_groesse = 16;

    void oeffnen(platform::Window& besitzer);

    void OnPaint() override;
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void on_command(uint32_t id) override;
    void on_prod_ok();
    void on_prod_abbruch();

    // The screen rectangle of field k of a group.
    platform::Rect feld(const Gruppe& g, int k) const;
    static std::span<const Gruppe> gruppen();
    // OK and cancel of this page and the editor's start options, which share its layout.
    static std::span<const Knopf> knoepfe();
    // What both pages write of their landscape, market-event and name choices.
    static void einstellungen_schreiben(int32_t landschaft_wahl, int32_t ereignisse_aus, int32_t namen_wahl);

    Flaeche arbeitsseite;  // the page with the marks; what goes to the screen

    int32_t landschaft_wahl = 2;
    int32_t hoehe_wahl = 2;
    int32_t berge_wahl = 2;
    int32_t wald_wahl = 2;
    int32_t industrie_wahl = 2;
    int32_t staedte_wahl = 2;
    int32_t kapital_wahl = 2;
    int32_t ereignisse_aus = 0;  // 1: no random market events
    int32_t namen_wahl = 0;
    int32_t vorgabe = 1;  // preset 0..2, 3 = own choice

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    void vorgabe_waehlen(int nummer);
    // Erases the group's marks from the clean page and draws them anew into arbeitsseite.
    void marken_zeichnen(const Gruppe& g);
    // The same, then only that column to the screen.
    void gruppe_neu_zeichnen(const Gruppe& g);
    platform::Rect spalte(const Gruppe& g) const;  // page coordinates of the column under the marks

    platform::WindowId besitzer_;
};

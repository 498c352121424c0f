#pragma once
// The options before the landscape editor starts: landscape set, start capital, market events and the
// set of city names, each a column of option fields that all show an image, the chosen one the
// "chosen" image. OK writes the landscape, events and name set into the game state and reports
// UM_EDITOR_STARTEN 0; the main window reads kapital_wahl before it deletes the page. Cancel reports
// 1. Enter does nothing.
#include <cstdint>
#include <span>

#include "frontend/fenster_muster.h"
#include "frontend/fs_spielstart.h"

class FS_EDITORSTART : public Vollbild_seite {
public:
    struct Gruppe {
        int32_t FS_EDITORSTART::*wahl;
        int felder;
        int x;  // top-left corner of the first field on the page
        int y;
    };
    static std::span<const Gruppe> gruppen();
    // The setup page's field geometry.
    static constexpr int feld_breite = FS_SPIELSTART::feld_breite;
    static constexpr int feld_hoehe = FS_SPIELSTART::feld_hoehe;
    static constexpr int feld_abstand = FS_SPIELSTART::feld_abstand;
    static constexpr int symbol = FS_SPIELSTART::marke_groesse;

    ~FS_EDITORSTART() override;

    void oeffnen(platform::Window& besitzer);

    void OnPaint() override;
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void on_command(uint32_t id) override;
    void on_prod_ok();
    void on_prod_abbruch();

    // The screen rectangle of field k of a group.
    platform::Rect feld(const Gruppe& g, int k) const;

    int32_t landschaft_wahl = 0;
    int32_t kapital_wahl = 0;
    int32_t ereignisse_aus = 0;  // 1: no market events
    int32_t namen_wahl = 0;
    Flaeche symbolflaeche;

protected:
    std::span<const Knopf> knopftabelle() const override;

private:
    // The group's images into the page: each over the page's own 16 x 16 under it.
    void gruppe_zeichnen(const Gruppe& g);

    platform::WindowId besitzer_;
};

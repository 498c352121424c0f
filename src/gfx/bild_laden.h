#pragma once
// The picture-loading protocol shared by Grafik_flaeche, Bild and Flaeche: wait cursor, CD pause, and reading
// the file with the missing-file box (Retry reads again, Cancel ends the program).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "gfx/dib_datei.h"

// What the loaders need of the rest of the program. The program installs these at start; a service left
// empty is skipped, and without a box a missing picture gives up at once.
struct Bildlader_dienste {
    // Shows the missing-file box (Retry/Cancel, error icon, system-modal); true for Retry.
    std::function<bool(const std::string& text, const std::string& titel)> fehlerbox;
    // Cancel: releases the mouse confinement and sends UM_PROGRAMM_BEENDEN to the main window.
    std::function<void()> programm_beenden;
    // The map view's cursor: the wait cursor while loading, the arrow afterwards.
    std::function<void(bool warten)> cursor;
    // Pauses CD audio before a picture is read from the CD drive `cd_laufwerk`.
    std::function<void()> cd_pause;
    char cd_laufwerk = 0;
};

void bildlader_dienste_setzen(Bildlader_dienste dienste);
const Bildlader_dienste& bildlader_dienste();

inline constexpr std::string_view fehlerbox_titel = "Der Zarnovek";
// The box text naming the picture file, in the Windows code page like every box text.
std::string fehlende_grafik_text(std::string_view pfad);

// Reads a picture by the protocol; none when the box was cancelled (or no box is installed).
std::optional<Dib> bild_laden(std::string_view pfad);

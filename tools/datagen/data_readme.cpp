// The README of the data folder: how the folder is laid out and how the game finds its files.
#include "datagen.h"

namespace {

// This text is written verbatim as README.txt. A raw string keeps the backslashes of C:\ZARNOVEK
// and D:\zarnovek and the blank lines without escapes. The literal begins right after the opening
// delimiter, so the file starts with the title line. The closing delimiter stands on its own line,
// so the file ends with a line break. Only the sequence )" would end the text early. The layout,
// file names and numberings written here (tut001..tut073, cursor_<n>.zbf, "name x y" in
// cursor.txt, fx_<n>_1.wav) describe what the steps write, so they must change together with those
// steps.
constexpr const char* readme = R"(Zarnovek default data set
=========================

This folder is written by zarnovek-datagen during the build; two later build steps add
the levels and the tutorial slides (below). It is at the same time

  * the installed layer of the program directory (C:\ZARNOVEK inside the game), and
  * the CD's game folder (D:\zarnovek inside the game),

so every installation variant of zarnovek.ini ([INSTALL] Installation=0, 1 or 2)
resolves to this one tree. The environment variable ZARNOVEK_DATA names another data
folder.

A copy of the game's CD can stand for the CD instead: set ZARNOVEK_CD to the folder
that holds the copy's zarnovek folder (for example a mounted disc), and D:\ reads from
there. The game refuses to start when that folder has no zarnovek folder in it.

Writes never go here. The game writes its saves, best.sav, zarnovek.ini and screenshots
to the user folder, $XDG_DATA_HOME/zarnovek (else ~/.local/share/zarnovek), and reads
every file there first, then here. Names are looked up without regard to letter case,
so a copy of the original data placed in this folder is read as well.

Layout
------

The layout the game reads; a folder is generated once the part of the game that reads it
exists, so not every folder below is here yet.

  ./            base pictures (screens and button strips, fonts, background tile,
                way, bridge and vehicle sheets, animations, panel), city-name lists
  spring/ summer/ autumn/ south/
                one folder per landscape set: terrain and tree sheets, house and
                building sheets, the mountain library
  expand/       pictures of the extended building set
  tutorial/     tutorial slides tut001.zbf .. tut073.zbf at the show's sizes (the full
                slides 638 x 478), added by zarnovek-tutorial from the sources'
                content/tutorial: pictures of the game played headless, and text boxes
  fx/           sound effects fx_<n>_1.wav (8-bit mono 11,025 Hz)
  music/        music track02.wav .. track16.wav in place of the CD tracks
  mission/      missions m<g>_<n>.lvl (group g 0..3, number n 0..10) with their titles
                m<g>_<n>.dir and briefings m<g>_<n>.txt; m0_0 "Erste Schritte" is the
                tutorial's world
  scenario/     scenarios s<g>_<n>.lvl with their titles s<g>_<n>.dir (no briefing)
  karriere/     the three careers k<c>_<l>.lvl (c 0, 2, 4: 50, 70, 100 %; level l 0..9)
                with their briefings k<c>_<l>.txt
                (these three added by zarnovek-levelbau from the sources' content/levels;
                briefings are Windows-1252 text with CR LF, titles one line without line
                end, the umlauts as the font's codes 26..31)
  cursor/       mouse cursors cursor_<n>.zbf (32 x 32, entry 0 transparent), pfeil.zbf and
                warten.zbf; cursor.txt gives each one's hot spot as "name x y"
  save/         not shipped: saves live in the user folder
  galerie/      contact sheets of the map art as PNG pictures, written by
                "zarnovek-datagen --galerie <data folder>" (the gallery test), not by the
                data step

Pictures (.zbf) are 8-bit uncompressed Windows DIBs with the "BM" file header, widths
a multiple of 4 (but the tutorial slides, whose rows the reader pads), all with the same 256-colour table (palette.zbf shows it; entry 0 is
the transparent key, so opaque black in the art uses entry 12). test.zbf is a test
picture (frame, corner squares, colour bars) for checking how a display shows the colours.

The mountain libraries spring/1berge, summer/2berge, autumn/3berge and south/4berge hold
the mountains the world generator merges into a new world: flat ones of height 1 that
make the land, hills of 2 and 3, ridges of 5, 8, 11 and 14. Their sizes are tuned so that
a world at the default settings is about two thirds to three quarters land, with its
coast along the map's edges and lakes and bays inside. Names1.txt .. Names5.txt are the
five city-name lists, 128 invented names each, one per line, the umlauts as the font's
codes 26..31.
)";

}  // namespace

// The step is registered under the name "readme". The whole string goes to README.txt at the root
// of the data folder. Output::write_text throws when the file cannot be written, and this step
// does not catch that, so it passes to whatever runs the step. The step reads nothing and has no
// inputs, so its output is the same on every run. It also does not depend on the order in which
// the other steps run, unlike steps that load the font from the output first.
DATAGEN_STEP("readme") { out.write_text("README.txt", readme); }

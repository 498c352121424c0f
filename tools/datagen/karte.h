#pragma once
// The map art: every sheet the map view, the vehicles and the plates draw from. One data step runs all
// of it as independent jobs on several threads; each part below adds its jobs.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "datagen.h"
#include "platform/core/surface.h"
#include "state/vorgabedaten.h"

namespace karte {

using Auftraege = std::vector<std::function<void()>>;

inline constexpr std::array<std::string_view, 4> satz_ordner{"spring", "summer", "autumn", "south"};

void gelaende_schreiben(const datagen::Output& out, Auftraege& auftraege);  // tiles, t_mask
void wege_schreiben(const datagen::Output& out, Auftraege& auftraege);      // streets, hang, bridge, ueber
void schilder_schreiben(const datagen::Output& out, Auftraege& auftraege);  // signs, prosgn
void baeume_schreiben(const datagen::Output& out, Auftraege& auftraege);
void gebaeude_schreiben(const datagen::Output& out, Auftraege& auftraege);
void haeuser_schreiben(const datagen::Output& out, Auftraege& auftraege);
void animationen_schreiben(const datagen::Output& out, Auftraege& auftraege);
void fahrzeuge_schreiben(const datagen::Output& out, Auftraege& auftraege);
// The pictogram of a shop trade (building code 21..26, 40, 41) on a white card of 24 x 16.
platform::Surface handelszeichen(int laden);
// The frame of a vehicle sheet's column (heading 0 up .. 7 up-left) for frame group 0..4 of the built-in table.
Fahrzeugbild fahrzeugrahmen(const Vorgabedaten& v, int gruppe, int spalte);
// A city house picture (type 1..53, landscape set 0..3, rotation), as its sheet holds it.
platform::Surface hausbild(int art, int satz, int drehung);
// The labelled contact sheets of everything above, as PNG pictures in galerie/ (read back from the data
// folder; run after the data step, by the gallery test).
void galerie_schreiben(const datagen::Output& out);
// Its map scene: terrain, ways, a bridge, buildings, houses, trees and vehicles composed as the map view does.
void karten_szene(const datagen::Output& out);

}  // namespace karte

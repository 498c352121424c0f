#pragma once
// The map art: every sheet the map view, the vehicles and the plates draw from. One data step runs all
// of it as independent jobs on several threads; each part below adds its jobs.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "datagen.h"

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
// The labelled contact sheets of everything above, as PNG pictures in galerie/.
void galerie_schreiben(const datagen::Output& out);

}  // namespace karte

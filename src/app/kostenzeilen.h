#pragma once
// The lines in the panel's lower part while a map tool builds, demolishes or shapes land: what it
// would cost, or why it cannot be done. Each erases its strip from the background, draws into the
// buffer and returns the strip, which the panel then copies to its window.
#include <cstdint>

#include "app/datum_geld_anzeige.h"
#include "sites/bauhindernis.h"

inline constexpr const char* nicht_moeglich = "Nicht m\x1eglich";

// "Wegbaukosten:" and the price of the way being dragged.
platform::Rect wegbaukosten_zeilen(const Anzeige_flaechen& f, int64_t kosten);
// "Abrisskosten:" and the total, "Nicht moeglich" below 0.
platform::Rect abrisskosten_zeilen(const Anzeige_flaechen& f, int64_t summe);
// The raise and lower costs (thousands; "Nicht moeglich" below 1) when `mit_kosten`, and the two mouse
// hints in every case.
platform::Rect landkosten_zeilen(const Anzeige_flaechen& f, bool mit_kosten, int heben, int senken);
// "Aktion nicht moeglich:" and the reason (Bauhindernis); only the erased strip for 0 or an unknown reason.
platform::Rect unmoeglich_zeilen(const Anzeige_flaechen& f, int32_t grund);

#pragma once
// Why the platform tool could not add a track: held by the control panel, shown after
// "Aktion nicht moeglich:"; 0 shows nothing.
#include <cstdint>

struct Bauhindernis {
    static constexpr int32_t keins = 0;
    static constexpr int32_t max_spuren = 1;
    static constexpr int32_t gebaude_im_weg = 2;
    static constexpr int32_t weg_im_weg = 3;
    static constexpr int32_t gelaende_ungeeignet = 4;
    static constexpr int32_t zu_nahe = 5;
};

#pragma once
// The game flows of the main window (its members in spielablauf.cpp) and the rules they share with the
// start screens.
#include <cstdint>

// The start capital of a setup choice 0..4: 100,000 .. 500,000.
constexpr int64_t startkapital(int wahl) { return (static_cast<int64_t>(wahl) + 1) * 100000; }

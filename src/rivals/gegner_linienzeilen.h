#pragma once
// The harness dump's section of the rivals' lines.
#include <string>
#include <vector>

// "gegnerlinie SLOT I laden X Y CODE produkt P fabrik X Y CODE terminals X,Y,R X,Y,R X,Y,R zug N|- besitzer B|-"
// for every finished line, front to back.
std::vector<std::string> gegner_linienzeilen();

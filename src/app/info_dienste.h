#pragma once
// What the panel's info area and pop-ups need of subsystems that come later, one place per owner. Each
// does nothing (or reports nothing) until its owner lands.

class Gegner;

// Rivals: the player takes a rival's company over.
namespace gegnerdienst {
inline void uebernehmen(Gegner& /*g*/) {}
}  // namespace gegnerdienst

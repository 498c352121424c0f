#pragma once
// What the panel's info area and pop-ups need of subsystems that come later, one place per owner. Each
// does nothing (or reports nothing) until its owner lands.

class Fahrzeug;
class Gegner;

// Trucks: their load (-1: none).
namespace fahrzeugdienst {
inline int ladung_produkt(const Fahrzeug& /*v*/) { return -1; }
inline int ladung_menge(const Fahrzeug& /*v*/) { return 0; }
}  // namespace fahrzeugdienst

// Rivals: the player takes a rival's company over.
namespace gegnerdienst {
inline void uebernehmen(Gegner& /*g*/) {}
}  // namespace gegnerdienst

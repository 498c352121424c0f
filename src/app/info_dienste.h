#pragma once
// What the panel's info area and pop-ups need of subsystems that come later, one place per owner. Each
// does nothing (or reports nothing) until its owner lands.

class Fahrzeug;
class Gegner;
class Stadt;

// Shops: a city's coverage by a shop type.
namespace stadtdienst {
inline void versorgung_aufbauen(Stadt& /*s*/, int /*laden_typ*/) {}
}  // namespace stadtdienst

// Trucks: their load (-1: none).
namespace fahrzeugdienst {
inline int ladung_produkt(const Fahrzeug& /*v*/) { return -1; }
inline int ladung_menge(const Fahrzeug& /*v*/) { return 0; }
}  // namespace fahrzeugdienst

// Building sites: a shop site's customers, a catchment's marks.
namespace bauplatzdienst {
inline int kundenpotential(int /*x*/, int /*y*/, int /*stadt*/, int /*typ*/, int /*flag*/) { return 0; }
inline void einzugsbereich(int /*x*/, int /*y*/) {}
}  // namespace bauplatzdienst

// Rivals: the player takes a rival's company over.
namespace gegnerdienst {
inline void uebernehmen(Gegner& /*g*/) {}
}  // namespace gegnerdienst

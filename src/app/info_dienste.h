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

// Vehicles: number, running cost, a truck's load and a wagon's.
namespace fahrzeugdienst {
inline int nummer(const Fahrzeug& /*v*/) { return 0; }
inline int fahrtkosten(const Fahrzeug& /*v*/) { return 0; }
inline int ladung_produkt(const Fahrzeug& /*v*/) { return -1; }
inline int ladung_menge(const Fahrzeug& /*v*/) { return 0; }
// Wagon k: -1 product leaves its place as the background shows it.
inline int waggon_produkt(const Fahrzeug& /*v*/, int /*k*/) { return -1; }
inline int waggon_menge(const Fahrzeug& /*v*/, int /*k*/) { return 0; }
}  // namespace fahrzeugdienst

// Ships and aircraft: their holds.
namespace laderaumdienst {
inline int fach_produkt(const Fahrzeug& /*v*/, int /*fach*/) { return -1; }
inline int fach_menge(const Fahrzeug& /*v*/, int /*fach*/) { return 0; }
}  // namespace laderaumdienst

// Building sites: a shop site's customers, a catchment's marks.
namespace bauplatzdienst {
inline int kundenpotential(int /*x*/, int /*y*/, int /*stadt*/, int /*typ*/, int /*flag*/) { return 0; }
inline void einzugsbereich(int /*x*/, int /*y*/) {}
}  // namespace bauplatzdienst

// Rivals: the player takes a rival's company over.
namespace gegnerdienst {
inline void uebernehmen(Gegner& /*g*/) {}
}  // namespace gegnerdienst

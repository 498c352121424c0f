#pragma once
// The way network: the route of the way being dragged, the junction graph that trucks and trains
// route over, the state of the last shortest-distance search and the way kind chosen for building.
// Created and deleted by the landscape object. Coordinates are field column and row 0..255,
// directions the bits NORDEN, OSTEN, SUEDEN, WESTEN (junction slots 0..3 in this order).
#include <array>
#include <cstdint>
#include <memory>

#include "land/knoten.h"
#include "land/offene_liste.h"

class BinaryReader;
class BinaryWriter;
enum class Pruefung;

// One field of the drag route; the route runs from the field after the press field to the pointer.
struct Routenpunkt {
    uint8_t x = 0;
    uint8_t y = 0;
    Routenpunkt* naechster = nullptr;
};

// The layer argument of the queries: 1..3 road vehicles, 4..6 trains of those way kinds, 7 ships and
// aircraft.
inline constexpr int ebene_schiff_flug = 7;

class Wegenetz {
public:
    // Also puts the junction count into the scripted harness's state dump ("knoten N").
    Wegenetz();
    ~Wegenetz();
    Wegenetz(const Wegenetz&) = delete;
    Wegenetz& operator=(const Wegenetz&) = delete;

    // ---- way kind to build (2..6); the control panel passes the way index plus one, the rivals their
    // model generation.
    void bauart_setzen(int n) { bauart = static_cast<uint8_t>(n + 1); }
    int bauart_waehlen(int n) {
        bauart_setzen(n);
        return bauart;
    }

    // Stand-ins until the way builders and the way removal land: remove the way of a field at the
    // company's cost, and lay and link a rail platform row after building.
    void weg_entfernen(int /*x*/, int /*y*/, int /*firma*/) {}
    void nach_bau(int /*x*/, int /*y*/, int /*spieler*/) {}

    // ---- drag route (wegsuche.cpp)
    // 1 with the route in `route` (empty for a drag onto the press field), 0 with the route empty.
    int strassenweg_suchen(int x1, int y1, int x2, int y2);
    // The same for a rail of the kind `bauart`.
    int schienenweg_suchen(int x1, int y1, int x2, int y2);
    // Write the field's road or rail mask into Spieldaten::wegmasken.
    void strassenmaske(int x, int y);
    void schienenmaske(int x, int y);
    // Walks back from the end (wave number n) toward the start, putting each field in front of the
    // route; false, with the route emptied, when it does not reach the start.
    bool route_zurueckverfolgen(int x1, int y1, int x2, int y2, int n);
    void routenpunkt_einfuegen(int x, int y);
    void route_loeschen();

    // ---- junctions (knotengraph.cpp)
    // The lowest free number on the field, or 0 when all 4095 are taken (the field is left alone).
    int knoten_anlegen(int x, int y);
    // The edge on both ends; nothing when either junction does not exist or a slot lies outside 0..3.
    void knoten_verbinden(int a, int sa, int b, int sb, int laenge, int belegt);
    // Clears every back link to n that n's own edges lead to, then frees n. The field is the caller's.
    void knoten_loeschen(int n);
    // This end only: no neighbour, length 0, free, back slot 255.
    void kante_loeschen(int n, int s);
    // Every record freed, every entry null.
    void knoten_freigeben();
    // How many numbers hold a record.
    int knoten_anzahl() const;
    // The record of a number, null for a free number or one outside 1..4095.
    Knoten* knoten_bei(int n) const {
        return n >= 1 && n <= knoten_hoechstzahl ? knoten[static_cast<size_t>(n)].get() : nullptr;
    }

    // ---- walks (knotenwege.cpp)
    void verfolgen_und_verbinden(int x, int y, int d);
    void von_feld_verbinden(int x, int y, int d);
    void verfolgen_und_trennen(int x, int y, int d);

    // ---- queries (wegabfragen.cpp); k is the layer argument above
    int wegmaske(int x, int y, int k) const;
    int verbindungsmaske(int x, int y, int k) const;
    int terminal_art(int x, int y) const;
    int bezugsrichtung_passt(int x, int y, int r) const;
    int tunnelspur_belegt(int x, int y, int spur) const;
    // Piece a connects in direction r and piece b in the opposite one; pieces are way pieces minus one
    // (-1 for a field without a piece).
    static int richtung_passt(int r, int a, int b);

    // ---- level-file section (knoten_abschnitt.cpp)
    void speichern(BinaryWriter& aus) const;
    void laden(BinaryReader& ein);
    // Walks the section without keeping it: short, or damaged when a count, number, target, back slot
    // or length lies outside its range.
    static Pruefung abschnitt_pruefen(BinaryReader& ein);

    // ---- shortest distances (entfernungen.cpp)
    void entfernungen_berechnen(int a);
    void entfernungen(int a);
    void entfernungen_berechnen_ohne(int a, int b);
    void entfernungen_ohne(int a, int b);
    // The entry with the smallest key, the earliest put in (or lowered) of equal keys; knoten 0 when
    // the list is empty.
    Suchknoten offen_entnehmen();
    void offen_einfuegen(int knoten, int schluessel);
    // 1 when it put the junction in or gave it the key (an equal key included), 0 when its entry
    // already has a smaller one.
    int offen_aktualisieren(int knoten, int schluessel);
    void kante_belegen(int n, int r);
    void kante_freigeben(int n, int r);

    Routenpunkt* route = nullptr;
    // While 1, linking rewrites an identical edge too, which clears its reservation.
    int32_t neu_verbinden = 0;
    std::array<std::unique_ptr<Knoten>, knoten_tabelle> knoten{};
    std::array<Knotenzustand, knoten_tabelle> zustand{};
    uint8_t bauart = 2;

private:
    void zustand_zuruecksetzen();
    void suchen(int a, int ohne);
    void kante_markieren(int n, int r, uint8_t wert);

    Offene_liste offen;
};

// Null while no landscape object exists.
extern Wegenetz* wegenetz;

#pragma once
// The way network: the route of the way being dragged, the junction graph that trucks and trains
// route over, the state of the last shortest-distance search and the way kind chosen for building.
// Created and deleted by the landscape object. Coordinates are field column and row 0..255,
// directions the bits NORDEN, OSTEN, SUEDEN, WESTEN (junction slots 0..3 in this order).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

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

    // ---- laying along the drag route (wegebau.cpp)
    // Lay the route from the start field (x, y) with the road or rail layers, link the new way into the
    // graph and play the building sound; the end field is not read. Afterwards the route is empty.
    void strasse_bauen(int x, int y, int x_ende, int y_ende);
    void schiene_bauen(int x, int y, int x_ende, int y_ende);
    // Shape index (piece - 1) of the road or rail that fits the field by its slope, tunnel mouth, bridge
    // end or connecting neighbours.
    int strassenform(int x, int y) const;
    int schienenform(int x, int y) const;

    // ---- the four layers (wegleger.cpp): one straight stretch, both ends included, in either order.
    // Road is laid for and charged to the player, rail for and to `spieler`. A stretch that fails the
    // check changes nothing but the forest it clears.
    void strasse_legen_x(int x_von, int x_bis, int y);
    void strasse_legen_y(int y_von, int y_bis, int x);
    void schiene_legen_x(int x_von, int x_bis, int y, int spieler);
    void schiene_legen_y(int y_von, int y_bis, int x, int spieler);

    // ---- rail platform rows (bahnsteige.cpp)
    // On a platform field (code 4 or 5): the row's way kind on all four fields, the joins and the
    // junctions at both ends of the row, linked along it; new fields charged to `spieler`.
    void nach_bau(int x, int y, int spieler);
    // On a platform field: the way removed from all four fields of its row, for `firma`.
    void weg_entfernen_terminal(int x, int y, int firma);

    // ---- bridges and tunnels (bruecken.cpp, tunnel.cpp, abriss.cpp)
    // A bridge of kind `bauart` between two ends on one column or row, built and paid by `spieler`;
    // 1 when built, 0 when refused (also for ends on neither one column nor one row).
    int bruecke_bauen(int x1, int y1, int x2, int y2, int spieler);
    int bruecke_bauen_y(int x1, int y1, int x2, int y2, int spieler);
    int bruecke_bauen_x(int x1, int y1, int x2, int y2, int spieler);
    // The tunnel whose near mouth is the ramp (x, y), through the hill to the first fitting far mouth.
    void tunnel_bauen(int x, int y);
    // The whole tunnel or bridge with an end at (x, y), unless a vehicle is inside or on it; a tunnel
    // is paid by the player, a bridge by the company that owns the clicked end's way.
    void tunnel_abreissen(int x, int y);
    void bruecke_abreissen(int x, int y);

    // ---- way removal (wegentfernen.cpp)
    // The field's way gone, the graph repaired, the neighbours re-joined, the removal charged to `firma`.
    void weg_entfernen(int x, int y, int firma);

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
    uint64_t suchen_gezaehlt = 0;  // shortest-distance searches run, for measurements
    uint64_t belegungen_gezaehlt = 0;  // edges reserved by trains, for measurements
    uint8_t bauart = 2;

private:
    void route_bauen(int x, int y, bool schiene);
    int bruecke(bool entlang_x, int quer, int erstes, int zweites, int spieler);
    // Unlinks a tunnel or bridge (ends at (x, y) and (fx, fy), d pointing from the first into it) from
    // the ways beyond both ends and deletes the junctions on its ends.
    void bauwerk_trennen(int x, int y, int fx, int fy, int d);
    // Deletes the junction whose number the field carries and clears the field's junction bits.
    void feldknoten_loeschen(int x, int y);
    void zustand_zuruecksetzen();
    void suchen(int a, int ohne);
    void kante_markieren(int n, int r, uint8_t wert);

    Offene_liste offen;
    // The junctions the last search wrote a state for: the next search resets only those.
    std::vector<int32_t> beruehrt;
};

// Null while no landscape object exists.
extern Wegenetz* wegenetz;

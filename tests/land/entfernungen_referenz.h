/*
 * Settles junctions in order of distance from a start, filling zustand with each junction's
 * distance, predecessor and predecessor slot. Each public entry point clears zustand first; suchen
 * then pops the head of the list, makes its distance final and offers every neighbour the distance
 * through it. A negative entfernung marks a junction that is still open at that distance. Entries
 * are allocated per open junction and deleted as they are popped, so the list is empty again after
 * every search.
 */
#pragma once
// The shortest-distance search written out with the open list as a sorted singly linked list: the
// reference the game's own open list is measured against. Reads the junction table of a way network
// and keeps its own state.
#include <array>
#include <cstdint>

#include "land/wegenetz.h"

class Referenzsuche {
public:
    explicit Referenzsuche(const Wegenetz& netz) : netz_(netz) {}
    Referenzsuche(const Referenzsuche&) = delete;
    Referenzsuche& operator=(const Referenzsuche&) = delete;

    void entfernungen_berechnen(int a) {
        zuruecksetzen();
        if (a > 0) suchen(a, false, 0);
    }
    void entfernungen_berechnen_ohne(int a, int b) {
        zuruecksetzen();
        if (a > 0) suchen(a, true, b);
    }

    std::array<Knotenzustand, knoten_tabelle> zustand{};

private:
    struct Eintrag {
        int32_t schluessel;
        int32_t knoten;
        Eintrag* naechster;
    };

    void zuruecksetzen() {
        for (int n = 1; n <= knoten_hoechstzahl; ++n) zustand[static_cast<size_t>(n)] = Knotenzustand{};
    }

    // Behind every entry whose key is smaller or equal.
    void einfuegen(Eintrag* neu) {
        // Equal keys keep the order they were inserted in, so among ties the earliest inserted
        // entry is popped first.
        Eintrag** platz = &offen_;
        while (*platz != nullptr && (*platz)->schluessel <= neu->schluessel) platz = &(*platz)->naechster;
        neu->naechster = *platz;
        *platz = neu;
    }

    int aktualisieren(int e, int32_t f) {
        for (Eintrag** platz = &offen_; *platz != nullptr; platz = &(*platz)->naechster) {
            Eintrag* eintrag = *platz;
            if (eintrag->knoten != e) continue;
            // A smaller key already in the list wins: the call returns 0 and the caller keeps the
            // old predecessor.
            if (eintrag->schluessel < f) return 0;
            if (eintrag->schluessel > f) {
                *platz = eintrag->naechster;
                eintrag->schluessel = f;
                einfuegen(eintrag);
            }
            // An equal key keeps its place but still returns 1, so the later path overwrites the
            // predecessor.
            return 1;
        }
        einfuegen(new Eintrag{f, e, nullptr});
        return 1;
    }

    void suchen(int a, bool mit_ausschluss, int b) {
        einfuegen(new Eintrag{0, a, nullptr});
        while (offen_ != nullptr) {
            Eintrag* erster = offen_;
            offen_ = erster->naechster;
            const int c = erster->knoten;
            const int32_t d = erster->schluessel;
            delete erster;
            zustand[static_cast<size_t>(c)].entfernung = d;
            const Knoten* k = netz_.knoten_bei(c);
            if (k == nullptr) continue;
            for (int i = 0; i < knoten_slots; ++i) {
                const int e = k->ziel[static_cast<size_t>(i)];
                if (e == 0) continue;
                if (mit_ausschluss && e == b) continue;
                // Reserved edges are skipped only when leaving the excluded junction; edges into
                // it were already skipped above.
                if (mit_ausschluss && c == b && k->belegt[static_cast<size_t>(i)] == 1) continue;
                if (zustand[static_cast<size_t>(e)].entfernung >= 0) continue;
                const int32_t f = d + k->laenge[static_cast<size_t>(i)];
                if (aktualisieren(e, f) == 1) {
                    zustand[static_cast<size_t>(e)].entfernung = -f;
                    zustand[static_cast<size_t>(e)].vorgaenger = c;
                    zustand[static_cast<size_t>(e)].vorgaenger_slot = i;
                }
            }
        }
    }

    const Wegenetz& netz_;
    Eintrag* offen_ = nullptr;
};

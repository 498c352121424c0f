#pragma once
// The one list of all vehicles, city cars included, newest first. The list owns its vehicles.
#include <cstdint>
#include <forward_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "vehicles/fahrzeug.h"

class Fahrzeug_liste {
public:
    using Liste = std::forward_list<std::unique_ptr<Fahrzeug>>;

    // A new vehicle goes to the front.
    Fahrzeug& einfuegen(std::unique_ptr<Fahrzeug> fahrzeug);
    // Constructs a vehicle of class K and puts it at the front, as every class constructor does.
    template <class K, class... A>
    K& neu(A&&... a) {
        auto f = std::make_unique<K>(std::forward<A>(a)...);
        K& k = *f;
        einfuegen(std::move(f));
        return k;
    }
    // Deletes every vehicle; the list ends empty.
    void alle_loeschen();
    // What holds a vehicle lets go of it before it leaves the list (the info area, the vehicle
    // overview); every deleter calls it, and lets the rivals' lines go of it as well.
    static void abmelden(const Fahrzeug& fahrzeug);
    bool leer() const { return fahrzeuge.empty(); }

    // The first vehicle carrying number n; null when none does or that first one is a city car.
    Fahrzeug* finde_nummer(int n) const;
    // What finde_nummer gives for each number, found in one walk of the list; null for a negative one.
    std::vector<Fahrzeug*> finde_nummern(std::span<const int32_t> nummern) const;
    // The speed model of the first truck or city car on (x, y) in lane `spur`, 1000 when none.
    int fahrzeug_vor_auf_feld(int x, int y, int spur) const;
    // The first vehicle whose logical or previous field is (x, y), or, for a train or truck, one of whose
    // wagons' is; null when that first one is a city car, when none is, and at once on a field whose
    // occupation bits are clear.
    Fahrzeug* fahrzeug_auf_feld(int x, int y) const;
    // The vehicle whose sprite, or one of whose wagons' sprites, holds the view's client point (x, y):
    // of the vehicles hit the one reaching lowest on the screen (the later one on equal bottoms); a
    // wagon hit makes its train the answer outright. City cars and hidden vehicles are never chosen.
    Fahrzeug* fahrzeug_unter_maus(int x, int y) const;
    // 1 when a ship stands on the field: its logical or drawn field, or the first field of its path.
    int schiff_auf_feld(int x, int y) const;
    // Over the stretch x1 = x2, y1..y2 or y1 = y2, x1..x2 (smaller bound first): 1 when a vehicle or wagon
    // inside a tunnel or on a tunnel mouth stands on it. A vehicle that counts is judged alone; the
    // wagons of one that does not are looked at one by one.
    int fahrzeug_im_tunnel(int x1, int y1, int x2, int y2) const;
    // The same for vehicles and wagons on a bridge, or on a bridge end without being in a tunnel.
    int fahrzeug_auf_bruecke(int x1, int y1, int x2, int y2) const;

    // Unlinks and deletes a listed vehicle: a city car's city counts one car less, an open vehicle
    // overview and the info panel forget it, and a visible one sets the map's redraw flags. Answers
    // whether it was visible. The step walk, the timetable's scrap and the cities' removal use it.
    bool loeschen(const Fahrzeug& fahrzeug);
    // Deletes every city car of every city, each as loeschen does; answers whether one was visible.
    bool stadtautos_entfernen();
    // One vehicle step of the main loop: every vehicle's takt, and each that asks for removal gone
    // before the next one steps. Answers whether a removed vehicle was visible.
    bool alle_takten();

    Liste fahrzeuge;

private:
    bool loeschen_nach(Liste::iterator vorher);
};

extern Fahrzeug_liste fahrzeug_liste;

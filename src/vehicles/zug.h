#pragma once
// The train (kinds 2..4 on rail, monorail, superconductor): a locomotive with up to six wagons, one
// per load-order slot. Construction, step, stops and routes in zug.cpp, the field step and the
// head-on test in zug_fahrt.cpp, the wagons in zug_waggons.cpp, unloading and loading in zug_halt.cpp.
#include <array>

#include "vehicles/fahrzeug.h"

class Zug : public Fahrzeug {
public:
    static constexpr int verlauf_laenge = 8;

    // A blank train for the file reader: it touches no field and no junction until it has been read.
    Zug() = default;
    // On a rail terminal's field (x, y) on layer 4..6, which gives the kind (the vehicle list's `neu`
    // puts it in front): stop 0 names every platform of the terminal, the platform's edge and the one
    // ahead are reserved.
    Zug(int x, int y, int modell, int wegart);
    // Frees the fields of the locomotive and its wagons and re-links the junctions they stand on,
    // which drops every reservation the train held.
    ~Zug() override;

    int takt() override;
    void umkehren(int egal) override;
    int weg_frei() override;
    void naechster_halt() override;
    void route_suchen() override;
    void route_suchen_ohne_wenden() override;
    void wenden() override;
    void waggons_aufreihen() override;
    void feld_weiter() override;
    int wartet() override { return ankunft > 3 ? 1 : 0; }
    void waggon_anhaengen(int produkt, int auftrag, int menge) override;
    void waggons_setzen() override;
    void waggon_abhaengen(int index) override;
    void entladen_am_halt() override;
    int beladen_am_halt() override;
    void tempo() override;
    void nach_dem_lesen() override;

    // The locomotive's last positions, newest first, with its tunnel, bridge and draw state.
    std::array<Fahrposition, verlauf_laenge> verlauf{};
    std::array<int32_t, verlauf_laenge> verlauf_tunnel{};
    std::array<int32_t, verlauf_laenge> verlauf_bruecke{};
    std::array<int32_t, verlauf_laenge> verlauf_versteckt{};
    int32_t alter_schritt = 0;

private:
    struct Feldschritt;
    // The field step's outcomes: stop and try again after 32 steps; turn the whole train about.
    void warten(const Feldschritt& f);
    void kehrt();
    // Onto the field ahead: the field behind freed, the next heading into richtung_neu.
    void vorruecken(const Feldschritt& f, int naechster_kurs);
    // Leaving a junction: the edge behind released (without wagons), at the last stop the one ahead held.
    void knoten_verlassen(const Feldschritt& f);
    // After three reversals without arrival: a route from the junction ahead, else toward the last stop.
    void verirrt_suchen(const Feldschritt& f);
    // No route: search at the remembered junction, or at a platform choose the stop again; false
    // when the step ends here.
    bool leer_weiter(Feldschritt& f);
    // The junction ahead by the route; true when the platform run follows.
    bool knoten_passieren(Feldschritt& f);
    // The route searched from junction j; true when it does not start back through `rueckslot`.
    bool vorwaerts_suchen(int j, int rueckslot);
    void neu_suchen(Feldschritt& f, int j);
    void bahnsteig_umleiten(Feldschritt& f, int j);
    void ziel_nach_aenderung(Feldschritt& f, int j);
    bool bahnsteig_einfahren(Feldschritt& f, int j);
    void bahnsteig_fahren(Feldschritt& f);

    void verlauf_leeren();
    void verlauf_schieben();
    // The draw state at tunnel mouths and bridge ends by heading and view rotation.
    void zeichenstand();
    void ankommen();
    // Wagons in a straight line behind the locomotive, even ones at `gerade`, odd ones 16 sub-steps on.
    void waggons_platzieren(int gerade);
    // The wagons, the leader record handed on as they change field.
    void waggon_ziehen(Waggon& w, int index, Fahrposition& fuehrer);
    void waggon_kante_freigeben(const Waggon& w) const;
    // The building number on the first field of stop s, 0 for none.
    int halt_gebaeude(int s) const;
    // The locomotive stands on a platform field of the building `geb` (0 never matches).
    bool auf_bahnsteig_von(int geb) const;
};

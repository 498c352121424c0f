#pragma once
// Everything the rival's state machine hands to others: its own work operations, the later stages
// (erection, routes, trains, upkeep), the junction links, the view, the panel and the sound. The game
// uses this default, which just forwards; the tests derive a recording double from it and so watch the
// machine alone.
class Gegner;

class Gegner_aufrufe {
public:
    virtual ~Gegner_aufrufe() = default;

    virtual void stadt_pruefen(Gegner& g);
    virtual void bauplaetze_erzeugen(Gegner& g);
    virtual void bauplaetze_bewerten(Gegner& g);
    virtual void bebauung_zaehlen(Gegner& g);
    virtual void bauplatz_einordnen(Gegner& g);
    virtual void raeumkosten_pruefen(Gegner& g);
    virtual void gelaende_erproben(Gegner& g);
    virtual void rohstoffe_suchen(Gegner& g);
    virtual void besten_auftrag_waehlen(Gegner& g);
    virtual void produkt_waehlen(Gegner& g);
    virtual void ladenterminal_planen(Gegner& g);
    virtual void fabrik_planen(Gegner& g);
    virtual void fabrikterminal_planen(Gegner& g);
    virtual void quellterminal_planen(Gegner& g);
    virtual int gelaende_pruefen(Gegner& g, int x, int y, int w, int h, int modus);
    virtual int bauplatz_pruefen(Gegner& g, int x, int y, int w, int h);
    virtual int bauplatz_raeumen(Gegner& g, int x, int y, int w, int h);
    virtual void abreissen(Gegner& g, int x, int y);
    virtual bool gebaude_errichten(Gegner& g, int typ);
    virtual void route_vorbereiten(Gegner& g, int route);
    virtual void route_suchen(Gegner& g, int x, int y, int zx, int zy, int route);
    virtual int flaeche_pruefen(Gegner& g, int x, int y, int rx, int ry);
    virtual void zuege_kaufen(Gegner& g);
    virtual void linie_erweitern(Gegner& g);
    virtual void modernisieren(Gegner& g);
    virtual void verbinden(Gegner& g);
    virtual void fahrzeuge_kaufen(Gegner& g);

    // Wegenetz::von_feld_verbinden and Wegenetz::verfolgen_und_verbinden.
    virtual void von_feld_verbinden(int x, int y, int richtung);
    virtual void verfolgen_und_verbinden(int x, int y, int richtung);
    virtual void ansicht_aktualisieren();
    // UM_GEGNER_LINIE_FERTIG to the control panel.
    virtual void linie_melden(int slot);
    virtual void klang(int effekt, int kanal, int pan);
};

// The forwarding instance every rival starts with.
Gegner_aufrufe& gegner_aufrufe_standard();

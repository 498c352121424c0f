#pragma once
// The four vehicle shops, one design: a list of the models on offer (greyed while the player cannot pay
// them), the chosen model's picture and facts, "Kaufen" and "Abbruch". Opened from one of the player's
// stations, a shop holds that station reserved while it is open and buys a vehicle standing there;
// opened from a vehicle's timetable it changes that vehicle's model instead. Either way it reports its
// close message (w 0 bought, 1 cancelled) and the main window deletes it.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "controls/listbox.h"
#include "frontend/fenster_muster.h"
#include "screens/kaufliste.h"
#include "vehicles/fahrzeug_kauf.h"

class Fahrzeug;
class Gebaude_basis;
struct Fahrzeug_typ;

class Fahrzeugkauf_seite : public Vollbild_seite {
public:
    ~Fahrzeugkauf_seite() override;

    // The models the shop lists now, in row order: trucks 0, 3, 6 (9 too with `mit_hybrid`); the
    // locomotives of a rail type; ships; aircraft.
    static std::vector<int> angebot(Kaufart art, int wegart, bool mit_hybrid);
    // "fks_NC.zbf": picture number N, colour digit C.
    static std::string bildname(int nummer, int farbe);
    // The facts rows of a model (of the game's records, or of the given one).
    static std::vector<std::string> angaben(Kaufart art, int modell);
    static std::vector<std::string> angaben(Kaufart art, int modell, const Fahrzeug_typ& t);

    // What a shop is opened on: the map view's selected field, the rail type (4..6) for locomotives, and
    // the vehicle an open timetable edits (none: the field's station is reserved).
    struct Anlass {
        int feld_x = 0, feld_y = 0;
        int wegart = 0;
        Fahrzeug* ersetzt = nullptr;
    };
    // Over the main window, which it reports to.
    void oeffnen(platform::Window& besitzer, const Anlass& anlass);

    int OnCreate() override;
    void OnPaint() override;
    void OnChar(uint32_t zeichen) override;
    void on_command(uint32_t id) override;
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override;
    void on_liste_gewaehlt();
    void on_fahrzeug_ok();
    void on_fahrzeug_abbruch();
    // After a money change: recolours the rows when one no longer shows what the money allows.
    void preise_pruefen();

    Kaufart art() const { return art_; }
    // The model the buy takes; -1 when nothing is listed.
    int gewaehltes_modell() const;

    int32_t gruppe = 0;    // trucks: the type 0..3 (model gruppe x 3)
    int32_t variante = 0;  // trucks: model modulo 3
    int32_t modus = 0;     // locomotives: 2 rail, 3 monorail, 4 superconductor rail
    int32_t zeile = 0;     // the others: the selected row
    int32_t stellplatz = 0;  // aircraft: the airfield position held, 0 none
    int32_t bildnummer = -1;  // of the picture shown
    std::vector<int> gelistet;  // the model of each row
    std::unique_ptr<LISTBOX> modellliste;
    std::unique_ptr<LISTBOX> angabenliste;

protected:
    explicit Fahrzeugkauf_seite(Kaufart art) : art_(art) {}
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    void liste_fuellen();
    void angaben_zeigen();
    void bild_laden();
    void listen_zeichnen();
    std::string angaben_zeile() const;  // the facts box in the dump
    int wahl_eintrag() const;  // the shop's entry in Spieldaten::kauf_wahl; -1 none
    int wegart() const;
    // The player's station on the selected field while the shop may reserve it; null otherwise.
    Gebaude_basis* station() const;
    void reservieren();
    void freigeben();
    bool kaufbar() const;
    // The open timetable page follows its vehicle's model change from alt to neu.
    void fahrplan_nachfuehren(int alt, int neu) const;

    Kaufart art_;
    Fahrzeug* ersetzt_ = nullptr;
    int feld_x_ = 0, feld_y_ = 0;
    Kaufbild bild_{40, 75, 320, 240};
    platform::WindowId besitzer_;
};

class FS_FAHRZEUG_KAUF_LKW final : public Fahrzeugkauf_seite {
public:
    FS_FAHRZEUG_KAUF_LKW() : Fahrzeugkauf_seite(Kaufart::lkw) {}
};
class FS_FAHRZEUG_KAUF final : public Fahrzeugkauf_seite {
public:
    FS_FAHRZEUG_KAUF() : Fahrzeugkauf_seite(Kaufart::zug) {}
};
class FS_FAHRZEUG_KAUF_SCHIFF final : public Fahrzeugkauf_seite {
public:
    FS_FAHRZEUG_KAUF_SCHIFF() : Fahrzeugkauf_seite(Kaufart::schiff) {}
};
class FS_FAHRZEUG_KAUF_FLUG final : public Fahrzeugkauf_seite {
public:
    FS_FAHRZEUG_KAUF_FLUG() : Fahrzeugkauf_seite(Kaufart::flugzeug) {}
};

#pragma once
// What the simulation asks of the windows: the map view, the control panel, the pages and the loop's
// messages. The world calls through here and never sees a window; the shell fills the table when its
// windows exist. Left empty (the world without windows: its tests, the benchmarks) every call does
// nothing and every question answers as if no window were open.
#include <cstdint>
#include <functional>
#include <optional>

class Fahrzeug;
class Gebaude_basis;

struct Fenster_dienste {
    // --- the map view
    std::function<void()> ansicht_aktualisieren;
    // The whole view redrawn at its next update, not only the vehicles; then brought up to date.
    std::function<void()> ansicht_ganz_aktualisieren;
    // A building's tile animation of kind `art` at its origin starts, or ends.
    std::function<void(int x, int y, int art)> animation_neu;
    std::function<void(int x, int y)> animation_entfernen;
    std::function<void()> umrisse_loeschen;
    // The view's tool (WERKZEUG_*); none without a map view.
    std::function<std::optional<int32_t>()> werkzeug;
    // The view's selected field.
    std::function<void(int x, int y)> feld_waehlen;
    // The pan of a field's sound; none without a map view.
    std::function<std::optional<int>(int x, int y)> stereo_balance;
    // The loop replays the last mouse move, so the cursor shows what the map now says.
    std::function<void()> mausbewegung_nachholen;

    // --- the control panel
    // The building the info page shows; null without a panel.
    std::function<const Gebaude_basis*()> gewaehltes_gebaeude;
    std::function<void(const Gebaude_basis&)> gebaeude_entfernt;
    std::function<void(const Fahrzeug&)> fahrzeug_entfernt;
    // Why the last building action failed (Bauhindernis), shown in the panel's cost line.
    std::function<void(int grund)> bauhindernis_zeigen;
    // The terrain tools' brush size; none without a panel.
    std::function<std::optional<int>()> pinsel;
    std::function<void()> datum_zeichnen;
    std::function<void()> autosave;

    // --- the pages
    // The raw-material page of the producer at (x, y), when it is open, shows its new figures.
    std::function<void(int x, int y)> abbau_aktualisieren;
    // The vehicle overview lets go of a vehicle that is deleted.
    std::function<void(const Fahrzeug&)> fz_ueber_fahrzeug_entfernt;

    // --- the progress page of a world generation (screens/fs_gen_fortschritt.h): whether it is open,
    // a stage's start (-1 leaves the stage), one step, a stage's end, and a repaint
    std::function<bool()> fortschritt_offen;
    std::function<void(int stufe, int gesamt)> fortschritt_beginnen;
    std::function<void()> fortschritt_schritt;
    std::function<void(int stufe)> fortschritt_fertig;
    std::function<void()> fortschritt_zeichnen;

    // --- the loop's messages (state/spiel_nachrichten.h); 0 when the window does not exist
    std::function<int32_t(uint32_t code, uint32_t w, int32_t l)> an_hauptfenster;
    std::function<int32_t(uint32_t code, uint32_t w, int32_t l)> an_panel;
};

void fenster_dienste_setzen(Fenster_dienste dienste);
const Fenster_dienste& fenster_dienste();

// The calls, each doing nothing (or answering none, null, 0) while its service is empty.
namespace fenster {

void ansicht_aktualisieren();
void ansicht_ganz_aktualisieren();
void animation_neu(int x, int y, int art);
void animation_entfernen(int x, int y);
void umrisse_loeschen();
std::optional<int32_t> werkzeug();
void feld_waehlen(int x, int y);
std::optional<int> stereo_balance(int x, int y);
void mausbewegung_nachholen();

const Gebaude_basis* gewaehltes_gebaeude();
void gebaeude_entfernt(const Gebaude_basis& gebaeude);
void fahrzeug_entfernt(const Fahrzeug& fahrzeug);
void bauhindernis_zeigen(int grund);
std::optional<int> pinsel();
void datum_zeichnen();
void autosave();

void abbau_aktualisieren(int x, int y);
void fz_ueber_fahrzeug_entfernt(const Fahrzeug& fahrzeug);

bool fortschritt_offen();
void fortschritt_beginnen(int stufe, int gesamt);
void fortschritt_schritt();
void fortschritt_fertig(int stufe);
void fortschritt_zeichnen();

int32_t an_hauptfenster(uint32_t code, uint32_t w = 0, int32_t l = 0);
int32_t an_panel(uint32_t code, uint32_t w = 0, int32_t l = 0);

}  // namespace fenster

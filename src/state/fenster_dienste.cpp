/*
 * Keeps one process-wide table of window services and forwards each fenster:: call to its entry.
 * fenster_dienste_setzen replaces the table, and each later call reads the current entry. An empty
 * std::function becomes no action, or a value-initialised answer.
 */
#include "state/fenster_dienste.h"

#include <type_traits>
#include <utility>

namespace {

// A function-local static is built on first use, so calls made during static initialisation still
// find a table.
Fenster_dienste& eintrag() {
    static Fenster_dienste dienste;
    return dienste;
}

// The service called with its arguments, or the empty answer when none is set.
template <class R, class... A, class... B>
R rufen(const std::function<R(A...)>& dienst, B&&... argumente) {
    // An empty service yields R{}: std::nullopt for the optional answers, nullptr for the
    // building, false for fortschritt_offen and 0 for the message calls.
    if (dienst) return dienst(std::forward<B>(argumente)...);
    if constexpr (!std::is_void_v<R>) return R{};
}

}  // namespace

// The whole table is replaced, so any service missing from the new table becomes empty, even if it
// was set before.
void fenster_dienste_setzen(Fenster_dienste dienste) { eintrag() = std::move(dienste); }
const Fenster_dienste& fenster_dienste() { return eintrag(); }

namespace fenster {

void ansicht_aktualisieren() { rufen(eintrag().ansicht_aktualisieren); }
void ansicht_ganz_aktualisieren() { rufen(eintrag().ansicht_ganz_aktualisieren); }
void animation_neu(int x, int y, int art) { rufen(eintrag().animation_neu, x, y, art); }
void animation_entfernen(int x, int y) { rufen(eintrag().animation_entfernen, x, y); }
void umrisse_loeschen() { rufen(eintrag().umrisse_loeschen); }
std::optional<int32_t> werkzeug() { return rufen(eintrag().werkzeug); }
void feld_waehlen(int x, int y) { rufen(eintrag().feld_waehlen, x, y); }
std::optional<int> stereo_balance(int x, int y) { return rufen(eintrag().stereo_balance, x, y); }
void mausbewegung_nachholen() { rufen(eintrag().mausbewegung_nachholen); }

const Gebaude_basis* gewaehltes_gebaeude() { return rufen(eintrag().gewaehltes_gebaeude); }
void gebaeude_entfernt(const Gebaude_basis& gebaeude) { rufen(eintrag().gebaeude_entfernt, gebaeude); }
void fahrzeug_entfernt(const Fahrzeug& fahrzeug) { rufen(eintrag().fahrzeug_entfernt, fahrzeug); }
void bauhindernis_zeigen(int grund) { rufen(eintrag().bauhindernis_zeigen, grund); }
std::optional<int> pinsel() { return rufen(eintrag().pinsel); }
void datum_zeichnen() { rufen(eintrag().datum_zeichnen); }
void autosave() { rufen(eintrag().autosave); }

void abbau_aktualisieren(int x, int y) { rufen(eintrag().abbau_aktualisieren, x, y); }
void fz_ueber_fahrzeug_entfernt(const Fahrzeug& fahrzeug) { rufen(eintrag().fz_ueber_fahrzeug_entfernt, fahrzeug); }

bool fortschritt_offen() { return rufen(eintrag().fortschritt_offen); }
void fortschritt_beginnen(int stufe, int gesamt) { rufen(eintrag().fortschritt_beginnen, stufe, gesamt); }
void fortschritt_schritt() { rufen(eintrag().fortschritt_schritt); }
void fortschritt_fertig(int stufe) { rufen(eintrag().fortschritt_fertig, stufe); }
void fortschritt_zeichnen() { rufen(eintrag().fortschritt_zeichnen); }

// The header gives w and l the default 0, so a call with one argument sends just the code.
int32_t an_hauptfenster(uint32_t code, uint32_t w, int32_t l) { return rufen(eintrag().an_hauptfenster, code, w, l); }
int32_t an_panel(uint32_t code, uint32_t w, int32_t l) { return rufen(eintrag().an_panel, code, w, l); }

}  // namespace fenster

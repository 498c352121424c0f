/*
 * Shows every vehicle as text lines and sets any listed field by name. Both work from the same
 * tables of name, getter and setter, with every value passed as a double. The common tables apply
 * to every vehicle, and dynamic_cast adds the ship or aircraft table. A vehicle's place is counted
 * from 1 at the front of the list, which is the newest vehicle.
 */
#include "vehicles/fahrzeug_zeilen.h"

#include <cmath>
#include <cstdio>
#include <type_traits>

#include "buildings/gebaeude_basis.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/feldmarken.h"
#include "vehicles/flugzeug.h"
#include "vehicles/schiff.h"

namespace {

// Values go out as double and come back through a cast to the field's type, so 2.7 set on an
// integer field becomes 2.
template <class K>
struct Eintrag {
    std::string_view name;
    double (*lesen)(const K&);
    void (*setzen)(K&, double);
};

// remove_reference_t turns the lvalue type of k.*M into the field's own type for the cast.
template <class K, auto M>
constexpr Eintrag<K> e(std::string_view name) {
    return {name, [](const K& k) { return static_cast<double>(k.*M); },
            [](K& k, double v) { k.*M = static_cast<std::remove_reference_t<decltype(k.*M)>>(v); }};
}

// The position record's fields, for vehicles and wagons alike.
template <class K>
constexpr Eintrag<K> position[] = {
    e<K, &Fahrposition::feld_x>("feld_x"),
    e<K, &Fahrposition::feld_y>("feld_y"),
    e<K, &Fahrposition::schritt>("schritt"),
    e<K, &Fahrposition::bild_x>("bild_x"),
    e<K, &Fahrposition::bild_y>("bild_y"),
    e<K, &Fahrposition::richtung_neu>("richtung_neu"),
    e<K, &Fahrposition::richtung>("richtung"),
    e<K, &Fahrposition::richtung_alt>("richtung_alt"),
    e<K, &Fahrposition::alt_x>("alt_x"),
    e<K, &Fahrposition::alt_y>("alt_y"),
    e<K, &Fahrposition::letzter_halt>("letzter_halt"),
    e<K, &Fahrposition::halteanzahl>("halteanzahl"),
    e<K, &Fahrposition::halt_wiederholungen>(std::is_same_v<K, Waggon> ? "auftrag" : "halt_wiederholungen"),
    e<K, &Fahrposition::kosten_seit_halt>("kosten_seit_halt"),
    e<K, &Fahrposition::knoten>("knoten"),
    e<K, &Fahrposition::knoten_ausgang>("knoten_ausgang"),
    e<K, &Fahrposition::schritte_je_takt>("schritte_je_takt"),
    e<K, &Fahrposition::tempo_stufe>("tempo_stufe"),
    e<K, &Fahrposition::anfahrzaehler>("anfahrzaehler"),
    e<K, &Fahrposition::tempo_modell>("tempo_modell"),
    e<K, &Fahrposition::gewendet>("gewendet"),
    e<K, &Fahrposition::spur>("spur"),
    e<K, &Fahrposition::umkehrungen>("umkehrungen"),
};

// Their order is the order in which "name=value" appears in a line.
constexpr Eintrag<Fahrzeug> fahrzeugfelder[] = {
    e<Fahrzeug, &Fahrzeug::art>("art"),
    e<Fahrzeug, &Fahrzeug::nummer>("nummer"),
    e<Fahrzeug, &Fahrzeug::modell>("modell"),
    e<Fahrzeug, &Fahrzeug::besitzer>("besitzer"),
    e<Fahrzeug, &Fahrzeug::wegart>("wegart"),
    e<Fahrzeug, &Fahrzeug::entfernen>("entfernen"),
    e<Fahrzeug, &Fahrzeug::flughoehe>("flughoehe"),
    e<Fahrzeug, &Fahrzeug::ausgewaehlt>("ausgewaehlt"),
    e<Fahrzeug, &Fahrzeug::im_tunnel>("im_tunnel"),
    e<Fahrzeug, &Fahrzeug::auf_bruecke>("auf_bruecke"),
    e<Fahrzeug, &Fahrzeug::versteckt>("versteckt"),
    e<Fahrzeug, &Fahrzeug::am_halt_bleiben>("am_halt_bleiben"),
    e<Fahrzeug, &Fahrzeug::neuer_start>("neuer_start"),
    e<Fahrzeug, &Fahrzeug::abfahrt>("abfahrt"),
    e<Fahrzeug, &Fahrzeug::sichtbar>("sichtbar"),
    e<Fahrzeug, &Fahrzeug::geraeusch>("geraeusch"),
    e<Fahrzeug, &Fahrzeug::halt_geaendert>("halt_geaendert"),
    e<Fahrzeug, &Fahrzeug::reserve_c>("reserve_c"),
    e<Fahrzeug, &Fahrzeug::kosten_runde>("kosten_runde"),
    e<Fahrzeug, &Fahrzeug::fahrtkosten>("fahrtkosten"),
    e<Fahrzeug, &Fahrzeug::abfahrten>("abfahrten"),
    e<Fahrzeug, &Fahrzeug::waggon_anzahl>("waggon_anzahl"),
    e<Fahrzeug, &Fahrzeug::plan_x>("plan_x"),
    e<Fahrzeug, &Fahrzeug::plan_y>("plan_y"),
    e<Fahrzeug, &Fahrzeug::aktueller_halt>("aktueller_halt"),
    e<Fahrzeug, &Fahrzeug::ladung_produkt>("ladung_produkt"),
    e<Fahrzeug, &Fahrzeug::ladung_menge>("ladung_menge"),
    e<Fahrzeug, &Fahrzeug::am_laden>("am_laden"),
    e<Fahrzeug, &Fahrzeug::aktiv>("aktiv"),
    e<Fahrzeug, &Fahrzeug::wartezeit>("wartezeit"),
    e<Fahrzeug, &Fahrzeug::reserve_a>("reserve_a"),
    e<Fahrzeug, &Fahrzeug::ankunft>("ankunft"),
};

// The wagon lines and names of the form "waggonI.FIELD" use this table together with
// position<Waggon>. There the halt_wiederholungen field is called "auftrag".
constexpr Eintrag<Waggon> waggonfelder[] = {
    e<Waggon, &Waggon::im_tunnel>("im_tunnel"), e<Waggon, &Waggon::auf_bruecke>("auf_bruecke"),
    e<Waggon, &Waggon::versteckt>("versteckt"), e<Waggon, &Waggon::menge>("menge"),
    e<Waggon, &Waggon::produkt>("produkt"),
};

constexpr Eintrag<Schiff> schiffsfelder[] = {e<Schiff, &Schiff::hafenzustand>("hafenzustand")};

constexpr Eintrag<Flugzeug> flugzeugfelder[] = {
    e<Flugzeug, &Flugzeug::flugphase>("flugphase"), e<Flugzeug, &Flugzeug::phasenschritt>("phasenschritt"),
    e<Flugzeug, &Flugzeug::parkplatz>("parkplatz"), e<Flugzeug, &Flugzeug::steigrate>("steigrate"),
    e<Flugzeug, &Flugzeug::landehoehe>("landehoehe"),
};

std::string zahl(double v) {
    char text[32];
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(v));
    else
        std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Zero fields are left out, so a name missing from a line means its value is 0.
template <class K, size_t N>
void anhaengen(std::string& zeile, const K& k, const Eintrag<K> (&tabelle)[N]) {
    for (const Eintrag<K>& t : tabelle)
        if (const double v = t.lesen(k); v != 0) zeile += " " + std::string(t.name) + "=" + zahl(v);
}

// Sets the first entry with an equal name; answers false when no entry matches.
template <class K, size_t N>
bool setzen(K& k, std::string_view name, double wert, const Eintrag<K> (&tabelle)[N]) {
    for (const Eintrag<K>& t : tabelle)
        if (t.name == name) {
            t.setzen(k, wert);
            return true;
        }
    return false;
}

// Joins "x/y" pairs with commas up to the first empty point; "-" when the first point is already
// empty.
std::string halt_text(const Haltepunkt& h) {
    std::string t;
    for (size_t i = 0; i < h.x.size() && h.x[i] != Haltepunkt::leer; ++i) t += (i > 0 ? "," : "") + std::to_string(h.x[i]) + "/" + std::to_string(h.y[i]);
    return t.empty() ? "-" : t;
}

void zeilen_eines(std::vector<std::string>& aus, int platz, const Fahrzeug& f) {
    const std::string p = "fahrzeug " + std::to_string(platz);
    std::string z = p;
    anhaengen(z, f, fahrzeugfelder);
    anhaengen(z, f, position<Fahrzeug>);
    if (const auto* s = dynamic_cast<const Schiff*>(&f)) anhaengen(z, *s, schiffsfelder);
    if (const auto* a = dynamic_cast<const Flugzeug*>(&f)) anhaengen(z, *a, flugzeugfelder);
    aus.push_back(z);
    // The marks on its field: occupation and the two tunnel lanes.
    aus.push_back(p + " marken belegt " + std::to_string(feldwert(f.feld_x, f.feld_y, &Feld::belegt)) + " tunnel " +
                  std::to_string(feldwert(f.feld_x, f.feld_y, &Feld::geb_change)) + " " +
                  std::to_string(feldwert(f.feld_x, f.feld_y, &Feld::tunnel_belegt)));
    for (int i = 0; i < Fahrzeug::halte_anzahl; ++i) {
        const auto n = static_cast<size_t>(i);
        // Stops past halteanzahl are shown only if they still have a point or a wait hook.
        if (i >= f.halteanzahl && f.halte[n].x[0] == Haltepunkt::leer && f.halt_haken[n] == 0) continue;
        std::string h = p + " halt " + std::to_string(i) + " " + halt_text(f.halte[n]);
        for (const Ladeauftrag& a : f.ladeauftraege[n])
            h += " " + (a.produkt == Ladeauftrag::kein_produkt ? std::string("-") : std::to_string(a.produkt));
        if (f.halt_haken[n] != 0) h += " warten";
        aus.push_back(h);
    }
    // One "product/amount/order" triple per hold, for vehicles with cargo holds.
    if (const auto* fracht = dynamic_cast<const Frachtfahrzeug*>(&f)) {
        const Frachtfaecher* faecher = &fracht->faecher;
        std::string h = p + " faecher";
        for (size_t i = 0; i < Frachtfaecher::anzahl; ++i)
            h += " " + std::to_string(faecher->produkte[i]) + "/" + std::to_string(faecher->mengen[i]) + "/" +
                 std::to_string(faecher->auftraege[i]);
        aus.push_back(h);
    }
    if (!f.route.ist_leer()) {
        std::string r = p + " route";
        for (const Paarliste::Paar* q = f.route.kopf; q != nullptr; q = q->naechstes) r += " " + std::to_string(q->a) + "/" + std::to_string(q->b);
        aus.push_back(r);
    }
    // Walks the whole slot array, not only the counted wagons, so every present wagon is shown.
    for (size_t i = 0; i < f.waggons.size(); ++i) {
        if (!f.waggons[i]) continue;
        std::string w = p + " waggon " + std::to_string(i);
        anhaengen(w, *f.waggons[i], waggonfelder);
        anhaengen(w, *f.waggons[i], position<Waggon>);
        aus.push_back(w);
    }
}

}  // namespace

std::vector<std::string> fahrzeug_zeilen() {
    std::vector<std::string> aus;
    int platz = 0;
    // Places start at 1 and match fahrzeug_an_platz and fahrzeug_platz. The counter line always
    // comes last.
    for (const auto& f : fahrzeug_liste.fahrzeuge) zeilen_eines(aus, ++platz, *f);
    aus.push_back("zaehler " + std::to_string(fahrzeug_zaehler));
    return aus;
}

std::string spur_zusatz(const Fahrzeug& f) {
    const auto z = [](int v) { return std::to_string(v); };
    // Ships are tested first, then aircraft, then trains, so each vehicle gets a single suffix.
    if (const auto* s = dynamic_cast<const Schiff*>(&f)) {
        std::string t = " hafen " + z(s->hafenzustand) + " route " + z(s->route.zaehlen()) + " abschnitte";
        for (size_t i = 0; i < Schiff::abschnitte; ++i)
            t += " " + z(s->abschnitt_pfade[i].zaehlen()) + "/" + z(s->abschnitt_rest[i]) + "/" + z(s->abschnitt_ungueltig[i]);
        return t + " suchen " + z(s->suchen);
    }
    if (const auto* a = dynamic_cast<const Flugzeug*>(&f)) {
        const auto worte = [&](int halt) {
            // The airport at a stop, shown as count/price(0), or "-" when there is none.
            Gebaude_basis* b = a->station_am_halt(halt);
            return b == nullptr ? std::string("-") : z(b->anzahl()) + "/" + z(b->preis(0));
        };
        return " phase " + z(a->flugphase) + "/" + z(a->phasenschritt) + " hoehe " + zahl(a->flughoehe) + " platz " +
               z(a->parkplatz) + " abflug " + worte(a->letzter_halt) + " ziel " + worte(a->aktueller_halt);
    }
    if (f.ist_zug()) {
        std::string t = " umkehr " + z(f.umkehrungen) + " route";
        int n = 0;
        // At most three pairs are shown; "-" stands for an empty route.
        for (const Paarliste::Paar* p = f.route.kopf; p != nullptr && n < 3; p = p->naechstes, ++n) t += " " + z(p->a) + "/" + z(p->b);
        if (n == 0) t += " -";
        // Only counted slots are shown, and empty slots are skipped.
        for (int i = 0; i < f.waggon_anzahl; ++i)
            if (const Waggon* w = f.waggons[static_cast<size_t>(i)].get())
                t += " | " + z(w->feld_x) + " " + z(w->feld_y) + " " + z(w->schritt) + " " + z(w->produkt) + "/" + z(w->menge);
        return t;
    }
    return {};
}

// n counts down to 0 at place n. For n < 1 it never reaches 0, so the answer is null.
Fahrzeug* fahrzeug_an_platz(int n) {
    for (const auto& f : fahrzeug_liste.fahrzeuge)
        if (--n == 0) return f.get();
    return nullptr;
}

// A linear walk; 0 when the vehicle is not in the list.
int fahrzeug_platz(const Fahrzeug& f) {
    int n = 0;
    for (const auto& g : fahrzeug_liste.fahrzeuge) {
        ++n;
        if (g.get() == &f) return n;
    }
    return 0;
}

bool fahrzeugfeld_setzen(Fahrzeug& f, std::string_view name, double wert) {
    // The wagon index is the single digit at position 6, the dot must be at 7, and the field name
    // starts at 8. Example: "waggon3.menge" sets menge on slot 3. The size check requires a
    // non-empty field name.
    if (name.starts_with("waggon") && name.size() > 8 && name[7] == '.') {
        const int i = name[6] - '0';
        if (i < 0 || i >= Fahrzeug::waggon_plaetze || !f.waggons[static_cast<size_t>(i)]) return false;
        Waggon& w = *f.waggons[static_cast<size_t>(i)];
        const std::string_view feld = name.substr(8);
        return setzen(w, feld, wert, waggonfelder) || setzen(w, feld, wert, position<Waggon>);
    }
    // The common tables are tried before the kind's own table.
    if (setzen(f, name, wert, fahrzeugfelder) || setzen(f, name, wert, position<Fahrzeug>)) return true;
    if (auto* s = dynamic_cast<Schiff*>(&f)) return setzen(*s, name, wert, schiffsfelder);
    if (auto* a = dynamic_cast<Flugzeug*>(&f)) return setzen(*a, name, wert, flugzeugfelder);
    return false;
}

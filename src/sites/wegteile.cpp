// Way-piece joining: a way field's road and rail connection masks, junction and dead-end flags from
// the neighbours whose pieces face its own, and its piece from the way network's shapes.
#include "land/karte.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "land/wegregeln.h"
#include "sites/bauregeln.h"

namespace {

constexpr int richtungen[] = {NORDEN, OSTEN, SUEDEN, WESTEN};

// The neighbour of (x, y) in direction d, null off the map.
const Feld* nachbar(int x, int y, int d) { return karte_feld(x + schritt_x(d), y + schritt_y(d)); }

// The kind a neighbour shows to a join: a bridge end the kind of its bridge, or none without a deck.
int gezeigte_art(const Feld& n) {
    if (!n.brueckenende()) return n.wegart();
    return n.bridge() ? n.brueckentyp() : Wegart::keine;
}

// Two pieces (0 for none) face each other in direction d; a field without a piece faces every way.
bool gegenueber(int d, int eigenes, int fremdes) { return Wegenetz::richtung_passt(d, eigenes - 1, fremdes - 1) == 1; }

// The neighbour in direction d holds no building, or the truck terminal whose entrance faces the field.
bool kein_gebaeude_ausser_terminal(Bauregeln& regeln, int x, int y, int d) {
    const int typ = regeln.feld_gebaude_typ(x + schritt_x(d), y + schritt_y(d));
    return typ == -2 || typ == slot_von(gegenrichtung(d));
}

// The directions a tunnel mouth or bridge end leads into its structure; 0 for a ramp field without one.
int rampe_hinein(const Feld& f) {
    if (f.tportal()) return rampenrichtung(f.teile_diff());
    return f.bridge() ? brueckenrichtung(f.bridgeteil()) : 0;
}

bool rampe(const Feld& f) { return f.tportal() || f.brueckenende(); }

int strassenmaske(Bauregeln& regeln, int x, int y, const Feld& f) {
    const int hinein = rampe_hinein(f);
    if (rampe(f)) {
        if (hinein == 0) return 0;
        const int d = gegenrichtung(hinein);
        const Feld* n = nachbar(x, y, d);
        if (n == nullptr || !strassenart(n->wegart()) || n->wegteil() == 0 || !gegenueber(d, f.wegteil(), n->wegteil())) return hinein;
        const bool frei = f.tportal() ? kein_gebaeude_ausser_terminal(regeln, x, y, d) : portal_passt(*n, d);
        return frei ? hinein | d : hinein;
    }
    int maske = 0;
    for (int d : richtungen) {
        const Feld* n = nachbar(x, y, d);
        if (n != nullptr && strassenart(gezeigte_art(*n)) && kein_gebaeude_ausser_terminal(regeln, x, y, d) && portal_passt(*n, d) &&
            n->wegteil() != 0 && gegenueber(d, f.wegteil(), n->wegteil()))
            maske |= d;
    }
    return maske;
}

int schienenmaske(int x, int y, const Feld& f) {
    const int art = schienenart_von(f);
    const int hinein = rampe_hinein(f);
    if (rampe(f)) {
        if (hinein == 0) return 0;
        const int d = gegenrichtung(hinein);
        const Feld* n = nachbar(x, y, d);
        if (n == nullptr || !schiene_verbindet(*n, art, n->wegart(), d) || n->wegteil() == 0 ||
            !gegenueber(d, schienenstueck(f.wegteil()), schienenstueck(n->wegteil())))
            return hinein;
        return f.tportal() || portal_passt(*n, d) ? hinein | d : hinein;
    }
    int maske = 0;
    for (int d : richtungen) {
        const Feld* n = nachbar(x, y, d);
        if (n != nullptr && schiene_verbindet(*n, art, gezeigte_art(*n), d) && n->spieler() == f.spieler() && portal_passt(*n, d) &&
            n->wegteil() != 0 && gegenueber(d, schienenstueck(f.wegteil()), schienenstueck(n->wegteil())))
            maske |= d;
    }
    return maske;
}

}  // namespace

void Bauregeln::weg_anpassen(int x, int y) {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr) return;
    const bool kreuzung = bahnuebergang(f->wegteil());
    if (strassenart(f->wegart())) {
        strasse_anpassen(x, y);
        if (kreuzung) schiene_anpassen(x, y);
    } else if (schienenart(f->wegart())) {
        schiene_anpassen(x, y);
        if (kreuzung) strasse_anpassen(x, y);
    }
}

void Bauregeln::strasse_anpassen(int x, int y) {
    Feld* f = karte_feld(x, y);
    if (f == nullptr) return;
    const int maske = strassenmaske(*this, x, y, *f);
    if (!rampe(*f)) {
        const int teil = f->wegteil();
        const bool abzweig = (teil >= 3 && teil <= 6) || teil == 11;
        f->knoten_setzen(richtungen_zaehlen(maske) > 2 || abzweig ? 1 : 0);
    }
    f->richtung_setzen(maske);
    // A truck terminal opens toward its entrance only.
    const int typ = feld_gebaude_typ(x, y);
    if (typ >= 0 && typ <= 3) f->richtung_setzen(richtung_von_slot(typ));
    if (f->knotennummer() != 0) f->knoten_setzen(1);
    f->ende_setzen(richtungen_zaehlen(f->richtung()) == 1 ? 1 : 0);
}

void Bauregeln::schiene_anpassen(int x, int y) {
    Feld* f = karte_feld(x, y);
    if (f == nullptr) return;
    const int maske = schienenmaske(x, y, *f);
    if (!rampe(*f)) f->knoten_setzen(richtungen_zaehlen(maske) > 2 ? 1 : 0);
    f->gleisr_setzen(maske);
    if (f->knotennummer() != 0) f->knoten_setzen(1);
    f->ende_setzen(0);
}

void Bauregeln::strassenteil_setzen(int x, int y) {
    Feld* f = karte_feld(x, y);
    if (f == nullptr || !traegt_strasse(*f) || wegenetz == nullptr) return;
    const int teil = wegenetz->strassenform(x, y) + 1;
    if (teil == f->wegteil()) return;
    f->wegteil_setzen(teil);
    f->feldchange_setzen(1);
}

void Bauregeln::schienenteil_setzen(int x, int y) {
    Feld* f = karte_feld(x, y);
    if (f == nullptr || wegenetz == nullptr) return;
    if (!schienenart(f->wegart()) && !(strassenart(f->wegart()) && bahnuebergang(f->wegteil()))) return;
    const int teil = wegenetz->schienenform(x, y) + 1;
    if (teil == f->wegteil()) return;
    f->wegteil_setzen(teil);
    f->feldchange_setzen(1);
    if (spieldaten->feld_sichtbar(x, y)) spieldaten->landschaft_neu = 1;
}

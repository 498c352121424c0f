// The rail-terminal site checks of the four orientations: no rail terminal touching the site or
// standing within fixed distances of it, no truck terminal beside its long sides, no rival's way on
// its first track. They read the present edges of the other terminals, not the tracks they may get.
#include <optional>

#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "buildings/terminal.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "sites/bauregeln.h"

namespace {

// The rail terminal a field belongs to: its code and its present west and north edges.
struct Nachbarterminal {
    int typ;
    int x, y;
};

// Nothing off the map, on a field of any other building, or on one whose number names an empty slot.
std::optional<Nachbarterminal> terminal_bei(int x, int y) {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr || !f->gebaude() || f->wald() || f->bridge() || f->geb_num() == 0) return std::nullopt;
    if (!ist_bahnterminal(f->geb_typ())) return std::nullopt;
    Gebaude_basis* g = gebaude_liste != nullptr ? gebaude_liste->bei(f->geb_num()) : nullptr;
    if (g == nullptr) return std::nullopt;
    const int t = gebaeudecode(*g);
    if (!ist_bahnterminal(t)) return std::nullopt;
    const Terminal::Rechteck r = Terminal::abdruck(t, g->x, g->y, g->anzahl());
    return Nachbarterminal{t, r.x, r.y};
}

// The four tests of the zones, reference coordinate r.
bool nord(const Nachbarterminal& t, int r) { return t.typ == 8 ? t.y >= r - 5 : t.y >= r - 4; }
bool sued(const Nachbarterminal& t, int r) { return t.typ == 8 ? t.y <= r + 3 : t.y <= r + 4; }
bool west(const Nachbarterminal& t, int r) { return t.typ == 7 ? t.x >= r - 5 : t.x >= r - 4; }
bool ost(const Nachbarterminal& t, int r) { return t.typ == 7 ? t.x <= r + 3 : t.x <= r + 4; }

// Any field of the rectangle x0..x1, y0..y1 whose terminal meets the condition.
template <typename Bedingung>
bool zone(int x0, int x1, int y0, int y1, Bedingung&& bedingung) {
    for (int fx = x0; fx <= x1; ++fx)
        for (int fy = y0; fy <= y1; ++fy)
            if (const auto t = terminal_bei(fx, fy); t && bedingung(*t)) return true;
    return false;
}

bool irgendeins(const Nachbarterminal&) { return true; }

bool lkw_terminal_in(int x0, int x1, int y0, int y1) {
    for (int fx = x0; fx <= x1; ++fx)
        for (int fy = y0; fy <= y1; ++fy)
            if (auf_der_karte(fx, fy) && wegenetz != nullptr && wegenetz->terminal_art(fx, fy) == 1) return true;
    return false;
}

bool fremder_weg_in(int x0, int x1, int y0, int y1) {
    for (int fx = x0; fx <= x1; ++fx)
        for (int fy = y0; fy <= y1; ++fy)
            if (const Feld* f = karte_feld(fx, fy); f != nullptr && f->wegart() != 0 && f->spieler() != 0) return true;
    return false;
}

// Types 6 and 8: the site 4 x 2 at (x, y), first track on row p.
int zeilenterminal(int typ, int x, int y) {
    const int p = typ == 6 ? y : y + 1;
    if (fremder_weg_in(x, x + 3, p, p)) return 0;
    // Crosswise terminals on the track's line west of the site.
    if (zone(x - 4, x - 1, p, p, [&](const Nachbarterminal& t) { return (t.typ == 7 || t.typ == 9) && t.x >= x - 5; }))
        return 0;
    if (zone(x - 1, x + 4, y - 1, y - 1, irgendeins) || zone(x - 1, x + 4, y + 2, y + 2, irgendeins) ||
        zone(x - 1, x - 1, y, y + 1, irgendeins) || zone(x + 4, x + 4, y, y + 1, irgendeins))
        return 0;
    if (lkw_terminal_in(x, x + 3, y - 1, y - 1) || lkw_terminal_in(x, x + 3, y + 2, y + 2)) return 0;
    const bool verweigert =
        zone(x, x + 3, p - 4, typ == 8 ? p - 2 : p - 1, [&](const Nachbarterminal& t) { return nord(t, p); }) ||
        zone(x, x + 3, typ == 6 ? p + 2 : p + 1, p + 4, [&](const Nachbarterminal& t) { return sued(t, p); }) ||
        zone(x - 4, x - 1, p - 4, p - 1, [&](const Nachbarterminal& t) { return west(t, x) && nord(t, p); }) ||
        zone(x - 4, x - 1, p + 1, p + 4, [&](const Nachbarterminal& t) { return west(t, x); }) ||
        zone(x + 4, x + 4, p, p + 4, [&](const Nachbarterminal& t) { return ost(t, x); }) ||
        zone(x + 4, x + 4, p - 4, p - 1, [&](const Nachbarterminal& t) { return nord(t, p); });
    return verweigert ? 0 : 1;
}

// Types 7 and 9: the site 2 x 4 at (x, y), first track on column p.
int spaltenterminal(int typ, int x, int y) {
    const int p = typ == 7 ? x + 1 : x;
    if (fremder_weg_in(p, p, y, y + 3)) return 0;
    // Crosswise terminals on the track's line north of the site; type 9 lets one a field closer.
    const int grenze = typ == 7 ? y - 5 : y - 4;
    if (zone(p, p, y - 4, y - 1, [&](const Nachbarterminal& t) { return (t.typ == 6 || t.typ == 8) && t.y >= grenze; }))
        return 0;
    if (zone(x - 1, x + 2, y - 1, y - 1, irgendeins) || zone(x - 1, x + 2, y + 4, y + 4, irgendeins) ||
        zone(x - 1, x - 1, y, y + 3, irgendeins) || zone(x + 2, x + 2, y, y + 3, irgendeins))
        return 0;
    if (lkw_terminal_in(x - 1, x - 1, y, y + 3) || lkw_terminal_in(x + 2, x + 2, y, y + 3)) return 0;
    const bool verweigert =
        zone(p - 4, typ == 7 ? p - 2 : p - 1, y, y + 3, [&](const Nachbarterminal& t) { return west(t, p); }) ||
        zone(typ == 9 ? p + 2 : p + 1, p + 4, y, y + 3, [&](const Nachbarterminal& t) { return ost(t, p); }) ||
        zone(p - 4, p - 1, y - 4, y - 1, [&](const Nachbarterminal& t) { return nord(t, y) && west(t, p); }) ||
        zone(p + 1, p + 4, y - 4, y - 1, [&](const Nachbarterminal& t) { return nord(t, y); }) ||
        zone(p + 1, p + 4, y + 4, y + 4, [&](const Nachbarterminal& t) { return sued(t, y); }) ||
        zone(p - 4, p, y + 4, y + 4, [&](const Nachbarterminal& t) { return west(t, p); });
    return verweigert ? 0 : 1;
}

}  // namespace

int Bauregeln::bahnterminal_pruefen_6(int x, int y) const { return zeilenterminal(6, x, y); }
int Bauregeln::bahnterminal_pruefen_7(int x, int y) const { return spaltenterminal(7, x, y); }
int Bauregeln::bahnterminal_pruefen_8(int x, int y) const { return zeilenterminal(8, x, y); }
int Bauregeln::bahnterminal_pruefen_9(int x, int y) const { return spaltenterminal(9, x, y); }

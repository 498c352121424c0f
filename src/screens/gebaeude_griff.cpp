/*
 * Ties a page to a building by its number, origin and type, and hands the building out only while
 * all three still match the list's entry under that number.
 */
#include "screens/gebaeude_griff.h"

#include "buildings/gebaeude_liste.h"

Gebaeude_griff::Gebaeude_griff(int nummer) : nummer_(nummer) {
    const Gebaude_basis* g = gebaude_liste != nullptr ? gebaude_liste->bei(nummer) : nullptr;
    if (g == nullptr) return;
    x_ = g->x;
    y_ = g->y;
    typ_ = g->typ;
}

Gebaude_basis* Gebaeude_griff::gebaeude() const {
    Gebaude_basis* g = gebaude_liste != nullptr ? gebaude_liste->bei(nummer_) : nullptr;
    // A hold made on a free slot keeps type -2, so typ_ < 0 gives null here even if a building
    // takes the slot later.
    if (g == nullptr || typ_ < 0 || g->x != x_ || g->y != y_ || g->typ != typ_) return nullptr;
    return g;
}

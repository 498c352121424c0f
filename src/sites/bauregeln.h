#pragma once
// The site rules of every building type and the field queries nearly every subsystem asks. Created and
// deleted by the landscape object; it has no fields of its own. The site checks come with the
// building-site subsystem.
class Bauregeln {
public:
    // The building code of a field: its stored type 0..43, except 5 on a rail terminal of type 6 or 8
    // off its origin row and 4 on one of type 7 or 9 off its origin column (the track rows); -2 off the
    // map, on a field without a placed building (a city house too) and on a rail terminal whose building
    // is not in the list.
    int feld_gebaude_typ(int x, int y) const;
    // The demolition price of the whole tunnel or bridge that has an end at (x, y): fields from end to end
    // times the price of the end's way kind. 0 when the field is no usable end or the far end is not found
    // before the map edge, -1 while a vehicle is inside. Marks the far end (Feld::laenge = 1).
    int tunnel_abrisskosten(int x, int y) const;
    int bruecken_abrisskosten(int x, int y) const;

    // 1 when the building being placed (Spieldaten::bau_typ + bau_drehung) may stand with origin (x, y)
    // and footprint w x h. Stand-in until the site rules: no site fits.
    int bauplatz_pruefen(int /*x*/, int /*y*/, int /*w*/, int /*h*/) { return 0; }
    // One more platform for the player's rail terminal under the field, or the reason why not on the
    // panel. Stand-in until the site rules: nothing is added.
    void bahnsteig_anbauen(int /*x*/, int /*y*/) {}

    // ---- way-piece joining (wegteile.cpp)
    // Re-derives a way field's connection masks and its junction and dead-end flags from the
    // neighbours whose pieces face its own; nothing off the map or without a way kind. The piece stays.
    void weg_anpassen(int x, int y);
    void strasse_anpassen(int x, int y);
    void schiene_anpassen(int x, int y);
    // The piece of a road (rail) field from the way network's shape; the redraw bit when it changed.
    void strassenteil_setzen(int x, int y);
    void schienenteil_setzen(int x, int y);
};

// Null while no landscape object exists.
extern Bauregeln* bauregeln;

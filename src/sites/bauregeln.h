#pragma once
// The site rules of every building type and the field queries nearly every subsystem asks. Created and
// deleted by the landscape object; it has no fields of its own.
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

    // ---- building sites (bauplatz.cpp)
    // 1 when the building being placed (Spieldaten::bau_typ + bau_drehung) may stand with origin (x, y)
    // and footprint w x h: inside the map with its ring, paid for, no bridge deck on the ring, and the
    // rules of its type. Writes only what the city, rail-terminal and harbour checks write.
    int bauplatz_pruefen(int x, int y, int w, int h);
    // No truck terminal within 4 fields, no track field of a rail terminal on the 3 x 3 square.
    int lkw_terminal_abstand(int x, int y) const;
    // Shops and amenities: beside a street, house or city building of one city, inside its area;
    // records that city in Spieldaten::stadt_am_bauplatz (-1 none). Each amenity once per city.
    int stadtgebaude_pruefen(int x, int y);
    int kulturhaus_pruefen(int x, int y);
    int stadtanlage_pruefen(int x, int y);

    // ---- customers (kundenpotential.cpp)
    // The inhabitants a shop of `typ` with origin (x, y) in city `stadt` reaches, each field's shared
    // among the shops covering it; `selbst` 1 counts the shop as one more cover. The supply grid must
    // hold the city's coverage for the type; it is left as it was.
    int kundenpotential(int x, int y, int stadt, int typ, int selbst) const;

    // ---- rail terminals (bahnsteig_anbauen.cpp, bahnterminal_pruefen.cpp)
    // One more track for the rail terminal under the field, or the reason why not (Bauhindernis) on
    // the panel; returns what it showed.
    int bahnsteig_anbauen(int x, int y);
    // A rail terminal of code 6..9 at (x, y) as far as the stations around it are concerned.
    int bahnterminal_pruefen_6(int x, int y) const;
    int bahnterminal_pruefen_7(int x, int y) const;
    int bahnterminal_pruefen_8(int x, int y) const;
    int bahnterminal_pruefen_9(int x, int y) const;

    // ---- harbours (hafen_pruefen.cpp)
    // The first orientation from Spieldaten::bau_typ on whose land, shore and water lines fit the site;
    // its rotation goes to Spieldaten::bau_drehung. 0 when none fits (the rotation stays).
    int hafen_pruefen(int x, int y, int w, int h);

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

#pragma once
// The construction preview (cursor and catchment marks with their price). Created and deleted by the
// landscape object; the previews themselves come with the building-site subsystem.
#include <cstdint>

class Markierung {
public:
    // Clears both preview marks (Feld::cursor, Feld::cursorricht) on every field, resets the changed
    // flag and frees the view's outlines.
    void loeschen();

    // The previews of the map tools, with the colour of their marks (1 fits, 2 catchment, 3 does not
    // fit). Stand-ins until the building-site subsystem: they mark nothing.
    void zeile(int /*x1*/, int /*x2*/, int /*y*/, int /*farbe*/) {}
    void spalte(int /*y1*/, int /*y2*/, int /*x*/, int /*farbe*/) {}
    void rechteck(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, int /*farbe*/) {}
    void quadrat(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, int /*farbe*/) {}
    void weg_vorschau(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) {}
    void bruecken_vorschau(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) {}
    void tunnel_vorschau(int /*x*/, int /*y*/) {}

    // 1 after anyone changed a preview mark: the view update rebuilds the outlines.
    int32_t geaendert = 0;
};

// Null while no landscape object exists.
extern Markierung* markierung;

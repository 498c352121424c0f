#pragma once
// The construction preview (cursor and catchment marks with their price). Created and deleted by the
// landscape object; the previews themselves come with the building-site subsystem.
#include <cstdint>

class Markierung {
public:
    // Clears both preview marks (Feld::cursor, Feld::cursorricht) on every field, resets the changed
    // flag and frees the view's outlines.
    void loeschen();

    // 1 after anyone changed a preview mark: the view update rebuilds the outlines.
    int32_t geaendert = 0;
};

// Null while no landscape object exists.
extern Markierung* markierung;

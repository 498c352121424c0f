#pragma once
// The landscape object: one instance behind `landschaft`, created at start-up after the directory table
// and deleted when the main window closes. Terrain work, the world generator and the way builders come
// with the landscape subsystem; until then it holds the map-wide operations the shell calls.
class Landschaft {
public:
    // Creates the way network, the construction preview and the site rules and publishes them with
    // itself.
    Landschaft();
    ~Landschaft();
    Landschaft(const Landschaft&) = delete;
    Landschaft& operator=(const Landschaft&) = delete;

    // Deletes the way network, the construction preview and the site rules.
    void hilfsobjekte_loeschen();
    // Clears all 65,536 fields, marks each for redrawing and flags both map layers as changed.
    void karte_loeschen();
    // Marks every field for redrawing.
    void alles_neu_zeichnen();
};

// Null before start-up creates it and after the main window deleted it.
extern Landschaft* landschaft;

#pragma once
// What the sound manager and the edge-scroll zones need of the map view. The map view derives from
// this and registers itself while it exists; without a map view the defaults hold (zoom 1, every
// field in the centre).
class Kartenansicht_dienste {
public:
    virtual ~Kartenansicht_dienste() = default;
    // 1, 2, 4 or 16 (the overview).
    virtual int zoom() const { return 1; }
    // Pan of a field in hundredths of a decibel: negative left of the view's centre line.
    virtual int stereo_balance(int /*feld_x*/, int /*feld_y*/) const { return 0; }
    // Brings the view up to date after a scroll.
    virtual void ansicht_aktualisieren() {}
};

// The registered map view, null while none exists.
Kartenansicht_dienste* kartenansicht();
void kartenansicht_anmelden(Kartenansicht_dienste* ansicht);
// The view's zoom; 1 without a map view.
int kartenansicht_zoom();

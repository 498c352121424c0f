#pragma once
// The draw nodes: every drawer of the map view that must paint pieces in screen order collects them in
// the view's one list, kept sorted by screen position, and walks it back to front. The list lives only
// during one call of a drawer, which empties it at its start and frees every node before it returns.
#include <cstdint>

struct Zeichenknoten {
    int links = 0;
    int rechts = 0;
    int oben = 0;
    int unten = 0;
    int bild_x = 0;
    int bild_y = 0;
    int quelle_x = 0;
    int quelle_y = 0;
    int breite = 0;
    int hoehe = 0;
    int art = 0;
    int schluessel = 0;
    int zeichnen = 0;
    int vordergrund = 0;
    Zeichenknoten* naechster = nullptr;
    uint8_t farbe = 0;
};

// The sorted list; owns its nodes.
class Zeichenliste {
public:
    Zeichenliste() = default;
    ~Zeichenliste() { leeren(); }
    Zeichenliste(const Zeichenliste&) = delete;
    Zeichenliste& operator=(const Zeichenliste&) = delete;

    // The view size the sort key is computed with (Spieldaten::sicht_breite, sicht_hoehe).
    void ansicht_setzen(int breite, int hoehe) {
        breite_ = breite;
        hoehe_ = hoehe;
    }
    // A new node at its sorted place: before every node with a key at least its own. A dirty rectangle
    // whose width is not a multiple of four is widened by the remainder.
    void einfuegen(int links, int oben, int rechts, int unten, int bild_x, int bild_y, int quelle_x, int quelle_y,
                   int breite, int hoehe, int art, int zeichnen, uint8_t farbe, int vordergrund);
    void leeren();
    bool leer() const { return kopf_ == nullptr; }
    const Zeichenknoten* kopf() const { return kopf_; }

private:
    Zeichenknoten* kopf_ = nullptr;
    int breite_ = 0;
    int hoehe_ = 0;
};

#include "view/zeichenknoten.h"

void Zeichenliste::einfuegen(int links, int oben, int rechts, int unten, int bild_x, int bild_y, int quelle_x,
                             int quelle_y, int breite, int hoehe, int art, int zeichnen, uint8_t farbe,
                             int vordergrund) {
    auto* k = new Zeichenknoten{links, rechts, oben, unten, bild_x, bild_y, quelle_x, quelle_y, breite,
                                hoehe,  art,    0,    zeichnen, vordergrund, nullptr, farbe};
    // C++ division truncates toward zero, so the remainder has the sign of the width.
    const int rest = (rechts - links) % 4;
    if (rest != 0) k->rechts += rest;
    // A foreground node sorts after every other node of the view.
    const int zeile = vordergrund == 1 ? oben + hoehe_ : oben;
    k->schluessel = links + zeile * breite_;
    if (kopf_ == nullptr || k->schluessel <= kopf_->schluessel) {
        k->naechster = kopf_;
        kopf_ = k;
        return;
    }
    Zeichenknoten* vor = kopf_;
    while (vor->naechster != nullptr && vor->naechster->schluessel < k->schluessel) vor = vor->naechster;
    k->naechster = vor->naechster;
    vor->naechster = k;
}

void Zeichenliste::leeren() {
    while (kopf_ != nullptr) {
        Zeichenknoten* weiter = kopf_->naechster;
        delete kopf_;
        kopf_ = weiter;
    }
}

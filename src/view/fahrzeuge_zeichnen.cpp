// The vehicle pass: every vehicle, wagon and (rotation 0) tile animation whose picture changed is
// redrawn in its dirty rectangle from the three static layers, in phases so that bridges hide what
// passes under them, the object layer covers what stands behind it, decks show their vehicles and
// aircraft in flight show above all; then the rectangles go to the window, the outlines over them and
// one vehicle's sound is played.
#include <algorithm>

#include "gfx/fenster_kopie.h"
#include "platform/platform.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/fahrzeug_platz.h"
#include "view/spiel_feld.h"

namespace {

constexpr int kein_effekt = -1;
constexpr int flugzeug_gruppe = 3;
constexpr int animation_oben = 10;    // farbe of an animation node drawn over everything
constexpr int animation_unten = 11;   // farbe of one drawn into the terrain
constexpr int fahrzeugkanal = 1, animationskanal = 4;

// The sound of a model's vehicle; none for the city cars.
int fahrzeugeffekt(int modell) {
    static constexpr int effekte[25] = {9, 9, 9, 10, 10, 10, 10, 10, 10, 11, 4, 4, 5, 6, 6, 7, 7, 7, 8, 15, 15, 16, 12, 13, 14};
    return modell >= 0 && modell < 25 ? effekte[modell] : kein_effekt;
}

// The one-shot animations' sounds, kinds 11..14.
int animationseffekt(int art) {
    static constexpr int effekte[4] = {27, 26, 28, 29};
    return art >= 11 && art <= 14 ? effekte[art - 11] : kein_effekt;
}

struct Rechteck {
    int links, oben, rechts, unten;
};

// Edges swapped where reversed, then tested against the view as IntersectRect does.
bool im_bild(Rechteck r, int breite, int hoehe) {
    if (r.rechts < r.links) std::swap(r.links, r.rechts);
    if (r.unten < r.oben) std::swap(r.oben, r.unten);
    return r.links < breite && r.rechts > 0 && r.oben < hoehe && r.unten > 0 && r.rechts > r.links && r.unten > r.oben;
}
bool gespeichert_im_bild(const Bildrechteck& r, int breite, int hoehe) {
    return r.links < breite && r.rechts > 0 && r.oben < hoehe && r.unten > 0 && r.rechts > r.links && r.unten > r.oben;
}

}  // namespace

// The node of a vehicle or wagon whose picture moved from its old rectangle to the new one; the
// rectangle is kept when neither touches the view.
bool SPIEL_FELD::bild_eintragen(Bildrechteck& alt, const Fahrzeugsprite& neu, int zeichnen, int vordergrund, bool knoten) {
    const Spieldaten& d = *spieldaten;
    const Rechteck n{neu.links, neu.oben, neu.rechts, neu.unten};
    if (!im_bild(n, d.sicht_breite, d.sicht_hoehe) && !im_bild({alt.links, alt.oben, alt.rechts, alt.unten}, d.sicht_breite, d.sicht_hoehe))
        return false;
    Rechteck s = n;
    if (gespeichert_im_bild(alt, d.sicht_breite, d.sicht_hoehe))
        s = {std::min(alt.links, n.links), std::min(alt.oben, n.oben), std::max(alt.rechts, n.rechts), std::max(alt.unten, n.unten)};
    if (knoten)
        zeichenknoten.einfuegen(s.links, s.oben, s.rechts, s.unten, neu.links, neu.oben, neu.quelle_x, neu.quelle_y,
                                neu.breite, neu.hoehe, neu.gruppe, zeichnen, static_cast<uint8_t>(neu.besitzer), vordergrund);
    alt = {n.links, n.rechts, n.oben, n.unten};
    return true;
}

void SPIEL_FELD::waggons_eintragen(Fahrzeug& f) {
    if (!f.hat_waggons()) return;
    const Felddurchlauf lauf = durchlauf();
    const bool zug = f.art >= 2 && f.art <= 4;
    for (auto& w : f.waggons) {
        if (w == nullptr) continue;
        const auto neu = fahrzeug_platzieren(lauf, spieldaten->felder, *vorgaben, lage_von(*w, f));
        if (neu) bild_eintragen(w->bild_rect, *neu, w->versteckt != 1, w->versteckt == 2, zug);
    }
}

void SPIEL_FELD::fahrzeuge_zeichnen(int ausgeben) {
    Spieldaten& d = *spieldaten;
    int effekt = kein_effekt, ton_x = 0, ton_y = 0;
    bool ausgegeben = false;
    if (zoom != 16) {
        zeichenknoten.leeren();
        zeichenknoten.ansicht_setzen(d.sicht_breite, d.sicht_hoehe);
        const Felddurchlauf lauf = durchlauf();
        for (const auto& f : fahrzeug_liste.fahrzeuge) {
            if (f->sichtbar != 1) {
                Bildrechteck& r = f->bild_rect;
                if (gespeichert_im_bild(r, d.sicht_breite, d.sicht_hoehe))
                    zeichenknoten.einfuegen(r.links, r.oben, r.rechts, r.unten, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
                r = Bildrechteck{};
                waggons_eintragen(*f);
                continue;
            }
            if (f->geraeusch == 1 && effekt == kein_effekt && fahrzeugeffekt(f->modell) != kein_effekt) {
                effekt = fahrzeugeffekt(f->modell);
                ton_x = f->feld_x;
                ton_y = f->feld_y;
                f->geraeusch = 0;
            }
            const int vordergrund = f->art == Fahrzeug::art_flugzeug ? f->auf_bruecke : f->versteckt == 2;
            if (const auto neu = fahrzeug_platzieren(lauf, d.felder, *vorgaben, lage_von(*f)))
                bild_eintragen(f->bild_rect, *neu, f->versteckt != 1, vordergrund, true);
            waggons_eintragen(*f);
        }
        if (d.drehung == 0) animationen_eintragen(lauf);
        knoten_zeichnen();
        // The window is taken only when a rectangle goes to it: every release shows a frame.
        if (ausgeben == 1 && !zeichenknoten.leer()) {
            platform::Canvas fenster = platform::platform().windows().canvas(id());
            fenster.use_palette(d.gelaende_grafik.palette);
            for (const Zeichenknoten* n = zeichenknoten.kopf(); n != nullptr; n = n->naechster)
                wing_kopieren(fenster, n->links, n->oben, n->rechts - n->links, n->unten - n->oben,
                              d.sicht_puffer[puffer_hinten].surface(), n->links, n->oben);
            ausgegeben = true;
        }
        zeichenknoten.leeren();
    }
    // Outlines over the window; with none and nothing copied the window stands as it was.
    if (ausgeben == 0 || ausgegeben || umrisse != nullptr) umrisse_zeichnen();
    if (effekt != kein_effekt && zoom < 16 && sound_verwaltung != nullptr)
        sound_verwaltung->abspielen(effekt, fahrzeugkanal, stereo_balance(ton_x, ton_y));
}

void SPIEL_FELD::animationen_eintragen(const Felddurchlauf& lauf) {
    const Spieldaten& d = *spieldaten;
    const int z = lauf.zoom();
    for (Feld_animation* a = animationen; a != nullptr; a = a->naechste) {
        if (a->sichtbar != 1 || (a->bild == a->letztes_bild && a->art > 1) || a->art >= animationsart_anzahl) continue;
        const Animations_art& k = animationsarten[a->art];
        const Feldpunkt p = lauf.pixel(d.felder, a->x, a->y);
        const Rechteck r{p.px + k.dx / z, p.py + k.dy / z, p.px + k.dx / z + k.breite / z, p.py + k.dy / z + k.hoehe / z};
        if (!im_bild(r, d.sicht_breite, d.sicht_hoehe)) continue;
        zeichenknoten.einfuegen(r.links, r.oben, r.rechts, r.unten, r.links, r.oben, a->bild * k.breite, 0, k.breite, k.hoehe,
                                a->art, 0, static_cast<uint8_t>(k.ebene + 10), 0);
        const int e = animationseffekt(a->art);
        if (e != kein_effekt && a->bild != 16 && a->zaehler > 2 && sound_verwaltung != nullptr)
            sound_verwaltung->abspielen(e, animationskanal, stereo_balance(a->x, a->y));
    }
}

void SPIEL_FELD::knoten_zeichnen() {
    Spieldaten& d = *spieldaten;
    auto& puffer = d.sicht_puffer;
    Flaeche& hinten = puffer[puffer_hinten];
    const Flaeche& gelaende = puffer[puffer_gelaende];
    const Flaeche& bruecken = puffer[puffer_bruecken];
    const Flaeche& objekte = puffer[puffer_objekte];
    const int z = zoom;
    const auto ueberlegen = [&](const Flaeche& ebene, int x, int y, int w, int h) { hinten.kopieren_flaeche(ebene, x, y, x, y, w, h, 0, 1); };
    const auto sprite = [&](const Zeichenknoten& n) {
        const Bild& blatt = d.fahrzeug_grafik[static_cast<size_t>(n.art * 4 + n.farbe)];
        hinten.kopieren_bild(blatt, n.bild_x, n.bild_y, n.quelle_x, n.quelle_y, n.breite, n.hoehe, 0, z);
    };
    const auto alle = [&](auto&& schritt) {
        for (const Zeichenknoten* n = zeichenknoten.kopf(); n != nullptr; n = n->naechster) schritt(*n);
    };
    // A: the background of each rectangle from the three layers.
    alle([&](const Zeichenknoten& n) {
        const int w = n.rechts - n.links, h = n.unten - n.oben;
        if (n.farbe == animation_unten) {
            Flaeche& rahmen = puffer[puffer_gelaende];
            rahmen.kopieren_flaeche(d.animationen[static_cast<size_t>(n.art)], n.links, n.oben, n.quelle_x, n.quelle_y, n.breite, n.hoehe, 0, z);
            hinten.kopieren_flaeche(d.animationen[static_cast<size_t>(n.art)], n.links, n.oben, n.quelle_x, n.quelle_y, n.breite, n.hoehe, 0, z);
            ueberlegen(bruecken, n.links, n.oben, n.breite, n.hoehe);
            ueberlegen(objekte, n.links, n.oben, n.breite, n.hoehe);
            return;
        }
        if (n.farbe < animation_oben)
            dc_kopieren(hinten.surface(), n.links, n.oben, w, h, gelaende.surface(), n.links, n.oben);
        else
            wing_kopieren(hinten.surface(), n.links, n.oben, w, h, gelaende.surface(), n.links, n.oben);
        ueberlegen(bruecken, n.links, n.oben, w, h);
        ueberlegen(objekte, n.links, n.oben, w, h);
    });
    // B: vehicles on the ground, the bridges laid over them.
    alle([&](const Zeichenknoten& n) {
        if (n.farbe >= animation_oben || n.zeichnen != 1 || n.vordergrund != 0) return;
        sprite(n);
        ueberlegen(bruecken, n.bild_x, n.bild_y, n.breite, n.hoehe);
    });
    // C and D: the bridge under a deck vehicle again, then the deck vehicles over it.
    alle([&](const Zeichenknoten& n) {
        if (n.farbe < animation_oben && n.zeichnen == 1 && n.vordergrund == 1 && n.art != flugzeug_gruppe)
            ueberlegen(bruecken, n.bild_x, n.bild_y, n.breite, n.hoehe);
    });
    alle([&](const Zeichenknoten& n) {
        if (n.farbe < animation_oben && n.zeichnen == 1 && n.vordergrund == 1 && n.art != flugzeug_gruppe) sprite(n);
    });
    // E: what the object layer holds in front covers the vehicles, not the aircraft in flight.
    alle([&](const Zeichenknoten& n) {
        if (n.farbe < animation_oben && !(n.art == flugzeug_gruppe && n.vordergrund == 1))
            ueberlegen(objekte, n.links, n.oben, n.rechts - n.links, n.unten - n.oben);
    });
    // F: animations over everything, and the aircraft in flight.
    alle([&](const Zeichenknoten& n) {
        if (n.farbe == animation_oben)
            hinten.kopieren_flaeche(d.animationen[static_cast<size_t>(n.art)], n.links, n.oben, n.quelle_x, n.quelle_y, n.breite, n.hoehe, 0, z);
        else if (n.farbe < animation_oben && n.art == flugzeug_gruppe && n.vordergrund == 1 && n.zeichnen == 1)
            sprite(n);
    });
}

#include "vehicles/fahrzeug_liste.h"

#include "land/feld.h"
#include "state/spieldaten.h"

Fahrzeug_liste fahrzeug_liste;

namespace {

int feldbit(int x, int y, int (Feld::*bit)() const) {
    return spieldaten == nullptr ? 0 : feld_lesen(spieldaten->felder, x, y, bit) == 1;
}

bool auf_strecke(int x, int y, int x1, int y1, int x2, int y2) {
    if (x1 == x2) return x == x1 && y >= y1 && y <= y2;
    return y == y1 && x >= x1 && x <= x2;
}

// Walks the list as both stretch tests do; `zaehlt` says whether a vehicle or wagon on its field counts.
template <typename Zaehlt>
int auf_strecke_suchen(const Fahrzeug_liste::Liste& liste, int x1, int y1, int x2, int y2, Zaehlt&& zaehlt) {
    if (x1 != x2 && y1 != y2) return 0;
    for (const auto& f : liste) {
        if (zaehlt(f->im_tunnel, f->auf_bruecke, f->feld_x, f->feld_y)) {
            if (auf_strecke(f->feld_x, f->feld_y, x1, y1, x2, y2)) return 1;
            continue;
        }
        if (f->art >= Fahrzeug::art_schiff) continue;
        for (int i = 0; i < f->waggon_anzahl && i < Fahrzeug::waggon_plaetze; ++i) {
            const Waggon* w = f->waggons[static_cast<size_t>(i)].get();
            if (w != nullptr && zaehlt(w->im_tunnel, w->auf_bruecke, w->feld_x, w->feld_y) &&
                auf_strecke(w->feld_x, w->feld_y, x1, y1, x2, y2))
                return 1;
        }
    }
    return 0;
}

}  // namespace

Fahrzeug& Fahrzeug_liste::einfuegen(std::unique_ptr<Fahrzeug> fahrzeug) {
    fahrzeuge.push_front(std::move(fahrzeug));
    return *fahrzeuge.front();
}

Fahrzeug* Fahrzeug_liste::fahrzeug_auf_feld(int x, int y) const {
    if (spieldaten == nullptr || feld_lesen(spieldaten->felder, x, y, &Feld::belegt) <= 0) return nullptr;
    const auto hier = [x, y](int fx, int fy, int ax, int ay) { return (fx == x && fy == y) || (ax == x && ay == y); };
    for (const auto& f : fahrzeuge) {
        if (hier(f->feld_x, f->feld_y, f->alt_x, f->alt_y)) return f->art == Fahrzeug::art_stadtauto ? nullptr : f.get();
        if (f->art >= Fahrzeug::art_schiff) continue;
        for (int i = 0; i < f->waggon_anzahl && i < Fahrzeug::waggon_plaetze; ++i) {
            const Waggon* w = f->waggons[static_cast<size_t>(i)].get();
            if (w != nullptr && hier(w->feld_x, w->feld_y, w->alt_x, w->alt_y)) return f.get();
        }
    }
    return nullptr;
}

int Fahrzeug_liste::schiff_auf_feld(int x, int y) const {
    for (const auto& f : fahrzeuge) {
        if (f->art != Fahrzeug::art_schiff) continue;
        if ((f->feld_x == x && f->feld_y == y) || (f->bild_x == x && f->bild_y == y)) return 1;
        int32_t px = 0, py = 0;
        if (f->route.erstes(px, py) && px == x && py == y) return 1;
    }
    return 0;
}

int Fahrzeug_liste::fahrzeug_im_tunnel(int x1, int y1, int x2, int y2) const {
    return auf_strecke_suchen(fahrzeuge, x1, y1, x2, y2, [](int tunnel, int, int x, int y) {
        return tunnel == 1 || feldbit(x, y, &Feld::tportal);
    });
}

int Fahrzeug_liste::fahrzeug_auf_bruecke(int x1, int y1, int x2, int y2) const {
    return auf_strecke_suchen(fahrzeuge, x1, y1, x2, y2, [](int tunnel, int bruecke, int x, int y) {
        return bruecke == 1 || (feldbit(x, y, &Feld::brueckenende) && tunnel == 0);
    });
}

Fahrzeug* Fahrzeug_liste::fahrzeug_unter_maus(int x, int y) const {
    Fahrzeug* bester = nullptr;
    int32_t tiefste = 0;
    const auto pruefen = [&](Fahrzeug& f, const Bildrechteck& r) {
        if (r.enthaelt(x, y) && (bester == nullptr || r.unten > tiefste)) {
            bester = &f;
            tiefste = r.unten;
        }
    };
    for (const auto& f : fahrzeuge) {
        if (f->art == Fahrzeug::art_stadtauto || f->versteckt == 1) continue;
        pruefen(*f, f->bild_rect);
        for (const auto& w : f->waggons)
            if (w) pruefen(*f, w->bild_rect);
    }
    return bester;
}

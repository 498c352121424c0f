#pragma once
// The map tools' tests: a flat map in the view at zoom 1, the player with money, the mouse over a
// field's middle, buildings and vehicles placed by hand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/hauptschleife.h"
#include "buildings/gebaeude_liste.h"
#include "platform/platform.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/ansicht_umgebung.h"

namespace werkzeug_test {

using ansicht_test::Umgebung;

class Kartenwerkzeuge : public testing::Test {
protected:
    Kartenwerkzeuge() {
        u.hoehen([](int, int) { return 2; });
        for (int x = 110; x < 150; ++x)
            for (int y = 100; y < 140; ++y) u.feld(x, y).teile_art_setzen(1);
        u.zeigen(1, 0, 3.0, 100.0);
        u.d().geld[0] = 1'000'000;
    }
    ~Kartenwerkzeuge() override { fahrzeug_liste.alle_loeschen(); }

    SPIEL_FELD& a() { return u.sicht(); }

    // The client pixel in the middle of the field's tile.
    platform::Point mitte(int x, int y) {
        const Feldpunkt p = a().durchlauf().pixel(u.d().felder, x, y);
        return {p.px + 32, p.py + 20};
    }
    // The cursor over the client pixel: the tools look for vehicles there.
    void cursor(platform::Point p) {
        platform::platform().cursor().track(platform::platform().windows().to_screen(a().id(), p));
    }
    // A mouse move over the field that passes the throttle: the hit test and the tool's preview run.
    void ueber(int x, int y, uint32_t flags = 0) {
        mausbewegung_verarbeitet = platform::platform().clock().now_ms() - 1000;
        cursor(mitte(x, y));
        a().OnMouseMove(flags, mitte(x, y));
    }
    void links(int x, int y, uint32_t flags = 0) {
        cursor(mitte(x, y));
        a().OnLButtonDown(flags, mitte(x, y));
    }
    void loslassen(int x, int y, uint32_t flags = 0) { a().OnLButtonUp(flags, mitte(x, y)); }
    void rechts(int x, int y) {
        cursor(mitte(x, y));
        a().OnRButtonDown(0, mitte(x, y));
    }

    // A building of the code at one field, in list slot `nummer`.
    Gebaude_basis& gebaeude(int nummer, int code, int x, int y, int firma = 0) {
        auto& platz = gebaude_liste->gebaeude[static_cast<size_t>(nummer)];
        platz = std::make_unique<Gebaude_basis>(x, y);
        platz->typ = code;
        Feld& f = u.feld(x, y);
        f.gebaude_setzen(1);
        f.geb_num_setzen(nummer);
        f.geb_typ_setzen(code);
        f.spieler_setzen(firma);
        return *platz;
    }

    Fahrzeug& fahrzeug(int besitzer, int modell, platform::Point p) {
        auto v = std::make_unique<Fahrzeug>();
        v->art = modell >= Fahrzeug::erstes_flugzeug ? 6 : 1;
        v->modell = modell;
        v->besitzer = besitzer;
        v->bild_rect = {p.x - 5, p.x + 5, p.y - 5, p.y + 5};
        return fahrzeug_liste.einfuegen(std::move(v));
    }

    std::vector<uint32_t>& nachrichten() { return u.eltern.nachrichten; }

    Umgebung u;
};

}  // namespace werkzeug_test

#pragma once
// The map view with the whole season sprite set of the generated data loaded, on a flat map at height
// 3; buildings are placed as fixture maps place them.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "buildings/gebaeude_errichten.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "land/kartenvorlage.h"
#include "view/ansicht_umgebung.h"

namespace objekt_test {

class Umgebung : public ansicht_test::Umgebung {
public:
    explicit Umgebung(platform::ScreenSize groesse = {1024, 768}) : ansicht_test::Umgebung(groesse) {
        vorgaben->grafiksatz_laden();
        d().schrift_1.laden(d().pfad(0, "font_1.zbf"));
        hoehen([](int, int) { return 3; });
        flach_ = d().felder;
    }

    // The flat map with nothing on it, no building, city or animation.
    void leeren() {
        gebaude_liste->alle_loeschen();
        for (auto& s : stadt_liste->staedte) s.reset();
        sicht().animationen_loeschen();
        d().felder = flach_;
    }

    // The rotation's sheets, as the panel's rotation commands load them.
    void drehen(int drehung) {
        d().drehung = drehung;
        vorgaben->grafiksatz_nachladen();
    }

    // A building as a fixture line places it; its number in the list (the first free one).
    int bauen(Vorlagengebaeude g) {
        int nummer = 1;
        while (gebaude_liste->bei(nummer) != nullptr) ++nummer;
        const std::string fehler = vorlagengebaeude_setzen(g);
        EXPECT_EQ(fehler, "");
        EXPECT_NE(gebaude_liste->bei(nummer), nullptr) << "code " << g.code;
        return nummer;
    }

    // The object layer alone at the view's position.
    void objekte() {
        d().objekte_neu = 1;
        sicht().objekte_zeichnen();
    }

private:
    // The flat map the environment starts with.
    std::array<Feld, feld_anzahl> flach_{};
};

inline platform::Surface kopie(const platform::Surface& s) {
    platform::Surface k;
    k.resize(s.width(), s.height());
    k.copy(s, platform::Rect::from_size(0, 0, s.width(), s.height()), {0, 0});
    return k;
}

// The number of pixels in which two pictures of one size differ.
inline int unterschiede(const platform::Surface& a, const platform::Surface& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.row(y)[x] != b.row(y)[x];
    return n;
}

}  // namespace objekt_test

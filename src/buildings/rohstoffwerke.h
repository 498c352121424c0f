#pragma once
// The raw-material producers: mine (gold, silver or diamonds), sawmill, chemical works and steel
// works. They belong to nobody, serve the stations of every company, refill once a month and charge
// the loading company a fixed price per unit that nobody receives. The bulldozer cannot remove them.
#include <array>

#include "buildings/bestand.h"
#include "buildings/gebaeude_basis.h"

enum class Pruefung;

// Output per month in the year: 5 more every ten years from 1960.
int jahresmenge(int grundmenge, int jahr);

class Rohstoffwerk : public Gebaude_basis {
public:
    Rohstoffwerk(int x, int y, int seite) : Gebaude_basis(x, y), seite_(seite) {}

    void stadt_anmelden(int stadt, int faktor) override;
    // Marks the footprint and refuses.
    int abrisskosten(int x, int y) override;
    int schalter() override { return schalter_wert; }
    void schalter_setzen(int wert) override { schalter_wert = wert; }

    int32_t schalter_wert = 1;

protected:
    // Takes menge / teile units of the entry and charges the loader menge x (price / teile); an entry
    // that keeps its product when empty is set back to it.
    int verkaufen(Bestand& b, int menge, int teile, int preis, int zahler, int behalten);

private:
    int seite_;
};

class Goldmine : public Rohstoffwerk {
public:
    static constexpr int satzlaenge = 28;
    static constexpr int menge = 24;

    Goldmine(int x, int y) : Rohstoffwerk(x, y, 2) {}
    // A new mine of Spieldaten::minen_art with one month's output.
    void neu();

    void laden(BinaryReader& ein) override;
    void speichern(BinaryWriter& aus) const override;
    void takt() override;
    int ware_abgeben(int produkt, int menge, int teile, int zahler) override;
    int produkt() override { return rohstoff; }
    int bestand(int produkt, int32_t& zaehler, int32_t& nenner) override;
    int foerdermenge(int) override { return monatsmenge; }
    int preis(int produkt) override { return produkt == rohstoff ? stueckpreis : 0; }
    static Pruefung satz_pruefen(BinaryReader& ein);

    Bestand bestaende;
    int32_t rohstoff = 5;
    int32_t monatsmenge = menge;
    int32_t stueckpreis = 0;
};

class Saegewerk : public Rohstoffwerk {
public:
    static constexpr int satzlaenge = 523;
    static constexpr int rasterseite = 11;
    static constexpr int holz_je_baum = 96;

    Saegewerk(int x, int y) : Rohstoffwerk(x, y, 3) {}
    // A new sawmill fells its first tree; without forest around it never produces.
    void neu();

    void laden(BinaryReader& ein) override;
    void speichern(BinaryWriter& aus) const override;
    // Tops the stock up to the month's output, felling a tree when the wood in store does not do.
    void takt() override;
    int ware_abgeben(int produkt, int menge, int teile, int zahler) override;
    int produkt() override { return 0; }
    int bestand(int produkt, int32_t& zaehler, int32_t& nenner) override;
    // The wood still in the area and in store.
    int gewinn_gesamt() override;
    int foerdermenge(int) override { return monatsmenge; }
    void foerdermenge_berechnen() override;
    int preis(int produkt) override { return produkt == 0 ? stueckpreis : 0; }
    static Pruefung satz_pruefen(BinaryReader& ein);

    // Fells one tree sprite on the first forest field of the area; mode 1 also redraws the view.
    void baeume_faellen(int modus);

    std::array<int32_t, rasterseite * rasterseite> waldraster{};
    Bestand bestaende{0, 0, 1};
    int32_t holzvorrat = 0;
    int32_t faellfeld_x = -1;
    int32_t faellfeld_y = -1;
    std::array<uint8_t, 3> baumbits{};
    int32_t monatsmenge = 0;
    int32_t stueckpreis = 0;

private:
    void waldraster_aufbauen();
    // Set by loading: the next output computation runs even for an exhausted sawmill.
    bool geladen_ = false;
};

class Chemie_gross : public Rohstoffwerk {
public:
    static constexpr int satzlaenge = 24;

    Chemie_gross(int x, int y) : Rohstoffwerk(x, y, 4) {}
    void neu();

    void laden(BinaryReader& ein) override;
    void speichern(BinaryWriter& aus) const override;
    void takt() override;
    int ware_abgeben(int produkt, int menge, int teile, int zahler) override;
    int produkt() override { return 1; }
    int bestand(int produkt, int32_t& zaehler, int32_t& nenner) override;
    int foerdermenge(int) override { return monatsmenge; }
    void foerdermenge_berechnen() override;
    int preis(int produkt) override { return produkt == 1 ? stueckpreis : 0; }
    static Pruefung satz_pruefen(BinaryReader& ein);

    Bestand bestaende{1, 0, 1};
    int32_t monatsmenge = 0;
    int32_t stueckpreis = 0;
};

class Stahlwerk_gross : public Rohstoffwerk {
public:
    static constexpr int satzlaenge = 64;

    Stahlwerk_gross(int x, int y) : Rohstoffwerk(x, y, 4) {}
    void neu();

    void laden(BinaryReader& ein) override;
    void speichern(BinaryWriter& aus) const override;
    int produkt_platz(int produkt) override;
    void takt() override;
    int ware_abgeben(int produkt, int menge, int teile, int zahler) override;
    int bestand(int produkt, int32_t& zaehler, int32_t& nenner) override;
    int foerdermenge(int index) override;
    void foerdermenge_berechnen() override;
    int preis(int produkt) override;
    static Pruefung satz_pruefen(BinaryReader& ein);

    std::array<Bestand, 3> bestaende{};
    std::array<int32_t, 3> monatsmenge{};
    std::array<int32_t, 3> stueckpreis{};
};

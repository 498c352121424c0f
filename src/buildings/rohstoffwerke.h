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
    // `leer_behalten`: an entry sold empty keeps its product (else it stays free until the refill).
    Rohstoffwerk(int x, int y, int seite, bool leer_behalten)
        : Gebaude_basis(x, y), seite_(seite), leer_behalten_(leer_behalten) {}

    void stadt_anmelden(int stadt, int faktor) override;
    // Marks the footprint and refuses.
    int abrisskosten(int x, int y) override;
    int schalter() override { return schalter_wert; }
    void schalter_setzen(int wert) override { schalter_wert = wert; }
    // Takes menge / teile units of the product's entry and charges the loader menge x (price / teile),
    // then refreshes the raw-material page; 0 for a product the producer does not make.
    int ware_abgeben(int produkt, int menge, int teile, int zahler) final;
    int bestand(int produkt, int32_t& zaehler, int32_t& nenner) final;

    int32_t schalter_wert = 1;

protected:
    // The entry holding the product; null for a product the producer does not make.
    virtual Bestand* eintrag(int produkt) = 0;
    // The raw-material page showing the producer (the info panel's kind).
    virtual int info_art() const = 0;

private:
    int seite_;
    bool leer_behalten_;
};

class Goldmine : public Rohstoffwerk {
public:
    static constexpr int satzlaenge = 28;
    static constexpr int menge = 24;

    Goldmine(int x, int y) : Rohstoffwerk(x, y, 2, false) {}
    // A new mine of Spieldaten::minen_art with one month's output.
    void neu();

    void laden(BinaryReader& ein) override;
    void speichern(BinaryWriter& aus) const override;
    void takt() override;
    int produkt() override { return rohstoff; }
    int foerdermenge(int) override { return monatsmenge; }
    int preis(int produkt) override { return produkt == rohstoff ? stueckpreis : 0; }
    static Pruefung satz_pruefen(BinaryReader& ein);

    Bestand bestaende;
    int32_t rohstoff = 5;
    int32_t monatsmenge = menge;
    int32_t stueckpreis = 0;

protected:
    Bestand* eintrag(int produkt) override;
    int info_art() const override;
};

class Saegewerk : public Rohstoffwerk {
public:
    static constexpr int satzlaenge = 523;
    static constexpr int rasterseite = 11;
    static constexpr int holz_je_baum = 96;

    Saegewerk(int x, int y) : Rohstoffwerk(x, y, 3, true) {}
    // A new sawmill fells its first tree; without forest around it never produces.
    void neu();

    void laden(BinaryReader& ein) override;
    void speichern(BinaryWriter& aus) const override;
    // Tops the stock up to the month's output, felling a tree when the wood in store does not do.
    void takt() override;
    int produkt() override { return 0; }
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

protected:
    Bestand* eintrag(int produkt) override;
    int info_art() const override;

private:
    void waldraster_aufbauen();
    // Set by loading: the next output computation runs even for an exhausted sawmill.
    bool geladen_ = false;
};

class Chemie_gross : public Rohstoffwerk {
public:
    static constexpr int satzlaenge = 24;

    Chemie_gross(int x, int y) : Rohstoffwerk(x, y, 4, true) {}
    void neu();

    void laden(BinaryReader& ein) override;
    void speichern(BinaryWriter& aus) const override;
    void takt() override;
    int produkt() override { return 1; }
    int foerdermenge(int) override { return monatsmenge; }
    void foerdermenge_berechnen() override;
    int preis(int produkt) override { return produkt == 1 ? stueckpreis : 0; }
    static Pruefung satz_pruefen(BinaryReader& ein);

    Bestand bestaende{1, 0, 1};
    int32_t monatsmenge = 0;
    int32_t stueckpreis = 0;

protected:
    Bestand* eintrag(int produkt) override;
    int info_art() const override;
};

class Stahlwerk_gross : public Rohstoffwerk {
public:
    static constexpr int satzlaenge = 64;

    Stahlwerk_gross(int x, int y) : Rohstoffwerk(x, y, 4, false) {}
    void neu();

    void laden(BinaryReader& ein) override;
    void speichern(BinaryWriter& aus) const override;
    int produkt_platz(int produkt) override;
    void takt() override;
    int foerdermenge(int index) override;
    void foerdermenge_berechnen() override;
    int preis(int produkt) override;
    static Pruefung satz_pruefen(BinaryReader& ein);

    std::array<Bestand, 3> bestaende{};
    std::array<int32_t, 3> monatsmenge{};
    std::array<int32_t, 3> stueckpreis{};

protected:
    Bestand* eintrag(int produkt) override;
    int info_art() const override;
};

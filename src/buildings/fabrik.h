#pragma once
// The nine factory classes of the production chain. They differ only in their row of the member
// table (code, footprint, stock entries, product range, demolition cost), so one class serves all.
// A factory makes one batch of its chosen product each time a vehicle stops at a station of its owner
// nearby; the stations hand it inputs and load its output.
#include <array>
#include <span>

#include "buildings/bestand.h"
#include "buildings/gebaeude_basis.h"

enum class Pruefung;

struct Fabrikart {
    int code;
    int seite;      // footprint side
    int eintraege;  // stock entries
    int erstes_produkt, letztes_produkt;
    int abrisspreis;
};

// The row of a factory code; null for any other code.
const Fabrikart* fabrikart(int code);

class Fabrik : public Gebaude_basis {
public:
    static constexpr int hoechste_eintraege = 15;
    static constexpr int64_t chargengrenze = 5000;

    Fabrik(int x, int y, const Fabrikart& art) : Gebaude_basis(x, y), art_(art) {}

    void laden(BinaryReader& ein) override;
    void speichern(BinaryWriter& aus) const override;
    int produkt_platz(int produkt) override;
    int freier_platz() override { return produkt_platz(-1); }
    // One batch: as many whole units as every input allows, up to the limit, paid by the owner.
    void takt() override;
    // Never an input of the current product.
    int ware_abgeben(int produkt, int menge, int teile, int zahler) override;
    int ware_annehmen(int produkt, int menge, int teile) override;
    // The quantity of the product among the current product's inputs.
    int nimmt_an(int produkt) override;
    void stadt_anmelden(int stadt, int faktor) override;
    void produkt_setzen(int produkt) override { aktuelles_produkt = produkt; }
    int produkt() override { return aktuelles_produkt; }
    int bestand(int produkt, int32_t& zaehler, int32_t& nenner) override;
    int abrisskosten(int x, int y) override;

    // The record of the code's class passes with every entry in range and a product of its range.
    static Pruefung satz_pruefen(const Fabrikart& art, BinaryReader& ein);

    std::span<Bestand> bestaende() { return std::span(bestaende_).first(static_cast<size_t>(art_.eintraege)); }
    std::span<const Bestand> bestaende() const { return std::span(bestaende_).first(static_cast<size_t>(art_.eintraege)); }
    int32_t aktuelles_produkt = -1;

private:
    const Fabrikart& art_;
    std::array<Bestand, hoechste_eintraege> bestaende_{};
};

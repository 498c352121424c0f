#pragma once
// The warehouse (code 20, 4 x 4): stores any product for its owner, up to 15 at once. It produces and
// sells nothing; the stations hand it only what no other building takes and load from it last.
#include <array>

#include "buildings/bestand.h"
#include "buildings/gebaeude_basis.h"

enum class Pruefung;

class Lagerhalle_gross : public Gebaude_basis {
public:
    static constexpr int eintraege = 15;
    static constexpr int satzlaenge = eintraege * Bestand::satzlaenge;
    static constexpr int seite = 4;
    static constexpr int abrisspreis = 11200;

    // Owned by the player; every entry free with denominator 0, as the file has it.
    Lagerhalle_gross(int x, int y);

    void laden(BinaryReader& ein) override;
    void speichern(BinaryWriter& aus) const override;
    int produkt_platz(int produkt) override;
    int freier_platz() override { return produkt_platz(-1); }
    // Asking reserves an entry for the product while one is free.
    int nimmt_an(int produkt) override;
    int ware_annehmen(int produkt, int menge, int teile) override;
    // Hands out any product it holds, free of charge.
    int ware_abgeben(int produkt, int menge, int teile, int zahler) override;
    int bestand(int produkt, int32_t& zaehler, int32_t& nenner) override;
    void stadt_anmelden(int stadt, int faktor) override;
    int abrisskosten(int x, int y) override;
    static Pruefung satz_pruefen(BinaryReader& ein);

    std::array<Bestand, eintraege> bestaende;
};

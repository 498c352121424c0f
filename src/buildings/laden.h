#pragma once
// The eight shops at the end of the production chain. They share one record shape and one set of
// rules and differ only in their row of the member table (code, product lines, footprint, info kind),
// so one class serves all. A shop takes finished goods from its owner's stations, keeps them as exact
// fractions and sells them to the inhabitants around it up to the month's demand: at once when goods
// arrive, and at each month step from stock.
#include <array>
#include <cstdint>

#include "buildings/bestand.h"
#include "buildings/gebaeude_basis.h"

enum class Pruefung;

struct Ladenart {
    int code;
    int linien;          // product lines
    int erstes_produkt;  // line i holds product erstes_produkt + i
    int seite;           // footprint side; the square reaches 3 fields past it on every side
    int info_art;        // Spieldaten::info_art while the info panel shows such a shop
};

// The row of a shop code; null for any other code.
const Ladenart* ladenart(int code);

// The saved figures of a shop, for every line up to the most a kind has.
struct Ladenfelder {
    static constexpr int hoechste_linien = 9;
    static constexpr int monate = 12;
    static constexpr int laufender_monat = monate - 1;
    template <typename T>
    using Zeilen = std::array<T, hoechste_linien>;
    template <typename T>
    using Verlauf = std::array<Zeilen<T>, monate>;

    Zeilen<Bestand> lager{};
    // Delivered as exact fractions: [0] the previous month, [1] this month; the product is not used.
    std::array<Zeilen<Bestand>, 2> lieferung{};
    Zeilen<int8_t> preisstufe{};
    uint8_t werbestufe = 0;
    int32_t gewinn_seit_bau = 0;
    int32_t gewinn_monat = 0;
    Zeilen<int32_t> verkauft_monat{};
    Zeilen<int32_t> gewinn_linie{};
    // Row 11 the current month, row 0 eleven months before.
    Verlauf<int32_t> lieferverlauf{};
    Verlauf<int32_t> gewinnverlauf{};
    Verlauf<int32_t> bedarfsverlauf{};
    int32_t kunden = 0;
    int32_t gewaehltes_produkt = 0;

    // Reads (Leser) or writes (Schreiber) the record of n lines: one layout for both directions.
    template <typename Strom, typename Felder>
    static void felder(Strom& s, Felder& f, int linien);
};

class Laden : public Gebaude_basis, public Ladenfelder {
public:
    static constexpr int werbekosten_je_stufe = 15000;
    static constexpr int abrisspreis = 9800;

    // Counts its customers for the city the last site check recorded (Spieldaten::stadt_am_bauplatz),
    // as one more shop of its type, and sets the demand from them.
    Laden(int x, int y, const Ladenart& art);

    void laden(BinaryReader& ein) override;
    void speichern(BinaryWriter& aus) const override;
    // The saved record's length for n lines.
    static constexpr int satzlaenge(int linien) { return 181 * linien + 17; }
    // Walks a record of the kind: damaged for a price step outside -5..5, an advertising level past
    // 3, or a stock or delivery fraction without a positive denominator.
    static Pruefung satz_pruefen(const Ladenart& art, BinaryReader& ein);

    int produkt_platz(int produkt) override;
    // The month step at week 0: the histories roll, advertising is paid, the customers are counted on
    // the supply grid the city has just built, and stock sells up to the new demand.
    void takt() override;
    int bedarf_berechnen() override;
    int ware_abgeben(int produkt, int menge, int teile, int zahler) override;
    // Takes the whole share, refreshes the demand and sells at once what the month still wants.
    int ware_annehmen(int produkt, int menge, int teile) override;
    int nimmt_an(int produkt) override;
    void stadt_anmelden(int stadt, int faktor) override;
    void einzugsgebiet_aufbauen() override;
    int anzahl() override { return kunden; }
    void produkt_setzen(int produkt) override { gewaehltes_produkt = produkt; }
    int produkt() override { return gewaehltes_produkt; }
    int bestand(int produkt, int32_t& zaehler, int32_t& nenner) override;
    int verkauft(int produkt) override;
    int gewinn(int produkt) override;
    int gewinn_gesamt() override { return gewinn_seit_bau; }
    int monatsgewinn() override { return gewinn_monat; }
    int geliefert_verlauf(int monat, int produkt) override;
    int gewinn_verlauf(int monat, int produkt) override;
    int preis(int produkt) override;
    int werbung() override { return werbestufe; }
    void werbung_setzen(int stufe) override { werbestufe = static_cast<uint8_t>(stufe); }
    void preis_setzen(int produkt, int stufe) override;
    int bedarf_verlauf(int monat, int produkt) override;
    int geliefert(int monat, int produkt) override;
    int abrisskosten(int x, int y) override;

    const Ladenart& art() const { return art_; }
    // The demand of a line from the customers, its price step and the advertising level.
    int bedarf(int linie) const;
    // The monthly demand of `kunden` inhabitants at price step -5..5 and advertising level 0..3 for a
    // product one unit of which `einwohner_je_einheit` inhabitants want; 0 when the divisor is below 1
    // (only a damaged catalogue gets there). Steps and levels outside their tables are held to them.
    static int bedarf_aus(int64_t kunden, int stufe, int werbung, int einwohner_je_einheit);
    // The revenue of u units of a line at its price step, cut by the product's ageing in this year.
    int64_t erloes(int linie, int64_t u) const;

private:
    int linien() const { return art_.linien; }
    // The number of the city on the origin field; 0 for none.
    int stadtnummer() const;
    void bedarf_setzen();
    // Sells what this month's demand of the line still wants, up to the whole units in stock.
    void verkaufen(int linie);
    // Rows 1..11 of every history move to 0..10, row 11 starts empty; this month's delivery becomes
    // the previous month's.
    void verlauf_rollen();
    const Ladenart& art_;
};

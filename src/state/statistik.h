#pragma once
// The company statistics: a balance of eight cost rows per company, three year pairs, and seventeen
// statistics that each hold a monthly and a yearly series. Two process-wide blocks, saved with the level.
// Element 12 of a series is the running period, 11 the last completed one, 0 the oldest.
#include <array>
#include <cstddef>
#include <cstdint>

class BinaryReader;
class BinaryWriter;

inline constexpr int firmen_anzahl = 4;  // 0 the player, 1..3 the rivals
inline constexpr int laufend = 12;       // element of the running period

// One value per company and period.
using Reihe = std::array<std::array<int32_t, 13>, firmen_anzahl>;

struct Jahrespaar {
    int32_t letztes_jahr = 0;
    int32_t dieses_jahr = 0;
};
using Jahrespaare = std::array<Jahrespaar, firmen_anzahl>;

// Sales of one shop kind.
struct Umsatzreihe {
    Reihe monat{};
    Reihe jahr{};
};

// Rows of Statistik::bilanz.
struct Bilanzzeile {
    static constexpr int fahrzeuge = 0;
    static constexpr int gebaeude = 1;      // also added terminal platforms
    static constexpr int wege = 2;          // roads, rails, bridges, tunnels
    static constexpr int betrieb = 3;       // running costs of the vehicles
    static constexpr int abriss = 4;        // also site clearing and a rival's take-over price
    static constexpr int gelaende = 5;      // terrain work and shop advertising
    static constexpr int produktion = 6;
    static constexpr int zinsen = 7;
    static constexpr int anzahl = 8;
};

// The screens name the series differently: gewinn is "Jahresgewinn", kasse "Gesamtgewinn", umsatz
// "Gesamteinnahmen", ausgaben "Gesamtkosten", wert "Firmenwert", wege "L\x1dnge Streckennetz".
struct Statistik {
    std::array<Jahrespaare, Bilanzzeile::anzahl> bilanz{};
    Reihe ausgaben_monat{};
    Reihe ausgaben_jahr{};
    Jahrespaare umsatz_summe{};
    Reihe umsatz_monat{};
    Reihe umsatz_jahr{};
    Umsatzreihe umsatz_auto{};        // shop type 26
    Umsatzreihe umsatz_holz{};        // 23
    Umsatzreihe umsatz_sport{};       // 22
    Umsatzreihe umsatz_spiel{};       // 21
    Umsatzreihe umsatz_luxus{};       // 24
    Umsatzreihe umsatz_elektronik{};  // 25
    Jahrespaare gewinn_summe{};       // cleared each year
    Reihe gewinn_monat{};
    Reihe gewinn_jahr{};
    Jahrespaare kasse_summe{};        // carried over the years
    Reihe kasse_monat{};
    Reihe kasse_jahr{};
    Reihe wert_monat{};  // 12: what was invested; 0..11: the company value at each period's end
    Reihe wert_jahr{};
    Reihe fahrzeuge_monat{};
    Reihe fahrzeuge_jahr{};
    Reihe gebaeude_monat{};
    Reihe gebaeude_jahr{};
    Reihe wege_monat{};
    Reihe wege_jahr{};
    Reihe punkte_jahr{};
    Reihe punkte_monat{};
    int32_t kredit = 0;                    // the player's loan
    std::array<int32_t, 3> uebernommen{};  // 1 once rival 1, 2, 3 was taken over

    static constexpr size_t dateigroesse = 6608;
    void schreiben(BinaryWriter& out) const;
    void lesen(BinaryReader& in);

    int uebernommene_gegner() const;
};

struct Statistik_zusatz {
    Umsatzreihe umsatz_bau{};     // shop type 40
    Umsatzreihe umsatz_papier{};  // 41

    static constexpr size_t dateigroesse = 832;
    void schreiben(BinaryWriter& out) const;
    void lesen(BinaryReader& in);
};

extern Statistik statistik;
extern Statistik_zusatz statistik_zusatz;

// The sales series of a shop building type (21..26, 40, 41); null for any other type.
Umsatzreihe* umsatzreihe_fuer_laden(int laden_typ);

// The sixteen statistics the statistics page shows, by its numbers: 0 gewinn, 1 kasse, 2 umsatz, 3..10
// the sales of shop types 23, 24, 21, 22, 25, 26, 40, 41, 11 fahrzeuge, 12 wege, 13 ausgaben, 14 wert,
// 15 punkte.
inline constexpr int statistik_anzahl = 16;
struct Statistikreihe {
    const char* name;  // as the harness's dump names it
    int laden_typ;     // the shop type of a sales series; -1 for the others
};
const Statistikreihe& statistikreihe(int nummer);
// The monthly or the yearly series of a statistic.
Reihe& statistik_reihe(int nummer, bool monate);

// Adds to a statistics cell, held to the int32 range instead of wrapping.
void zelle_addieren(int32_t& zelle, int64_t betrag);
int32_t auf_int32(int64_t wert);

// Bookings. Each takes the amount from (or adds it to) Spieldaten::geld of the company and records it;
// money is never tested and may go negative. Bookings for a company outside 0..3 are ignored.
// An expense of one balance row: the profit and cash figures fall, the expenses and the row rise.
void ausgabe_buchen(int firma, int64_t betrag, int zeile);
// A purchase that is also invested (rows 0 vehicles, 1 buildings, 2 ways): an expense that raises
// the asset value and the row's count (vehicles, buildings or way fields) by `stueck`.
void kauf_buchen(int firma, int64_t preis, int zeile, int stueck);
// A shop's sale: money, profit, cash and sales rise, and the sales of the shop's kind.
void einnahme_buchen(int firma, int64_t betrag, int laden_typ);
void firmenwert_buchen(int firma, int64_t betrag);
void gebaeudezahl_buchen(int firma, int anzahl);
// Way, bridge and tunnel construction: a purchase of row 2 that lengthens the network by `felder`.
void baukosten_buchen(int firma, int64_t preis, int felder);
// Way, bridge, tunnel and house removal: an expense of row 4 that lowers the asset value by
// faktor x cost and the network length by felder - 1.
void abrisskosten_buchen(int firma, int64_t kosten, int felder, int faktor);
// A removed way field: the network length falls by one, but not below 0.
void netzlaenge_kuerzen(int firma);
// Terrain work: an expense of row 5 and nothing else.
void gelaende_buchen(int firma, int64_t betrag);
// A building given back for its price: money and profits rise; the building count, the asset value
// and the expenses fall, none of the three below 0.
void erstattung_buchen(int firma, int64_t preis);
// The player's monthly loan interest (1 % of the loan); returns what was charged.
int32_t zinsen_buchen();

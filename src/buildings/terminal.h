#pragma once
// The rail terminal (codes 6..9, one per orientation): a station row of four fields through the origin
// and one to four platform tracks of four fields beside it, growing toward -y, +x, +y, -x. Trains
// reserve a track through the junction graph: the track's own edge and the two edges leading onto it.
#include <array>

#include "buildings/stationsanteil.h"

enum class Pruefung;

class Terminal : public Stationsanteil {
public:
    static constexpr int satzlaenge = 39;
    static constexpr int hoechste_spuren = 4;
    static constexpr int reihenlaenge = 4;

    using Stationsanteil::Stationsanteil;

    // Walks the saved record: damaged when the track count lies outside 1..4.
    static Pruefung satz_pruefen(BinaryReader& ein);
    void laden(BinaryReader& ein) override;
    void speichern(BinaryWriter& aus) const override;
    int anzahl() override { return spuren; }
    // One more track, paid by the owner with half the rail terminal's price.
    void verlaengern() override;
    // The track through the field: row y for codes 6 and 8, column x for 7 and 9.
    void belegen(int x, int y) override;
    void freigeben(int x, int y) override;
    int ist_belegt(int x, int y) override;
    // The station row counts the whole terminal, a track field its own track; each once per preview.
    int abrisskosten(int x, int y) override;
    void abriss_zuruecksetzen() override { abrissmarken.fill(0); }

    // The geometry of a terminal of a code 6..9 with origin (x, y). The first field of track i (0..3),
    // where vehicle stops name the terminal for i = 0:
    struct Feldpaar {
        int x, y;
    };
    static Feldpaar spurfeld(int code, int x, int y, int i);
    // The whole footprint, station row and tracks:
    struct Rechteck {
        int x, y, breite, hoehe;
    };
    static Rechteck abdruck(int code, int x, int y, int spuren);
    int spur_x(int i) const { return spurfeld(typ, x, y, i).x; }
    int spur_y(int i) const { return spurfeld(typ, x, y, i).y; }
    Rechteck abdruck() const { return abdruck(typ, x, y, spuren); }

    int32_t spuren = 1;
    std::array<int32_t, hoechste_spuren> abrissmarken{};

protected:
    std::optional<Fenster> einzugsfenster() const override;

private:
    bool entlang_x() const { return typ == 6 || typ == 8; }
    // The junction numbers at both ends of the track through (x, y).
    std::array<int, 2> spurknoten(int x, int y) const;
    // The three edges of the track through (x, y): the track's own from the first end, then the two
    // that lead onto it, each as {junction, direction}.
    std::array<std::array<int, 2>, 3> spurkanten(int x, int y) const;
    // 4 x the removal price per field of the way on the field.
    static int spurpreis(int x, int y);
    // Marks the four fields of track i for the preview.
    void spur_markieren(int i) const;
};

#pragma once
// What the four station classes (truck terminal, rail terminal, airport, harbour) share: the name and
// the catchment list, through which every delivery and every load request passes to the buildings
// around the station. A station holds no goods of its own.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "buildings/gebaeude_basis.h"

// One building in a station's catchment; the scratch values live for one share-out.
struct Anschluss {
    int32_t nummer = 0;   // building number
    int32_t annahme = 0;  // delivery: what nimmt_an answered (the amount for the warehouse)
    int64_t menge = 0;    // loading: the stock's numerator, then the stock in parts of 1/f unit
    int64_t nenner = 1;   // loading: the stock's denominator
    int32_t lager = 0;    // 1 for the warehouse
};

class Stationsanteil : public Gebaude_basis {
public:
    static constexpr int name_laenge = 34;

    // The name after the city the station stands in (empty outside every city).
    Stationsanteil(int x, int y);

    // The catchment list: every building of the station's owner (or of nobody) with a field in the
    // window round the station, in the reverse order of discovery, each once.
    void einzugsgebiet_aufbauen() override;
    // Shares the delivery evenly among the buildings that take it (the warehouse only when no other
    // does); answers the whole amount, also when nobody took it.
    int ware_annehmen(int produkt, int menge, int teile) override;
    // Loads part by part from every source in turn, the warehouse last; answers the whole units.
    int ware_abgeben(int produkt, int menge, int teile, int zahler) override;
    // One production batch of every connected factory.
    void takt() override;
    const char* name() const override { return bezeichnung.data(); }
    // Longer texts are cut to name_laenge characters.
    void name_setzen(const char* text) override;
    void stadt_anmelden(int, int) override {}

    std::array<char, name_laenge + 1> bezeichnung{};
    std::vector<Anschluss> anschluesse;

protected:
    // Inclusive field rectangle of the catchment window.
    struct Fenster {
        int x1, y1, x2, y2;
    };
    // None when the origin does not report a code of the station's own kind.
    virtual std::optional<Fenster> einzugsfenster() const = 0;

    // The name record (35 bytes) and, on reading, the owner from the origin field's way owner.
    void name_lesen(BinaryReader& ein);
    void name_schreiben(BinaryWriter& aus) const;
    // Marks the fields of a rectangle as counted by the demolition preview.
    static void abriss_markieren(int x, int y, int breite, int hoehe);

private:
    // Hands out one part after another from the nodes `nimmt` selects, in list order, until `ziel`
    // parts are handed or the sources run dry (whole passes at once); `quellen` counts the nodes with
    // stock left.
    template <typename Auswahl>
    void verteilen(int produkt, int64_t f, int zahler, int64_t ziel, int64_t& ausgegeben, int& quellen, Auswahl&& nimmt);
};

// File forms of the catalogue records.
#include "state/ereignis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "state/fahrzeug_typ.h"
#include "state/gebaude_typ.h"
#include "state/katalog.h"
#include "state/produkt.h"

namespace {

bool gleich(const Ereignis& a, const Ereignis& b) {
    return a.start_jahr == b.start_jahr && a.produkte == b.produkte && a.preise == b.preise &&
           a.normalpreise == b.normalpreise && a.dauer == b.dauer && a.rest == b.rest && a.anzahl == b.anzahl;
}

int32_t lies_i32(const std::array<uint8_t, ereignis_dateigroesse>& b, size_t at) {
    return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}

TEST(Ereignis, RecordLayout) {
    Ereignis e;
    e.start_jahr = 1985;
    e.produkte[0] = 15;
    e.preise[0] = 5614;
    e.normalpreise[0] = 11228;
    e.produkte[8] = 57;
    e.preise[8] = -1;
    e.normalpreise[8] = 0x01020304;
    e.dauer = 11;
    e.rest = 7;
    e.anzahl = 2;
    std::array<uint8_t, ereignis_dateigroesse> b;
    b.fill(0xAA);
    ereignis_schreiben(e, b);
    EXPECT_EQ(lies_i32(b, 0), 1985);
    EXPECT_EQ(b[4], 15);
    EXPECT_EQ(b[5], kein_produkt);
    EXPECT_EQ(b[12], 57);
    EXPECT_EQ(b[13] | b[14] | b[15], 0);  // padding
    EXPECT_EQ(lies_i32(b, 16), 5614);
    EXPECT_EQ(lies_i32(b, 16 + 4 * 8), -1);
    EXPECT_EQ(lies_i32(b, 52), 11228);
    EXPECT_EQ(b[52 + 4 * 8], 0x04);  // little-endian
    EXPECT_EQ(b[52 + 4 * 8 + 3], 0x01);
    EXPECT_EQ(b[88], 11);
    EXPECT_EQ(b[89], 7);
    EXPECT_EQ(b[90], 2);
    EXPECT_EQ(b[91], 0);  // spare
    EXPECT_TRUE(gleich(ereignis_lesen(b), e));
}

TEST(Ereignis, DefaultSlotsRoundTrip) {
    std::array<Ereignis, ereignis_anzahl> ereignisse;
    katalog::ereignisse_anlegen(ereignisse);
    for (const Ereignis& e : ereignisse) {
        std::array<uint8_t, ereignis_dateigroesse> b;
        ereignis_schreiben(e, b);
        EXPECT_TRUE(gleich(ereignis_lesen(b), e));
    }
}

TEST(Ereignis, ForeignProductNumbersReadAsEmptyEntries) {
    Ereignis e;
    e.start_jahr = 1960;
    e.produkte[0] = 8;
    e.preise[0] = 100;
    e.normalpreise[0] = 200;
    std::array<uint8_t, ereignis_dateigroesse> b;
    ereignis_schreiben(e, b);
    b[5] = 58;   // past the catalogue
    b[6] = 200;
    b[20] = 0x55;  // a price for the damaged entry
    const Ereignis gelesen = ereignis_lesen(b);
    EXPECT_EQ(gelesen.produkte[0], 8);
    EXPECT_EQ(gelesen.preise[0], 100);
    EXPECT_EQ(gelesen.produkte[1], kein_produkt);
    EXPECT_EQ(gelesen.produkte[2], kein_produkt);
    EXPECT_EQ(gelesen.preise[1], 0);
    EXPECT_EQ(gelesen.normalpreise[1], 0);
}

TEST(Katalogsaetze, DefaultCataloguesRoundTripThroughTheirFileForms) {
    std::array<Produkt, produkt_anzahl> produkte;
    katalog::produkte_anlegen(produkte);
    for (const Produkt& p : produkte) {
        std::array<uint8_t, produkt_dateigroesse> b;
        produkt_schreiben(p, b);
        const Produkt q = produkt_lesen(b);
        EXPECT_EQ(q.eingaenge, p.eingaenge);
        EXPECT_EQ(q.eingangsmengen, p.eingangsmengen);
        EXPECT_EQ(q.herstellkosten, p.herstellkosten);
        EXPECT_EQ(q.hersteller, p.hersteller);
        EXPECT_EQ(q.laden_typ, p.laden_typ);
        EXPECT_EQ(q.einwohner_je_einheit, p.einwohner_je_einheit);
        EXPECT_STREQ(q.name, p.name);
        EXPECT_STREQ(q.kurzname, p.kurzname);
        EXPECT_EQ(q.aufbau, p.aufbau);
        EXPECT_EQ(q.stueckkosten, p.stueckkosten);
        EXPECT_EQ(q.preis, p.preis);
        EXPECT_EQ(q.jahr, p.jahr);
        EXPECT_EQ(q.abschlag_jahr, p.abschlag_jahr);
        EXPECT_EQ(q.abschlag_prozent, p.abschlag_prozent);
        EXPECT_EQ(q.verfuegbar, p.verfuegbar);
    }
    std::array<Gebaude_typ, gebaude_typ_anzahl> gebaeude;
    katalog::gebaeudetypen_anlegen(gebaeude);
    for (const Gebaude_typ& t : gebaeude) {
        std::array<uint8_t, gebaude_typ_dateigroesse> b;
        gebaude_typ_schreiben(t, b);
        const Gebaude_typ u = gebaude_typ_lesen(b);
        EXPECT_EQ(u.breite, t.breite);
        EXPECT_EQ(u.hoehe, t.hoehe);
        EXPECT_EQ(u.preis, t.preis);
        EXPECT_STREQ(u.name, t.name);
        EXPECT_STREQ(u.bild_suffix, t.bild_suffix);
        EXPECT_EQ(u.farbig, t.farbig);
        EXPECT_EQ(u.einzugsbereich, t.einzugsbereich);
        EXPECT_EQ(u.jahr, t.jahr);
    }
    std::array<Fahrzeug_typ, fahrzeug_typ_anzahl> fahrzeuge;
    katalog::fahrzeugtypen_anlegen(fahrzeuge);
    for (const Fahrzeug_typ& t : fahrzeuge) {
        std::array<uint8_t, fahrzeug_typ_dateigroesse> b;
        fahrzeug_typ_schreiben(t, b);
        const Fahrzeug_typ u = fahrzeug_typ_lesen(b);
        EXPECT_STREQ(u.name, t.name);
        EXPECT_STREQ(u.art, t.art);
        EXPECT_EQ(u.preis, t.preis);
        EXPECT_EQ(u.kosten_je_feld, t.kosten_je_feld);
        EXPECT_EQ(u.jahr, t.jahr);
        EXPECT_EQ(u.tempo, t.tempo);
        EXPECT_EQ(u.tempo_2, t.tempo_2);
        EXPECT_EQ(u.tempo_rampe, t.tempo_rampe);
    }
}

TEST(Katalogsaetze, FieldOffsetsAndUnterminatedTexts) {
    Gebaude_typ t;
    t.jahr = 2079;
    t.einzugsbereich = 5;
    std::array<uint8_t, gebaude_typ_dateigroesse> b{};
    gebaude_typ_schreiben(t, b);
    EXPECT_EQ(b[128], 5);
    EXPECT_EQ(b[130] | b[131] << 8, 2079);
    std::memset(b.data() + 12, 'X', 100);  // a name without its terminating zero
    EXPECT_EQ(std::strlen(gebaude_typ_lesen(b).name), 99u);

    // Leftovers behind a terminator, or a text filling its whole field, reach the record as zeros.
    std::memcpy(t.name, "Hafen\0alt", 10);
    std::memset(t.bild_suffix, 'Y', sizeof t.bild_suffix);
    b.fill(0xEE);
    gebaude_typ_schreiben(t, b);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 12), 5), "Hafen");
    EXPECT_TRUE(std::all_of(b.begin() + 17, b.begin() + 112, [](uint8_t c) { return c == 0; }));
    EXPECT_EQ(b[112 + 10], 'Y');
    EXPECT_EQ(b[112 + 11], 0);

    Fahrzeug_typ f;
    f.tempo = 1;
    f.tempo_2 = 2;
    f.tempo_rampe = 3;
    f.kosten_je_feld = 42;
    std::array<uint8_t, fahrzeug_typ_dateigroesse> fb{};
    fahrzeug_typ_schreiben(f, fb);
    EXPECT_EQ(fb[108], 42);
    EXPECT_EQ(fb[116], 1);
    EXPECT_EQ(fb[117], 2);
    EXPECT_EQ(fb[119], 3);

    Produkt p;
    p.herstellkosten = 0xBEEF;
    p.verfuegbar = 1;
    p.abschlag_prozent = {80, 60};
    std::array<uint8_t, produkt_dateigroesse> pb{};
    produkt_schreiben(p, pb);
    EXPECT_EQ(pb[6], 0xEF);
    EXPECT_EQ(pb[7], 0xBE);
    EXPECT_EQ(pb[140], 80);
    EXPECT_EQ(pb[141], 60);
    EXPECT_EQ(pb[144], 1);
}

}  // namespace

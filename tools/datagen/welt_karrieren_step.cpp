// A minimal career set: the first level of each career (easy k0, medium k2, hard k4) and the easy
// career's second level, each a world of the game's own generator with its briefing, so that a career
// started from the default data set plays. The full set of ten levels per career replaces this.
//
// Named to run after the mountain libraries and the city-name lists, which the generator reads.
#include <memory>
#include <string>

#include "../map/kartenwelt.h"
#include "cities/stadt.h"
#include "datagen.h"
#include "land/generator_dienste.h"
#include "platform/core/game_files.h"
#include "platform/core/game_random.h"
#include "state/binary_stream.h"
#include "state/level_abschnitte.h"
#include "state/level_datei.h"
#include "state/levelparameter.h"

namespace {

struct Karrierelevel {
    int karriere, level;
    uint32_t saat;
    int landschaft;    // landscape set 1..4
    int staedte;       // generator setting 0..4
    int32_t geld;
    int32_t endjahr;
    int32_t endkapital;  // profit required in one year
    int32_t stimmen;     // board votes the level brings
    const char* briefing;  // Windows code page (E4, F6, FC the umlauts); rows fit the pop-up's width
};

constexpr Karrierelevel levels[] = {
    {0, 0, 4101, 1, 3, 600'000, 1964, 100'000, 10,
     "Willkommen im Vorstand!\r\n\r\n"
     "Die Firma geh\xf6rt ab heute Ihnen. Bauen Sie\r\n"
     "Strassen und Bahnh\xf6" "fe, verbinden Sie die\r\n"
     "Betriebe mit den L\xe4" "den der St\xe4" "dte und\r\n"
     "kaufen Sie Fahrzeuge.\r\n\r\n"
     "Ihre Aufgabe: erzielen Sie bis Ende 1964\r\n"
     "in einem Jahr einen Gewinn von mindestens\r\n"
     "100.000 DM. Der Vorstand belohnt Sie mit\r\n"
     "10 Stimmen.\r\n"},
    {0, 1, 4102, 2, 3, 500'000, 1966, 150'000, 10,
     "Gut gemacht!\r\n\r\n"
     "Der Vorstand traut Ihnen mehr zu: eine neue\r\n"
     "Gegend, neue Kunden.\r\n\r\n"
     "Ihre Aufgabe: erzielen Sie bis Ende 1966\r\n"
     "in einem Jahr einen Gewinn von mindestens\r\n"
     "150.000 DM.\r\n"},
    {2, 0, 4201, 3, 2, 450'000, 1964, 200'000, 10,
     "Willkommen im Vorstand!\r\n\r\n"
     "Die St\xe4" "dte dieser Gegend warten auf Waren.\r\n"
     "Die Konkurrenz schl\xe4" "ft nicht.\r\n\r\n"
     "Ihre Aufgabe: erzielen Sie bis Ende 1964\r\n"
     "in einem Jahr einen Gewinn von mindestens\r\n"
     "200.000 DM.\r\n"},
    {4, 0, 4401, 4, 1, 300'000, 1963, 300'000, 10,
     "Willkommen im Vorstand!\r\n\r\n"
     "Wenige St\xe4" "dte, wenig Geld und wenig Zeit:\r\n"
     "zeigen Sie, was Sie k\xf6nnen.\r\n\r\n"
     "Ihre Aufgabe: erzielen Sie bis Ende 1963\r\n"
     "in einem Jahr einen Gewinn von mindestens\r\n"
     "300.000 DM.\r\n"},
};

std::string dateiname(const Karrierelevel& k, const char* endung) {
    return "karriere/k" + std::to_string(k.karriere) + "_" + std::to_string(k.level) + endung;
}

std::vector<uint8_t> level_erzeugen(const Karrierelevel& k) {
    platform::zufall_start(k.saat);
    Kartenwelt welt;
    Spieldaten& d = welt.spiel();
    welt.land().karte_loeschen();
    // The data set being written lies where the game finds the CD.
    for (auto& zeile : d.pfade) zeile.fill("D:\\zarnovek");
    d.landschaftstyp = k.landschaft;
    d.gen_staedte = k.staedte;
    welt.staedte().namen_laden(k.landschaft - 1);
    welt.land().welt_generieren();

    d.spielart = Spielart::karriere;
    d.jahr = 1960;
    d.geld = {k.geld, 0, 0, 0};
    levelparameter.karriere = static_cast<uint16_t>(k.karriere * 256 + k.level);
    levelparameter.startkapital = k.geld;
    levelparameter.startjahr = 1960;
    levelparameter.endjahr = k.endjahr;
    levelparameter.endkapital = k.endkapital;
    levelparameter.vorstandsstimmen = k.stimmen;
    levelparameter.anzahl.fill(0);
    levelparameter.erscheinen.fill(1960);
    // The view opens over the first city (the map's middle without one), nearest zoom.
    int x = karten_groesse / 2, y = karten_groesse / 2;
    if (const Stadt* stadt = welt.staedte().stadt_nummer(1)) {
        x = stadt->ursprung_x + Stadt::mitte;
        y = stadt->ursprung_y + Stadt::mitte;
    }
    levelansicht() = {(x - y) / 2.0, (x + y - 40) / 2.0, 1};

    MemoryFile datei;
    BinaryWriter aus(datei);
    if (!level_schreiben(aus, d)) throw std::runtime_error("cannot write " + dateiname(k, ".lvl"));
    return datei.bytes();
}

}  // namespace

DATAGEN_STEP("welt_karrieren") {
    platform::install_game_files(
        std::make_unique<platform::GameFiles>(platform::FileRoots{out.root(), out.root(), std::nullopt, out.root()}));
    Generator_dienste dienste;
    dienste.meldung = [](std::string_view text) { throw std::runtime_error(std::string(text)); };
    generator_dienste_setzen(std::move(dienste));
    try {
        for (const Karrierelevel& k : levels) {
            out.write(dateiname(k, ".lvl"), level_erzeugen(k));
            out.write_text(dateiname(k, ".txt"), k.briefing);
        }
    } catch (...) {
        generator_dienste_setzen({});
        platform::install_game_files(nullptr);
        throw;
    }
    generator_dienste_setzen({});
    platform::install_game_files(nullptr);
}

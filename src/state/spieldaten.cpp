/*
 * Builds the single game-state record with its default values and provides its few computed
 * helpers: board votes, file paths, company names and the lines of the scripted state dump. The
 * constructor also registers the dump section and the statistics and level scripts. The dump reads
 * the global spieldaten pointer rather than the object that registered it, and the destructor
 * clears that pointer only when it points at the object being destroyed.
 */
#include "state/spieldaten.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/core/game_files.h"
#include "platform/headless/script.h"
#include "sound/sound_verwaltung.h"
#include "state/binary_stream.h"
#include "state/level_skript.h"
#include "state/statistik.h"
#include "state/statistik_skript.h"

Spieldaten* spieldaten = nullptr;

namespace {

constexpr int64_t startgeld = 300'000;
constexpr int64_t stimmen_teiler = 20'000'000;
constexpr int stimmen_je_uebernahme = 10;

struct Profilvorgabe {
    int32_t denkpause;
    int32_t neue_linie_prozent;
    int32_t ausbau_grenze;
    int32_t startkapital;
    const char* name;
};

constexpr std::array<Profilvorgabe, gegner_profil_anzahl> profilvorgaben{{
    {2, 50, 75, 1'000'000, "Dr. Kai Morand"},
    {4, 60, 80, 850'000, "Marisol Pell"},
    {6, 50, 75, 700'000, "Dr. Ivo Santel"},
    {8, 30, 70, 550'000, "Ulla Brettin"},
    {10, 70, 85, 400'000, "Sir Ansgar Pell"},
}};

}  // namespace

Spieldaten::Spieldaten() {
    // -1 in every slot marks all ten bookmarks as empty.
    lesezeichen.fill(-1);
    spielername_setzen(0, "Spieler 1");
    // Only the player starts with money; geld_angezeigt starts as a copy of geld.
    geld = {startgeld, 0, 0, 0};
    geld_angezeigt = geld;
    letzte_news.fill(-1);
    levelparameter_zuruecksetzen();
    for (size_t i = 0; i < gegner_profile.size(); ++i) {
        const Profilvorgabe& v = profilvorgaben[i];
        Gegner_profil& p = gegner_profile[i];
        p.denkpause = v.denkpause;
        p.neue_linie_prozent = v.neue_linie_prozent;
        p.ausbau_grenze = v.ausbau_grenze;
        p.reserviert = 100;
        p.jahr = 1959;
        p.startkapital = v.startkapital;
        // The name is zero-filled before at most size - 1 bytes are copied, so the 52-byte name
        // always ends in a zero even when a preset is longer.
        p.name.fill('\0');
        std::strncpy(p.name.data(), v.name, p.name.size() - 1);
    }
    bestenliste_zuruecksetzen(bestenliste);
    laden_filter.fill(1);
    platform::script::set_dump_section("spieldaten", [] {
        // Returns no lines while no game state exists, so a dump taken after destruction is empty.
        return spieldaten != nullptr ? spieldaten->dump_zeilen() : std::vector<std::string>{};
    });
    statistik_skript_anmelden();
    level_skript_anmelden();
}

Spieldaten::~Spieldaten() {
    delete sound_verwaltung;
    for (auto& g : gegner) g.reset();
    // Clears the global pointer only when it names this object, so destroying a different record
    // leaves the registered one reachable.
    if (spieldaten == this) spieldaten = nullptr;
}

int32_t Spieldaten::vorstandsstimmen_berechnen() const {
    const int64_t wert = geld[0] - statistik.kredit + statistik.wert_monat[0][laufend];
    // Integer division truncates toward zero. A value of 45,000,000 gives 2 votes, and one rival
    // taken over adds 10, making 12. A value of -25,000,000 gives -1.
    const int64_t stimmen = wert / stimmen_teiler + int64_t{stimmen_je_uebernahme} * statistik.uebernommene_gegner();
    return auf_int32(stimmen);
}

std::string Spieldaten::pfad(int kategorie, std::string_view datei) const {
    // Out-of-range arguments are clamped instead of rejected: category 20 uses row 15, and
    // installation -1 uses column 0.
    const auto zeile = static_cast<size_t>(std::clamp(kategorie, 0, pfad_kategorien - 1));
    const auto spalte = static_cast<size_t>(std::clamp(installation, 0, installationsvarianten - 1));
    return platform::join_path(pfade[zeile][spalte], datei);
}

void Spieldaten::spielername_setzen(int firma, std::string_view name) {
    // A company index outside 0..3 is ignored and the names stay unchanged.
    if (firma < 0 || firma >= static_cast<int>(spielername.size())) return;
    auto& ziel = spielername[static_cast<size_t>(firma)];
    ziel.fill('\0');
    // Copies up to the first zero byte of the view and at most 34 characters; the fill above
    // leaves the rest zero, so the name stays terminated.
    const size_t n = std::min({name.size(), name.find('\0'), ziel.size() - 1});
    std::memcpy(ziel.data(), name.data(), n);
}

std::string_view Spieldaten::spielername_text(int firma) const {
    if (firma < 0 || firma >= static_cast<int>(spielername.size())) return {};
    return BinaryWriter::text_of(spielername[static_cast<size_t>(firma)]);
}

std::vector<std::string> Spieldaten::dump_zeilen() const {
    std::vector<std::string> zeilen{"jahr " + std::to_string(jahr), "monat " + std::to_string(monat),
                                    "woche " + std::to_string(woche)};
    for (size_t firma = 0; firma < geld.size(); ++firma)
        zeilen.push_back("geld " + std::to_string(firma) + " " + std::to_string(geld[firma]));
    for (const auto& [name, wert] : {std::pair{"bau_typ", bau_typ}, std::pair{"bau_drehung", bau_drehung},
                                     std::pair{"landschaftstyp", landschaftstyp}, std::pair{"gen_namen", gen_namen}})
        zeilen.push_back(std::string(name) + " " + std::to_string(wert));
    zeilen.push_back("spielername 0 " + std::string(spielername_text(0)));
    zeilen.push_back("spielerfarbe " + std::to_string(spielerfarbe[0]) + " " + std::to_string(spielerfarbe[1]) + " " +
                     std::to_string(spielerfarbe[2]) + " " + std::to_string(spielerfarbe[3]));
    std::string frei = "produkte_verfuegbar";
    // Appends the index of each product whose verfuegbar is nonzero, separated by spaces after the
    // label.
    for (size_t i = 0; i < produkte.size(); ++i)
        if (produkte[i].verfuegbar != 0) frei += " " + std::to_string(i);
    zeilen.push_back(frei);
    zeilen.push_back("optionen " + std::to_string(opt_audio) + " " + std::to_string(opt_fahrzeug) + " " +
                     std::to_string(opt_umgebung) + " " + std::to_string(opt_stadtverkehr) + " " +
                     std::to_string(opt_animationen) + " " + std::to_string(opt_jahreszeiten) + " " +
                     std::to_string(opt_autosave) + " scroll " + std::to_string(opt_scrollspeed));
    return zeilen;
}

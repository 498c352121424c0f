#include "kartenwelt.h"

#include "platform/core/game_random.h"
#include "rivals/gegner.h"
#include "state/spielstand_slots.h"
#include "state/statistik.h"
#include "vehicles/fahrzeug_liste.h"

namespace {
constexpr const char* spielstandordner = "C:\\ZARNOVEK\\save";
}  // namespace

void Kartenwelt::daten_von_cd() {
    for (auto& zeile : spiel_->pfade) zeile.fill("D:\\zarnovek");
    spiel_->pfade[ordner_spielstaende].fill(spielstandordner);
}

struct Kartenwelt::Eigene {
    std::unique_ptr<Spieldaten> spiel = std::make_unique<Spieldaten>();
    std::unique_ptr<Vorgabedaten> vorgaben;
    std::unique_ptr<Landschaft> land;
    Gebaude_liste gebaeude;
    Stadt_liste staedte;
    HAUPTDIALOG panel;
    platform::Mixer mixer;
    std::unique_ptr<Sound_verwaltung> klang;
};

Kartenwelt::Kartenwelt() : eigene_(std::make_unique<Eigene>()) {
    Eigene& e = *eigene_;
    spiel_ = e.spiel.get();
    spieldaten = spiel_;
    e.vorgaben = std::make_unique<Vorgabedaten>(*spiel_);
    vorgaben_ = e.vorgaben.get();
    ::vorgaben = vorgaben_;
    for (int slot = 0; slot < gegner_anzahl; ++slot)
        spiel_->gegner[static_cast<size_t>(slot)] = std::make_unique<Gegner>(slot, slot);
    spiel_->statistik_loeschen();
    spiel_->spielart = Spielart::frei;
    // Saved games (the New Year's autosave too) go to the output folder's save/, as the game's go to
    // its program folder's.
    spiel_->pfade[ordner_spielstaende].fill(spielstandordner);
    // Cities grow without cars unless a script switches their traffic on.
    spiel_->opt_stadtverkehr = 0;
    fahrzeug_liste.alle_loeschen();
    gebaeude_ = &e.gebaeude;
    staedte_ = &e.staedte;
    panel_ = &e.panel;
    gebaude_liste = gebaeude_;
    stadt_liste = staedte_;
    hauptdialog = panel_;
    e.land = std::make_unique<Landschaft>();
    land_ = e.land.get();
    // Built with sound off, so it reads no files, then given one-sample effects. Its draw of a play-list
    // place is taken back: the world leaves the generator where the caller seeded it.
    const platform::GameRandom zufall = platform::game_random();
    spiel_->opt_sound = 0;
    e.klang = std::make_unique<Sound_verwaltung>(platform::WindowId{}, &e.mixer, nullptr);
    spiel_->opt_sound = 1;
    platform::game_random() = zufall;
    e.klang->verfuegbar = 1;
    e.mixer.set_output(true);
    for (int n = Sound_verwaltung::erster_effekt; n <= Sound_verwaltung::letzter_effekt; ++n)
        e.klang->effekte[static_cast<size_t>(n)] = e.mixer.add_sound({128});
    sound_verwaltung = e.klang.get();
}

Kartenwelt::Kartenwelt(Laufendes_spiel)
    : spiel_(spieldaten), vorgaben_(::vorgaben), land_(landschaft), gebaeude_(gebaude_liste), staedte_(stadt_liste),
      panel_(hauptdialog) {}

std::vector<std::pair<int, int>> Kartenwelt::klaenge_abholen() {
    std::vector<std::pair<int, int>> klaenge;
    if (!eigene_) return klaenge;
    Eigene& e = *eigene_;
    for (int n = Sound_verwaltung::erster_effekt; n <= Sound_verwaltung::letzter_effekt; ++n) {
        if (!e.mixer.playing(e.klang->effekte[static_cast<size_t>(n)])) continue;
        for (int k = 0; k < Sound_verwaltung::kanal_anzahl; ++k)
            if (e.klang->kanaele[static_cast<size_t>(k)] == n) klaenge.emplace_back(n, k);
    }
    // One sample plays each to its end.
    e.mixer.render(1);
    return klaenge;
}

Kartenwelt::~Kartenwelt() {
    if (!eigene_) return;
    Eigene& e = *eigene_;
    e.klang.reset();
    e.land.reset();
    fahrzeug_liste.alle_loeschen();
    hauptdialog = nullptr;
    stadt_liste = nullptr;
    gebaude_liste = nullptr;
    ::vorgaben = nullptr;
    e.vorgaben.reset();
    spieldaten = nullptr;
    e.spiel.reset();
}

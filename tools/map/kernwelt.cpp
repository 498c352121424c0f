#include "kernwelt.h"

#include "platform/core/game_random.h"
#include "rivals/gegner.h"
#include "state/spielstand_slots.h"
#include "state/statistik.h"
#include "vehicles/fahrzeug_liste.h"

namespace {
constexpr const char* spielstandordner = "C:\\ZARNOVEK\\save";
}  // namespace

void pfade_von_cd(Spieldaten& spiel) {
    for (auto& zeile : spiel.pfade) zeile.fill("D:\\zarnovek");
    spiel.pfade[ordner_spielstaende].fill(spielstandordner);
}

Kernwelt::Kernwelt() : vorher_(fenster_dienste()) {
    spieldaten = spiel_.get();
    vorgaben_ = std::make_unique<Vorgabedaten>(*spiel_);
    ::vorgaben = vorgaben_.get();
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
    gebaude_liste = &gebaeude_;
    stadt_liste = &staedte_;
    Fenster_dienste dienste;
    dienste.pinsel = [this] { return std::optional<int>(panel_.pinsel); };
    dienste.bauhindernis_zeigen = [this](int grund) { panel_.bauhindernis = grund; };
    fenster_dienste_setzen(std::move(dienste));
    land_ = std::make_unique<Landschaft>();
    // Built with sound off, so it reads no files, then given one-sample effects. Its draw of a play-list
    // place is taken back: the world leaves the generator where the caller seeded it.
    const platform::GameRandom zufall = platform::game_random();
    spiel_->opt_sound = 0;
    klang_ = std::make_unique<Sound_verwaltung>(platform::WindowId{}, &mixer_, nullptr);
    spiel_->opt_sound = 1;
    platform::game_random() = zufall;
    klang_->verfuegbar = 1;
    mixer_.set_output(true);
    for (int n = Sound_verwaltung::erster_effekt; n <= Sound_verwaltung::letzter_effekt; ++n)
        klang_->effekte[static_cast<size_t>(n)] = mixer_.add_sound({128});
    sound_verwaltung = klang_.get();
}

std::vector<std::pair<int, int>> Kernwelt::klaenge_abholen() {
    std::vector<std::pair<int, int>> klaenge;
    for (int n = Sound_verwaltung::erster_effekt; n <= Sound_verwaltung::letzter_effekt; ++n) {
        if (!mixer_.playing(klang_->effekte[static_cast<size_t>(n)])) continue;
        for (int k = 0; k < Sound_verwaltung::kanal_anzahl; ++k)
            if (klang_->kanaele[static_cast<size_t>(k)] == n) klaenge.emplace_back(n, k);
    }
    // One sample plays each to its end.
    mixer_.render(1);
    return klaenge;
}

Kernwelt::~Kernwelt() {
    klang_.reset();
    land_.reset();
    fahrzeug_liste.alle_loeschen();
    fenster_dienste_setzen(std::move(vorher_));
    stadt_liste = nullptr;
    gebaude_liste = nullptr;
    ::vorgaben = nullptr;
    vorgaben_.reset();
    spieldaten = nullptr;
    spiel_.reset();
}

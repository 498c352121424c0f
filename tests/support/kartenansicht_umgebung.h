#pragma once
// The map view on the headless platform at one screen size: a game state with its default data and
// landscape object, the terrain, streets and hit-mask sheets of the generated data set, the four view
// buffers, and the view created over a plain parent window. Maps are laid in code: heights from a
// function, slopes and ground from the heights. Tests and benchmarks share it; a missing picture goes
// to `fehlende_datei`.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/verzeichnistabelle.h"
#include "gfx/bild_laden.h"
#include "land/landschaft.h"
#include "platform/core/clock.h"
#include "platform/core/game_files.h"
#include "platform/headless/headless_device.h"
#include "platform/platform.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "view/spiel_feld.h"

namespace kartenansicht_test {

// The view's owner; it keeps the codes of the messages it receives, in order.
class Elternfenster : public platform::Window {
public:
    int32_t on_message(uint32_t code, uint32_t /*w*/, int32_t /*l*/) override {
        nachrichten.push_back(code);
        return 0;
    }
    std::vector<uint32_t> nachrichten;
};

class Umgebung {
public:
    explicit Umgebung(platform::ScreenSize groesse = {1024, 768},
                      std::function<void(const std::string&)> fehlende_datei = {})
        : geraet(uhr, platform::Rect::from_size(0, 0, groesse.width, groesse.height)),
          plattform(geraet, uhr, groesse) {
        platform::FileRoots wurzeln{ZARNOVEK_DATA_DIR, ZARNOVEK_DATA_DIR, std::nullopt};
        wurzeln.cd_game_folder = ZARNOVEK_DATA_DIR;
        platform::install_game_files(std::make_unique<platform::GameFiles>(wurzeln));
        Bildlader_dienste dienste;
        dienste.fehlerbox = [fehlende_datei](const std::string& text, const std::string&) {
            if (fehlende_datei) fehlende_datei(text);
            return false;
        };
        bildlader_dienste_setzen(std::move(dienste));
        daten = std::make_unique<Spieldaten>();
        spieldaten = daten.get();
        vorgabe = std::make_unique<Vorgabedaten>(*spieldaten);
        vorgaben = vorgabe.get();
        verzeichnistabelle_fuellen(*spieldaten, 'D', "C:\\ZARNOVEK");
        spieldaten->bildschirm_breite = groesse.width;
        spieldaten->bildschirm_hoehe = groesse.height;
        land = std::make_unique<Landschaft>();
        blaetter_laden();
        plattform.windows().create(eltern, platform::WindowKind::overlay, {},
                                   platform::Rect::from_size(0, 0, groesse.width, groesse.height),
                                   platform::window_visible);
        ansicht = std::make_unique<SPIEL_FELD>();
        spiel_feld = ansicht.get();
        ansicht->erzeugen(eltern);
    }

    ~Umgebung() {
        ansicht.reset();
        land.reset();
        vorgaben = nullptr;
        vorgabe.reset();
        daten.reset();
        spieldaten = nullptr;
        bildlader_dienste_setzen({});
        platform::install_game_files(nullptr);
    }

    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

    // The sheets the terrain layer and the hit test read, and the view buffers.
    void blaetter_laden() {
        Spieldaten& d = *spieldaten;
        d.gelaende_grafik.freigeben();
        d.gelaende_grafik.laden("C:\\ZARNOVEK\\spring\\tiles.zbf");
        d.strassen.laden("C:\\ZARNOVEK\\streets.zbf");
        d.t_maske.laden("C:\\ZARNOVEK\\t_mask.zbf");
        d.sicht_breite = d.bildschirm_breite - 164;
        d.sicht_hoehe = d.bildschirm_hoehe - 2;
        for (Flaeche& f : d.sicht_puffer) f.erzeugen(d.gelaende_grafik, d.sicht_breite, d.sicht_hoehe);
    }

    SPIEL_FELD& sicht() { return *ansicht; }
    Spieldaten& d() { return *spieldaten; }
    Feld& feld(int x, int y) { return spieldaten->felder[static_cast<size_t>(x * karten_groesse + y)]; }
    const platform::Surface& puffer(int p) const { return spieldaten->sicht_puffer[static_cast<size_t>(p)].surface(); }

    // Corner heights from a function (held to 0..14 and lowered where a neighbour, diagonals included,
    // lies more than one unit below), then every field's slope and ground; every field marked for
    // redrawing.
    void hoehen(const std::function<int(int, int)>& hoehe) {
        for (int x = 0; x < karten_groesse; ++x)
            for (int y = 0; y < karten_groesse; ++y) feld(x, y).hoehe_setzen(std::clamp(hoehe(x, y), 0, 14));
        for (bool geaendert = true; geaendert;) {
            geaendert = false;
            for (int x = 0; x < karten_groesse; ++x)
                for (int y = 0; y < karten_groesse; ++y)
                    for (int dx = -1; dx <= 1; ++dx)
                        for (int dy = -1; dy <= 1; ++dy) {
                            if (!auf_der_karte(x + dx, y + dy)) continue;
                            const int grenze = feld(x + dx, y + dy).hoehe() + 1;
                            if (feld(x, y).hoehe() > grenze) feld(x, y).hoehe_setzen(grenze), geaendert = true;
                        }
        }
        for (int x = 0; x < karten_groesse; ++x)
            for (int y = 0; y < karten_groesse; ++y) land->feld_auffrischen(x, y);
        land->alles_neu_zeichnen();
    }

    // The view at a zoom, rotation and scroll position, everything redrawn.
    void zeigen(int zoom, int drehung, double h, double v) {
        SPIEL_FELD& a = *ansicht;
        spieldaten->drehung = drehung;
        a.zoom = zoom;
        a.scroll_h = h;
        a.scroll_v = v;
        a.nach_sprung();
    }

    platform::DrivenClock uhr{0};
    platform::HeadlessDevice geraet;
    platform::Platform plattform;
    std::unique_ptr<Spieldaten> daten;
    std::unique_ptr<Vorgabedaten> vorgabe;
    std::unique_ptr<Landschaft> land;
    Elternfenster eltern;
    std::unique_ptr<SPIEL_FELD> ansicht;
};

}  // namespace kartenansicht_test

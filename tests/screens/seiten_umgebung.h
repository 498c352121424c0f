#pragma once
// The management pages on the headless main window: a new game's catalogue in February 1980 with the
// products of that date out, the building and city lists of the test, and its page pictures as plain
// fills in the install folder. Pages still open are deleted before the lists go.
#include <filesystem>
#include <initializer_list>
#include <string>

#include "app/hauptfenster_umgebung.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "frontend/seitenbilder.h"
#include "state/katalog.h"
#include "state/vorgabedaten.h"
#include "support/bildlader_boxen.h"

class Seitenumgebung : public HauptfensterUmgebung {
protected:
    void SetUp() override {
        HauptfensterUmgebung::SetUp();
        katalog::fuer_neues_spiel_anlegen(*vorgaben, *spieldaten);
        spieldaten->jahr = 1980;
        spieldaten->monat = 2;
        katalog::produkte_freigeben(*spieldaten, true);
        gebaude_liste = &liste;
        stadt_liste = &staedte;
        bilder_ablegen({"ps"}, 64 * produkt_anzahl, 90, 70);
    }
    void TearDown() override {
        for (int b = 0; b < static_cast<int>(Bildschirm::anzahl); ++b) fenster->loeschen(static_cast<Bildschirm>(b));
        liste.alle_loeschen();
        staedte.alle_loeschen();
        gebaude_liste = nullptr;
        stadt_liste = nullptr;
        HauptfensterUmgebung::TearDown();
    }

    // "NAME.zbf" of breite x hoehe in one colour, for every name.
    void bilder_ablegen(std::initializer_list<std::string> namen, int breite, int hoehe, uint8_t farbe) {
        for (const std::string& n : namen)
            seitenbilder::ablegen(basis / "install" / (n + ".zbf"), seitenbilder::einfarbig(breite, hoehe, farbe));
    }

    // One install picture moved away while a page opens, the loader's box recorded; put back on leaving.
    struct Fehlendes_bild {
        Fehlendes_bild(const std::filesystem::path& basis, const std::string& datei)
            : datei(datei), pfad(basis / "install" / datei), weg(basis / "weg.zbf") {
            boxen.einrichten();
            std::filesystem::rename(pfad, weg);
        }
        ~Fehlendes_bild() {
            bildlader_dienste_setzen({});
            std::filesystem::rename(weg, pfad);
        }
        // One box naming the file, and its Cancel ended the program.
        void box_pruefen() const {
            ASSERT_EQ(boxen.texte.size(), 1u);
            EXPECT_NE(boxen.texte[0].find(datei), std::string::npos);
            EXPECT_EQ(boxen.beendet, 1);
        }
        Bildlader_boxen boxen;
        std::string datei;
        std::filesystem::path pfad, weg;
    };

    Gebaude_liste liste;
    Stadt_liste staedte;
};

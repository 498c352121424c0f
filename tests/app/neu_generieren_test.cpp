// The editor panel's "Neu generieren": the progress page's stage and done marks as each generator
// stage runs, per combination of the four switches, and the bar's rows released afterwards.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "land/generator_dienste.h"
#include "land/weltseiten_umgebung.h"
#include "screens/fs_gen_fortschritt.h"

namespace {

// What the progress page showed when a stage's first step ran.
struct Stand {
    int32_t stufe;
    std::array<int32_t, 4> erledigt;
    bool operator==(const Stand&) const = default;
};

class Neu_generieren : public WeltseitenUmgebung {
protected:
    void SetUp() override {
        WeltseitenUmgebung::SetUp();
        spieldaten->spielart = Spielart::editor;
        // Flat land without founding or building: each stage's first try notes the page.
        for (Feld& feld : spieldaten->felder) feld.hoehe_setzen(2), feld.teile_art_setzen(1);
        Generator_dienste d;
        d.stadt_gruenden = [this](int, int) {
            merken(staedte_stand);
            return -1;
        };
        d.bauplatz_pruefen = [this](int, int, int, int) {
            merken(industrie_stand);
            return 0;
        };
        generator_dienste_setzen(std::move(d));
        ws().create(panel, platform::WindowKind::overlay, fenster->id(), {0, 0, 162, 480}, platform::window_visible);
        hauptdialog = &panel;
    }
    void TearDown() override {
        hauptdialog = nullptr;
        generator_dienste_setzen({});
        WeltseitenUmgebung::TearDown();
    }
    static void merken(std::vector<Stand>& staende) {
        const FS_GEN_FORTSCHRITT* f = fortschritt_fenster();
        if (f != nullptr && staende.empty()) staende.push_back({f->stufe, f->erledigt});
    }

    HAUPTDIALOG panel;
    std::vector<Stand> staedte_stand, industrie_stand;
};

TEST_F(Neu_generieren, EachSwitchCombinationShowsItsStagesWithTheEarlierOnesDone) {
    struct Fall {
        std::array<int32_t, 4> gen_neu;  // cities, industries, forest, everything
        std::vector<Stand> staedte, industrien;
    };
    const Fall faelle[] = {
        {{1, 0, 0, 0}, {{1, {1, 0, 0, 0}}}, {}},
        {{0, 1, 0, 0}, {}, {{3, {1, 1, 1, 0}}}},
        {{1, 1, 1, 0}, {{1, {1, 0, 0, 0}}}, {{3, {1, 1, 1, 0}}}},
        {{0, 0, 1, 0}, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.gen_neu[0] << f.gen_neu[1] << f.gen_neu[2] << f.gen_neu[3]);
        staedte_stand.clear();
        industrie_stand.clear();
        spieldaten->gen_neu = f.gen_neu;
        spieldaten->bau_drehung = 2;
        panel.unterleiste_anzahl = 2;
        panel.knopf_befehl = {ID_EINSTELLUNG, ID_NEU_GEN};
        panel.unterleiste_gedrueckt = {1, 1};
        panel.befehl_ausfuehren(ID_NEU_GEN);
        EXPECT_EQ(staedte_stand, f.staedte);
        EXPECT_EQ(industrie_stand, f.industrien);
        EXPECT_EQ(spieldaten->bau_drehung, 0);
        EXPECT_EQ(panel.unterleiste_gedrueckt[0], 0);
        EXPECT_EQ(panel.unterleiste_gedrueckt[1], 0);
        EXPECT_EQ(fortschritt_fenster(), nullptr);
    }
}

}  // namespace

#pragma once
// A pop-up for tests of the panel's pop-up protocol: it opens a plain window over the panel, shown or
// hidden as asked, and records what it was opened with; its answer fields are set by the test.
#include <vector>

#include "app/hauptdialog.h"
#include "app/popup_protokoll.h"
#include "platform/platform.h"

class Skriptpopup : public Panel_popup {
public:
    struct Oeffnung {
        int32_t w, l;
        bool sichtbar;
    };
    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override {
        oeffnungen.push_back({w, l, sichtbar});
        platform::WindowSystem& ws = platform::platform().windows();
        if (!id().valid()) ws.create(*this, platform::WindowKind::overlay, panel.id(), {200, 100, 400, 250}, 0);
        ws.show(id(), sichtbar);
    }
    void zeichnen() override { ++gezeichnet; }
    // A plain window: no page to paint, the cursor left free.
    void OnPaint() override {}
    void OnShowWindow(bool) override {}
    std::vector<Oeffnung> oeffnungen;
    int gezeichnet = 0;
};

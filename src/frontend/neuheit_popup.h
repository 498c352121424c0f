#pragma once
// What the three news of something new to buy share: one prepared picture that carries the whole
// message, read by the item's number, and OK. A news pop-up differs from the others only in its `Neuheit`.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/popup_protokoll.h"

struct Neuheit {
    std::string_view name;      // in the dump
    std::string_view bild;      // file name before the number
    int nummer_versatz;         // picture number = item + this
    int erstes_erweitertes;     // first item whose picture lies in the expansion directory; -1 none
    std::string_view leiste;
    int ok_y;                   // the OK button's top on the page
    uint32_t schliessen;        // the close message
};

class Neuheit_popup : public Panel_popup {
public:
    // The directory row and the file of item `nummer`'s picture.
    struct Bild {
        int ordner = 0;
        std::string datei;
    };
    static constexpr int ordner_grafik = 0;
    static constexpr int ordner_erweiterung = 9;
    static Bild bild(const Neuheit& art, int32_t nummer);

    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void on_command(uint32_t id) override;
    void on_prod_ok();
    std::vector<std::string> skriptzeilen() const override;

    int32_t nummer = 0;  // the item announced

protected:
    explicit Neuheit_popup(const Neuheit& art);
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;

private:
    const Neuheit& art_;
    Knopf ok_;
};

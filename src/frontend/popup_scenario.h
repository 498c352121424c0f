#pragma once
// The economy news of the market events: an event's own picture with the month in which it will end,
// or, when the running event is over, the common picture without a date.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/popup_protokoll.h"

struct Spieldaten;

class POPUP_SCENARIO : public Panel_popup {
public:
    static constexpr std::array<std::string_view, 12> monate{
        "Januar", "Februar", "M\x1drz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
        "November", "Dezember"};

    struct Monat {
        int monat = 0;  // 0..11
        int jahr = 0;
    };
    // `rest` months on from monat / jahr, over the year's end.
    static Monat endmonat(int monat, int jahr, int rest);
    // The date drawn for argument `nachricht`: none for an ended event, and none while no event runs.
    static std::optional<std::string> enddatum(const Spieldaten& d, int32_t nachricht);

    void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) override;
    void on_command(uint32_t id) override;
    void on_prod_ok();
    std::vector<std::string> skriptzeilen() const override;

    int32_t nachricht = 0;  // 0 the running event is over; k > 0 event k - 1 has started

protected:
    std::span<const Knopf> knopftabelle() const override;
    uint32_t standardknopf() const override;
    void inhalt_zeichnen() override;
};

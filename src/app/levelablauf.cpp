// The pop-ups whose answer changes the level or the game: mission and scenario choice, briefings,
// results, the next level, retiring, ending, loading and saving a slot.
#include "app/hauptdialog.h"
#include "state/spieldaten.h"

bool HAUPTDIALOG::level_schliessen(const Popupzeile& /*z*/, int32_t /*l*/) { return false; }

bool HAUPTDIALOG::karriere_won_oeffnen() { return true; }

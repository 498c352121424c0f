/*
 * Builds the main window's shortcut table as one ordered vector of platform::Shortcut entries and
 * hands it whole to platform::ShortcutTable. Two helpers make plain and shifted entries; entries
 * with other flags are written out in braces. Command ids come partly as named constants and
 * partly as bare numbers, and the order of the pushes is the table's order.
 */
#include "app/tastaturtabelle.h"

#include <vector>

#include "app/id_befehle.h"
#include "platform/core/message.h"

namespace {

using platform::Shortcut;

// Each entry holds the key, three flags and the command id. taste clears all three flags, and
// umschalt sets only the first.
constexpr Shortcut taste(uint16_t k, uint32_t befehl) { return {k, false, false, false, befehl}; }
constexpr Shortcut umschalt(uint16_t k, uint32_t befehl) { return {k, true, false, false, befehl}; }

}  // namespace

platform::ShortcutTable tastaturtabelle() {
    namespace key = platform::key;
    std::vector<Shortcut> t{
        taste('0', ID_TASTE_0),     taste('1', ID_TASTE_1),     umschalt('1', 40176),
        taste('2', ID_TASTE_2),     umschalt('2', 40177),       taste('3', ID_TASTE_3),
        umschalt('3', 40178),       taste('4', ID_TASTE_4),     umschalt('4', 40179),
        taste('5', ID_TASTE_5),     umschalt('5', 40180),       taste('6', ID_TASTE_6),
        umschalt('6', 40181),       taste('7', ID_TASTE_7),     umschalt('7', 40317),
        taste('8', ID_TASTE_8),     taste('9', ID_TASTE_9),     taste('A', ID_TASTE_A),
        taste('B', ID_TASTE_B),     taste('C', 40314),          taste('D', 40015),
        {'D', false, true, true, 40153},
        taste('E', ID_TASTE_E),     taste('F', ID_TASTE_F),     umschalt('F', 40193),
        taste('G', ID_TASTE_G),     umschalt('G', 40212),       taste('H', ID_TASTE_H),
        taste('I', ID_TASTE_I),     taste('J', 40373),          taste('K', ID_TASTE_K),
        umschalt('K', 40182),       taste('L', ID_TASTE_L),     umschalt('L', 40183),
        taste('M', ID_TASTE_M),     umschalt('M', 40211),       taste('N', ID_TASTE_N),
        taste('O', ID_TASTE_O),     taste('P', ID_TASTE_P),     umschalt('P', 40105),
        taste('Q', ID_TASTE_Q),     taste('R', ID_TASTE_R),     umschalt('R', 999),
        taste('S', ID_TASTE_S),     umschalt('S', 40194),       taste('T', 40372),
        taste('U', 40374),          taste('V', 40375),          taste(key::add, 40184),
        taste(key::down, ID_TASTE_DOWN),
    };
    // F1, Shift+F1, F10, Shift+F10, then F2 .. F9 with their shifted twins, as the table lists them.
    for (int n : {1, 10, 2, 3, 4, 5, 6, 7, 8, 9}) {
        // Function key n gets ID_TASTE_F1 + n - 1, so F10 gets ID_TASTE_F1 + 9: the ten plain ids
        // must follow ID_TASTE_F1 in a row.
        t.push_back(taste(platform::function_key(n), ID_TASTE_F1 + static_cast<uint32_t>(n - 1)));
        // The shifted twin takes the same offset from ID_TASTE_SHIFT_F1.
        t.push_back(umschalt(platform::function_key(n), ID_TASTE_SHIFT_F1 + static_cast<uint32_t>(n - 1)));
    }
    // The arrow, space and keypad keys follow the function keys, keeping the listed order.
    t.push_back(taste(key::left, ID_TASTE_LEFT));
    t.push_back(taste(key::multiply, 40192));
    t.push_back(taste(key::right, ID_TASTE_RIGHT));
    t.push_back(taste(key::space, ID_TASTE_SPACE));
    t.push_back(taste(key::subtract, 40185));
    // Twelve entries on one key combination: only the first can ever match.
    for (uint32_t befehl : {40035u, 40100u, 40088u, 40076u, 40099u, 40085u, 40084u, 40152u, 40032u, 307u, 40144u, 40033u})
        t.push_back({key::tab, true, true, true, befehl});
    t.push_back(taste(key::up, ID_TASTE_UP));
    t.push_back(taste('W', ID_TASTE_W));
    t.push_back(umschalt('W', 40030));
    // X with only the third flag set.
    t.push_back({'X', false, false, true, 40387});
    t.push_back(taste('Z', ID_TASTE_Z));
    // The vector is moved into the table rather than copied.
    return platform::ShortcutTable(std::move(t));
}

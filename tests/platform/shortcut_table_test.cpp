/*
 * Tests a shortcut table, which matches a key only when its modifiers are exactly the ones listed,
 * and `translate_shortcut`, which sends the matched command to a window. The shared table's
 * entries read as key, shift, ctrl, alt, command. The first test checks `match` directly. The
 * second test runs key messages through a live window system and checks which commands reach the
 * window.
 */
#include "platform/core/shortcut_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/window_system.h"

using namespace platform;

namespace {

// The three flags follow the order shift, ctrl, alt, as the cases below bear out: the entry for
// 'D' with ctrl and alt set matches only mod_ctrl | mod_alt.
const ShortcutTable table({
    {'1', false, false, false, 100},
    {'1', true, false, false, 101},
    {'D', false, true, true, 102},
    {'X', false, false, true, 103},
    {key::tab, true, true, true, 104},
    {key::add, false, false, false, 105},
    {function_key(10), true, false, false, 106},
});

TEST(ShortcutTable, ModifiersMustMatchExactly) {
    struct Case {
        uint16_t key;
        uint8_t modifiers;
        std::optional<uint32_t> command;
    };
    // Adding or dropping any modifier from an entry's set gives nullopt, and a key with no entry
    // ('2') does too.
    const Case cases[] = {
        {'1', 0, 100},
        {'1', mod_shift, 101},
        {'1', mod_ctrl, std::nullopt},
        {'D', mod_ctrl | mod_alt, 102},
        {'D', mod_ctrl | mod_alt | mod_shift, std::nullopt},
        {'D', mod_ctrl, std::nullopt},
        {'X', mod_alt, 103},
        {'X', 0, std::nullopt},
        {key::tab, mod_shift | mod_ctrl | mod_alt, 104},
        {key::add, 0, 105},
        {function_key(10), mod_shift, 106},
        {function_key(10), 0, std::nullopt},
        {'2', 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // The modifiers are cast to int so that the uint8_t prints as a number rather than as a
        // character.
        SCOPED_TRACE(testing::Message() << "key " << c.key << " modifiers " << int(c.modifiers));
        EXPECT_EQ(table.match(c.key, c.modifiers), c.command);
    }
}

// Records every command id that reaches it, in order, so the test can compare the whole sequence
// at once.
class Main : public Window {
public:
    std::vector<uint32_t> commands;
    void on_command(uint32_t id) override { commands.push_back(id); }
};

TEST(ShortcutTable, TranslatesKeyDownsIncludingRepeatsOnlyWhileSwitchedOn) {
    DrivenClock clock;
    Screen screen({640, 480});
    WindowSystem ws(clock, screen);
    Main main;
    ASSERT_TRUE(ws.create(main, WindowKind::overlay, {}, {0, 0, 640, 480}, window_visible));

    const Message down{main.id(), msg::key_down, '1', key_param(0, false)};
    const Message repeat{main.id(), msg::key_down, '1', key_param(0, true)};
    const Message up{main.id(), msg::key_up, '1', key_param(0, false)};
    // A down and its repeat both translate to command 100. A key-up and a call with no table
    // return false and add nothing, which leaves exactly {100, 100}.
    EXPECT_TRUE(translate_shortcut(&table, ws, main.id(), down));
    EXPECT_TRUE(translate_shortcut(&table, ws, main.id(), repeat));
    EXPECT_FALSE(translate_shortcut(&table, ws, main.id(), up));
    EXPECT_FALSE(translate_shortcut(nullptr, ws, main.id(), down));
    EXPECT_EQ(main.commands, (std::vector<uint32_t>{100, 100}));
}

}  // namespace

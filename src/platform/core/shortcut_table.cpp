/*
 * Turns key-down messages, through a table matched on exact modifiers, into command messages sent
 * to the target window.
 */
#include "platform/core/shortcut_table.h"

#include "platform/core/window_system.h"

namespace platform {

std::optional<uint32_t> ShortcutTable::match(uint16_t key, uint8_t modifiers) const {
    const bool shift = (modifiers & mod_shift) != 0;
    const bool ctrl = (modifiers & mod_ctrl) != 0;
    const bool alt = (modifiers & mod_alt) != 0;
    // Entries are tried in order, so the first of several entries with the same key and modifiers
    // wins.
    for (const Shortcut& s : entries_)
        if (s.key == key && s.shift == shift && s.ctrl == ctrl && s.alt == alt) return s.command;
    return std::nullopt;
}

bool translate_shortcut(const ShortcutTable* table, WindowSystem& windows, WindowId target, const Message& message) {
    if (table == nullptr || message.code != msg::key_down) return false;
    const auto command = table->match(static_cast<uint16_t>(message.w), key_param_modifiers(message.l));
    if (!command) return false;
    // The low word carries the command id and a high word of 1 marks it as a shortcut, as
    // msg::command defines; bits of the id above the low word do not travel.
    windows.send(target, msg::command, (*command & 0xffffu) | (1u << 16));
    return true;
}

}  // namespace platform

#pragma once
// Keyboard shortcuts: a key with an exact set of modifiers gives a command id.
// The game switches its table off (null) while a screen or pop-up is open.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/window.h"

namespace platform {

struct Shortcut {
    uint16_t key = 0;  // key::* code
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    uint32_t command = 0;
};

class ShortcutTable {
public:
    explicit ShortcutTable(std::vector<Shortcut> entries) : entries_(std::move(entries)) {}

    // The command of the entry whose key and modifiers match exactly.
    std::optional<uint32_t> match(uint16_t key, uint8_t modifiers) const;
    const std::vector<Shortcut>& entries() const { return entries_; }

private:
    std::vector<Shortcut> entries_;
};

// For a key-down message (repeats included) matching the table, sends the command to `target`
// and returns true (the message is then not dispatched). A null table translates nothing.
bool translate_shortcut(const ShortcutTable* table, WindowSystem& windows, WindowId target, const Message& message);

}  // namespace platform

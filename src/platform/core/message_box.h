#pragma once
// Modal message boxes, shown by the device. Texts are in the game's code page (Windows-1252).
// The caller blocks until an answer comes; no message is handled meanwhile.
#include <string_view>

namespace platform {

enum class BoxButtons { ok, retry_cancel, yes_no };
enum class BoxResult { ok, cancel, retry, yes, no };

// Routed to the device of the current platform.
BoxResult message_box(std::string_view title, std::string_view text, BoxButtons buttons);

}  // namespace platform

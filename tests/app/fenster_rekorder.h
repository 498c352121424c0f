/*
 * Records every message a window receives for later checks. Fenster_rekorder answers each message
 * with 0 and appends it to its Aufzeichnung, and a test can then count messages by code or fetch
 * the latest one of a code.
 */
#pragma once
// A window that records the messages it is sent, as a stand-in for the main window.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/window.h"

namespace app_test {

struct Aufzeichnung {
    std::vector<platform::Message> nachrichten;
    // The stored message's first member is left value-initialised; only the code and the two
    // parameters are recorded.
    void merken(uint32_t code, uint32_t w, int32_t l) { nachrichten.push_back({{}, code, w, l}); }
    size_t anzahl(uint32_t code) const {
        return static_cast<size_t>(std::count_if(nachrichten.begin(), nachrichten.end(),
                                                 [code](const platform::Message& m) { return m.code == code; }));
    }
    // Searches from the back, so the newest message with that code is returned. The result is
    // nullptr if none was recorded, and the pointer lives only until the next merken that grows
    // the vector.
    const platform::Message* letzte(uint32_t code) const {
        for (auto it = nachrichten.rbegin(); it != nachrichten.rend(); ++it)
            if (it->code == code) return &*it;
        return nullptr;
    }
};

class Fenster_rekorder : public platform::Window, public Aufzeichnung {
public:
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override {
        merken(code, w, l);
        return 0;
    }
};

}  // namespace app_test

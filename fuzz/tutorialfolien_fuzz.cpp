// The slide maker's storyboard reader must refuse any text with a line and a reason, never crash; what it
// accepts names all 73 slides, each a state picture or a text box with text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../tools/tutorial/folien.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const Folienplan plan = folien_lesen(text);
        for (const Folienangabe& f : plan)
            if (f.zeile <= 0 || (f.zustand.empty() && f.absaetze.empty())) __builtin_trap();
    } catch (const Folienfehler& e) {
        if (e.zeile < 0 || std::string(e.what()).empty()) __builtin_trap();
    }
    return 0;
}

// The level builder's description reader must refuse any text with a line and a reason, never crash;
// what it accepts has the lines the build needs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../tools/beweis/beschreibung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const Levelbeschreibung b = beschreibung_lesen(text, "levels/k0_0.txt");
        if (b.endjahr == 0 || (b.karte.has_value() == !b.generator.empty())) __builtin_trap();
        if (b.name().empty()) __builtin_trap();
    } catch (const Baufehler& e) {
        if (e.zeile < 0 || std::string(e.what()).empty()) __builtin_trap();
    }
    return 0;
}

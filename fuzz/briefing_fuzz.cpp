// Briefing texts of any bytes, read from disk as the briefing pop-ups read them: every row fits the
// list (at most 99 characters, no line end), and no row holds more than the file gave.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "frontend/popup_briefing.h"
#include "fuzz_ordner.h"
#include "platform/core/game_files.h"

namespace {

void pruefen(bool bedingung) {
    if (!bedingung) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Fuzzordner ordner;
    ordner.ablegen("user/save/k0_0.txt", {data, size});
    platform::install_game_files(std::make_unique<platform::GameFiles>(
        platform::FileRoots{ordner.pfad() / "install", ordner.pfad() / "user", std::nullopt}));

    const auto inhalt = briefing_lesen("C:\\ZARNOVEK\\save\\k0_0.txt");
    pruefen(inhalt.has_value() && inhalt->size() <= size);
    size_t zeichen = 0;
    for (const std::string& zeile : briefing_zeilen(*inhalt)) {
        pruefen(zeile.size() <= 99 && zeile.find('\n') == std::string::npos);
        zeichen += zeile.size();
    }
    pruefen(zeichen <= size);
    platform::install_game_files(nullptr);
    return 0;
}

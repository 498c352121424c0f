// Slot and list titles (".dir") of any bytes, read from disk as the load and save lists read them: the
// title is at most 99 characters with a line end only as its last one, and reading line after line
// takes the whole file, giving back its bytes with every CR LF as LF.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "fuzz_ordner.h"
#include "platform/core/game_files.h"
#include "state/spielstand_slots.h"

namespace {

void pruefen(bool bedingung) {
    if (!bedingung) std::abort();
}

std::string zeilenenden_gefaltet(std::string text) {
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Fuzzordner ordner;
    ordner.ablegen("user/save/0.dir", {data, size});
    platform::install_game_files(std::make_unique<platform::GameFiles>(
        platform::FileRoots{ordner.pfad() / "install", ordner.pfad() / "user", std::nullopt}));
    constexpr const char* pfad = "C:\\ZARNOVEK\\save\\0.dir";

    const auto titel = beschreibung_lesen(pfad);
    pruefen(titel.has_value() && titel->size() <= static_cast<size_t>(beschreibung_hoechstlaenge));
    const size_t zeilenende = titel->find('\n');
    pruefen(zeilenende == std::string::npos || zeilenende + 1 == titel->size());

    auto datei = platform::game_files().open(pfad, platform::OpenMode::read);
    pruefen(datei != nullptr);
    std::string alles, zeile;
    while (datei->read_line(zeile)) {
        pruefen(zeile.size() <= static_cast<size_t>(beschreibung_hoechstlaenge));
        alles += zeile;
    }
    pruefen(datei->tell() == static_cast<int64_t>(size));
    pruefen(alles == zeilenenden_gefaltet(std::string(reinterpret_cast<const char*>(data), size)));
    datei.reset();
    platform::install_game_files(nullptr);
    return 0;
}

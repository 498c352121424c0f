// The settings file of any bytes, read from disk and written back as the game does: reading never
// fails, the values written read back, writing them again leaves the file as it is, and a file over
// the size limit or holding a zero byte is neither read nor overwritten, only replaced whole when the
// writer asks for that, its bytes kept beside the new file.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "fuzz_ordner.h"
#include "platform/core/game_files.h"
#include "platform/core/ini_file.h"

namespace {

void pruefen(bool bedingung) {
    if (!bedingung) std::abort();
}

std::string inhalt(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform;
    const Fuzzordner ordner;
    ordner.ablegen("user/zarnovek.ini", {data, size});
    const GameFiles dateien(FileRoots{ordner.pfad() / "install", ordner.pfad() / "user", std::nullopt});
    constexpr const char* pfad = "C:\\ZARNOVEK\\zarnovek.ini";

    ini::read_int(dateien, pfad, "ANZEIGE", "Breite", 0);
    const ini::Entry werte[] = {{"Audio", "0"}, {"Scrollspeed", "3"}};
    const bool geschrieben = ini::write_strings(dateien, pfad, "OPTIONEN", werte);
    const bool lesbar = static_cast<int64_t>(size) <= read_limit(FileKind::ini) && std::find(data, data + size, 0) == data + size;
    pruefen(geschrieben == lesbar);
    pruefen(ini::unreadable(dateien, pfad) == !lesbar);
    if (!geschrieben) {
        pruefen(ini::write_strings(dateien, pfad, "OPTIONEN", werte, true));
        pruefen(inhalt(ordner.pfad() / "user/zarnovek.ini") == "[OPTIONEN]\r\nAudio=0\r\nScrollspeed=3\r\n");
        pruefen(inhalt(ordner.pfad() / "user/zarnovek.ini.alt") == std::string(data, data + size));
        return 0;
    }
    pruefen(ini::read_int(dateien, pfad, "optionen", "AUDIO", -1) == 0);
    pruefen(ini::read_int(dateien, pfad, "OPTIONEN", "Scrollspeed", -1) == 3);
    const std::string erstes = inhalt(ordner.pfad() / "user/zarnovek.ini");
    pruefen(ini::write_strings(dateien, pfad, "OPTIONEN", werte));
    pruefen(inhalt(ordner.pfad() / "user/zarnovek.ini") == erstes);
    pruefen(!std::filesystem::exists(ordner.pfad() / "user/zarnovek.ini.alt"));  // nothing of it went
    return 0;
}

// Default data set generator: runs every registered step into the data folder.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <fstream>
#include <map>
#include <string_view>

#include "datagen.h"
#include "karte.h"

namespace datagen {
namespace {
// The map is built on the first call, so it exists before any Register in another file is
// constructed during static start-up; being a std::map, it hands the steps out in the order of
// their names.
std::map<std::string, Step>& steps() {
    static std::map<std::string, Step> all;
    return all;
}
}  // namespace

// emplace keeps the first step registered under a name; a second registration with the same name
// is dropped.
Register::Register(const char* name, Step step) { steps().emplace(name, std::move(step)); }

void Output::write(std::string_view relative, std::span<const uint8_t> bytes) const {
    const std::filesystem::path path = root_ / std::filesystem::path(std::string(relative));
    std::filesystem::create_directories(path.parent_path());
    // Missing folders are created first and an existing file is truncated. The stream is checked
    // only after writing, and any failure throws with the full path.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

void Output::write_text(std::string_view relative, std::string_view text) const {
    // Passes the text's bytes unchanged, with no terminator and no line-ending conversion.
    write(relative, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace datagen

int main(int argc, char** argv) {
    // With --galerie the contact sheets of an already written data folder go to its galerie/ folder.
    if (argc == 3 && std::string_view(argv[1]) == "--galerie") {
        try {
            karte::galerie_schreiben(datagen::Output{std::filesystem::path(argv[2])});
        } catch (const std::exception& e) {
            std::fprintf(stderr, "zarnovek-datagen: gallery failed: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: zarnovek-datagen DATA_DIR | zarnovek-datagen --galerie DATA_DIR\n");
        return 2;
    }
    const datagen::Output out{std::filesystem::path(argv[1])};
    // The first step that throws stops the run with exit code 1; code 2 is for wrong arguments.
    for (const auto& [name, step] : datagen::steps()) {
        try {
            step(out);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "zarnovek-datagen: step %s failed: %s\n", name.c_str(), e.what());
            return 1;
        }
    }
    return 0;
}

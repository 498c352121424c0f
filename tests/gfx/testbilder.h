#pragma once
// Small pictures and a game-file folder for the picture tests.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gfx/dib_writer.h"
#include "platform/core/game_files.h"
#include "platform/core/surface.h"
#include "support/testordner.h"

namespace testbilder {

// Every pixel different enough to tell rows and columns apart: value = (x + 7 * y) % 251 + 1.
inline platform::Surface muster(int w, int h) {
    platform::Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.row(y)[x] = static_cast<uint8_t>((x + 7 * y) % 251 + 1);
    for (int i = 0; i < 256; ++i) s.colours[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7};
    return s;
}

// A program folder of its own, installed as the process's game files.
class Spielordner {
public:
    Spielordner() {
        std::filesystem::create_directories(basis_ / "install");
        platform::install_game_files(std::make_unique<platform::GameFiles>(
            platform::FileRoots{basis_ / "install", basis_ / "user", std::nullopt}));
    }
    Spielordner(const Spielordner&) = delete;
    Spielordner& operator=(const Spielordner&) = delete;

    // Puts a file into the program folder; returns its game path.
    std::string ablegen(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(basis_ / "install" / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return pfad(name);
    }
    static std::string pfad(const std::string& name) { return "C:\\ZARNOVEK\\" + name; }

private:
    testhilfe::Testordner ordner_{"gfx"};
    std::filesystem::path basis_ = ordner_.pfad();
};

}  // namespace testbilder

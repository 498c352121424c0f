#pragma once
// For fuzz targets that read real files: a fresh folder below the temporary folder for one input,
// removed with everything in it when the input is done.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

class Fuzzordner {
public:
    Fuzzordner() : pfad_(std::filesystem::temp_directory_path() / ("zarnovek-fuzz-" + std::to_string(::getpid()))) {
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
        std::filesystem::create_directories(pfad_);
    }
    ~Fuzzordner() {
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    Fuzzordner(const Fuzzordner&) = delete;
    Fuzzordner& operator=(const Fuzzordner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    // Writes `bytes` as the file `relativ` below the folder, creating its folders.
    void ablegen(const std::string& relativ, std::span<const uint8_t> bytes) const {
        std::filesystem::create_directories((pfad_ / relativ).parent_path());
        std::ofstream(pfad_ / relativ, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path pfad_;
};

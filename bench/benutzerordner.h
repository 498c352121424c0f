#pragma once
// A scratch folder as the user folder of the benchmarks' game files: what their games write (the
// autosave, the high-score list) never lands in the data set, where the tests read it. One for the
// process, removed at its end.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

inline const std::filesystem::path& bench_benutzerordner() {
    struct Ordner {
        std::filesystem::path pfad = std::filesystem::temp_directory_path() /
                                     ("zarnovek-bench-" + std::to_string(::getpid()));
        Ordner() { std::filesystem::create_directories(pfad); }
        ~Ordner() {
            std::error_code fehler;
            std::filesystem::remove_all(pfad, fehler);
        }
    };
    static const Ordner ordner;
    return ordner.pfad;
}

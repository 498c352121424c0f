#pragma once
// The default data set generator: each file of tools/datagen/ registers the steps that write its files.
// Steps write into the data folder, laid out as the program directory expects; the CD folder is the
// same tree (see the README of the data folder written by main.cpp).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

class Output {
public:
    explicit Output(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }
    // Writes a file below the data folder (forward slashes, folders created); throws on failure.
    void write(std::string_view relative, std::span<const uint8_t> bytes) const;
    void write_text(std::string_view relative, std::string_view text) const;

private:
    std::filesystem::path root_;
};

using Step = std::function<void(const Output&)>;

// Registers a step at static initialisation; steps run in name order so the output is stable.
struct Register {
    Register(const char* name, Step step);
};

}  // namespace datagen

#define DATAGEN_CONCAT2(a, b) a##b
#define DATAGEN_CONCAT(a, b) DATAGEN_CONCAT2(a, b)
// DATAGEN_STEP("fonts") { out.write(...); }
#define DATAGEN_STEP(name)                                                                    \
    static void DATAGEN_CONCAT(datagen_step_, __LINE__)(const datagen::Output& out);          \
    static const datagen::Register DATAGEN_CONCAT(datagen_reg_, __LINE__)(                    \
        name, DATAGEN_CONCAT(datagen_step_, __LINE__));                                       \
    static void DATAGEN_CONCAT(datagen_step_, __LINE__)(const datagen::Output& out)

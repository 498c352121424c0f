// Every fuzz target on each file of its seed corpus and on every cut of it (truncation is the common
// damage), with every compiler: the seeds keep working where no fuzzer runs. One test suite per seed
// file, FuzzReplay/TARGET/SEED, so ctest spreads the slow ones over the cores.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_targets.h"

namespace {

namespace fs = std::filesystem;

class SeedReplay : public ::testing::Test {
public:
    SeedReplay(const FuzzTarget& target, fs::path seed) : target_(target), seed_(std::move(seed)) {}
    void TestBody() override {
        std::ifstream in(seed_, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        target_.run(bytes.data(), bytes.size());
        for (size_t cut = 0; cut < bytes.size(); cut += 1 + bytes.size() / 64) target_.run(bytes.data(), cut);
    }

private:
    const FuzzTarget& target_;
    fs::path seed_;
};

class NoSeeds : public ::testing::Test {
public:
    explicit NoSeeds(fs::path corpus) : corpus_(std::move(corpus)) {}
    void TestBody() override { ADD_FAILURE() << "no seeds in " << corpus_; }

private:
    fs::path corpus_;
};

// Test names hold no dots: they separate suite and test in filters.
std::string name_of(const fs::path& seed) {
    std::string name = seed.filename().string();
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

const bool registered = [] {
    for (const FuzzTarget& target : fuzz_targets()) {
        const fs::path corpus = fs::path(ZARNOVEK_FUZZ_CORPUS) / std::string(target.name);
        std::vector<fs::path> seeds;
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(corpus, ec))
            if (entry.is_regular_file()) seeds.push_back(entry.path());
        std::sort(seeds.begin(), seeds.end());
        const std::string suite = "FuzzReplay/" + std::string(target.name);
        if (seeds.empty())
            ::testing::RegisterTest(suite.c_str(), "Seeds", nullptr, nullptr, __FILE__, __LINE__,
                                    [corpus]() -> ::testing::Test* { return new NoSeeds(corpus); });
        for (const fs::path& seed : seeds)
            ::testing::RegisterTest((suite + "/" + name_of(seed)).c_str(), "SeedAndItsCuts", nullptr, nullptr,
                                    __FILE__, __LINE__,
                                    [&target, seed]() -> ::testing::Test* { return new SeedReplay(target, seed); });
    }
    return true;
}();

}  // namespace

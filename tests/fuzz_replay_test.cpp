// Every fuzz target on its seed corpus and on every file cut short (the common damage), with every
// compiler: the seeds keep working where no fuzzer runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_targets.h"

namespace {

class FuzzReplay : public ::testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzReplay, SeedsAndTheirTruncations) {
    const FuzzTarget& target = GetParam();
    const std::filesystem::path corpus = std::filesystem::path(ZARNOVEK_FUZZ_CORPUS) / std::string(target.name);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        target.run(bytes.data(), bytes.size());
        for (size_t cut = 0; cut < bytes.size(); cut += 1 + bytes.size() / 64) target.run(bytes.data(), cut);
        ++files;
    }
    EXPECT_GT(files, 0) << "no seeds in " << corpus;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(fuzz_targets()),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) { return std::string(info.param.name); });

}  // namespace

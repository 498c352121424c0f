#pragma once
// Every fuzz target of fuzz/, by name ("ini_file_fuzz"), for the fuzzing program and the corpus replay.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

struct FuzzTarget {
    std::string_view name;
    int (*run)(const uint8_t* data, size_t size);
};

const std::vector<FuzzTarget>& fuzz_targets();

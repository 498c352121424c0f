// The libFuzzer program of all fuzz targets: the first argument names the target, the rest are
// libFuzzer's. A crash is reproduced with the same name: zarnovek_fuzz NAME crash-FILE.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_targets.h"

namespace {

const FuzzTarget* chosen = nullptr;

// Runs of its own that libFuzzer starts (-fork, -merge) get the name through the environment.
constexpr const char* target_variable = "ZARNOVEK_FUZZ_TARGET";

const FuzzTarget* find(std::string_view name) {
    for (const FuzzTarget& t : fuzz_targets())
        if (t.name == name) return &t;
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (const char* inherited = std::getenv(target_variable)) chosen = find(inherited);
    if (chosen == nullptr && *argc >= 2) {
        chosen = find((*argv)[1]);
        if (chosen != nullptr) {
            // libFuzzer must not take the name for a corpus folder.
            for (int i = 1; i + 1 < *argc; ++i) (*argv)[i] = (*argv)[i + 1];
            --*argc;
            ::setenv(target_variable, std::string(chosen->name).c_str(), 1);
        }
    }
    if (chosen == nullptr) {
        std::fputs("usage: zarnovek_fuzz TARGET [libFuzzer options] [corpus folders]\ntargets:", stderr);
        for (const FuzzTarget& t : fuzz_targets()) std::fprintf(stderr, " %.*s", static_cast<int>(t.name.size()), t.name.data());
        std::fputs("\n", stderr);
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return chosen->run(data, size); }

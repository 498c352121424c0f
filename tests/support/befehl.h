#pragma once
// Runs a shell command for the tests that start our executables, collecting its output and exit code.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testhilfe {

struct Befehlsergebnis {
    int exit_code = -1;
    std::string output;
};

inline Befehlsergebnis befehl_ausfuehren(const std::string& command) {
    Befehlsergebnis r;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return r;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) r.output += buffer.data();
    const int status = ::pclose(pipe);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace testhilfe

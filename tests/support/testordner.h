#pragma once
// A folder of the running test's own below the temporary folder: empty at the start, and removed with
// everything in it at the end, read-only folders too. The test's name goes into the folder's name with
// anything but letters, digits, '-' and '_' replaced, as parameterised tests have a '/' in theirs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string>

namespace testhilfe {

class Testordner {
public:
    explicit Testordner(const std::string& art) {
        std::string name = "zarnovek-" + art + "-" + std::to_string(::getpid());
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
            name += std::string("-") + info->test_suite_name() + "-" + info->name();
        for (char& c : name)
            if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-') c = '_';
        pfad_ = std::filesystem::temp_directory_path() / name;
        entfernen();
        std::filesystem::create_directories(pfad_);
    }
    ~Testordner() { entfernen(); }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }

private:
    // Folders must be writable and searchable to be emptied; links are not followed.
    static void freigeben(const std::filesystem::path& p) {
        std::error_code ec;
        if (!std::filesystem::is_directory(std::filesystem::symlink_status(p, ec))) return;
        std::filesystem::permissions(p, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        for (const auto& eintrag : std::filesystem::directory_iterator(p, ec)) freigeben(eintrag.path());
    }
    void entfernen() const {
        freigeben(pfad_);
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }

    std::filesystem::path pfad_;
};

}  // namespace testhilfe

/*
 * Tests how GameFiles maps the game's drive-letter paths onto host folders. Drive C's ZARNOVEK
 * folder reads from a user layer laid over an install layer, and drive D reads from a CD root and
 * a CD game folder; the other paths tried here are refused. Names match in any case and with
 * either separator, and writes land in the user folder. Opens accept regular files only, and whole
 * reads stop at a limit set per kind. A fault seam lets chosen disk steps fail, to check that a
 * failing create, write, close, replace, link or remove leaves the files as they were.
 */
#include "platform/core/game_files.h"
#include "support/testordner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Each test gets its own folder with install and cd roots. files() builds a GameFiles over that
// folder and maps drive D only when with_cd is true.
class GameFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(base_ / "install");
        fs::create_directories(base_ / "cd");
        // The user folder does not exist yet: the first write creates it.
    }

    GameFiles files(bool with_cd = true) const {
        FileRoots roots{base_ / "install", base_ / "user", std::nullopt};
        if (with_cd) roots.cd = base_ / "cd";
        return GameFiles(roots);
    }
    void put(const fs::path& relative, const std::string& bytes) const {
        fs::create_directories((base_ / relative).parent_path());
        std::ofstream(base_ / relative, std::ios::binary) << bytes;
    }
    std::string host_text(const fs::path& relative) const {
        std::ifstream in(base_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Sizes the buffer from size(), then shrinks it to what read returned, so a short read leaves
    // no trailing NUL bytes.
    static std::string read_all(File& file) {
        std::string out(static_cast<size_t>(file.size()), '\0');
        out.resize(file.read(out.data(), out.size()));
        return out;
    }

    // base_ is initialised from folder_, so folder_ must stay declared first.
    testhilfe::Testordner folder_{"files"};
    fs::path base_ = folder_.pfad();
};

TEST_F(GameFilesTest, VirtualPathsMapWithAnyCaseAndEitherSeparator) {
    put("install/Mission/M1_1.LVL", "level");
    put("cd/zarnovek/FX/fx_2_1.wav", "wave");
    const GameFiles f = files();
    // With a CD root given, the CD appears as drive D.
    EXPECT_EQ(f.cd_drive_letter(), 'D');

    // Case, a doubled separator and a "." segment are all folded away, so each spelling reaches
    // Mission/M1_1.LVL.
    for (const char* path : {"C:\\ZARNOVEK\\mission\\m1_1.lvl", "c:/zarnovek/MISSION/m1_1.lvl",
                             "C:\\Zarnovek\\\\mission\\.\\M1_1.lvl"}) {
        auto file = f.open(path, OpenMode::read);
        ASSERT_NE(file, nullptr) << path;
        EXPECT_EQ(read_all(*file), "level") << path;
    }
    auto wave = f.open("d:\\ZARNOVEK\\fx\\FX_2_1.WAV", OpenMode::read);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(read_all(*wave), "wave");
    // host_path_for_read returns the host's own spelling, FX in capitals, not the spelling that
    // was asked for.
    EXPECT_EQ(f.host_path_for_read("D:\\zarnovek\\fx\\fx_2_1.wav"), base_ / "cd/zarnovek/FX/fx_2_1.wav");
}

TEST_F(GameFilesTest, TheCdGameFolderMapsOnItsOwnAndWinsOverACdCopy) {
    put("data/FX/fx_2_1.wav", "data wave");
    put("data/Mission/m1_1.txt", "data briefing");
    put("cd/zarnovek/fx/fx_2_1.wav", "copy wave");
    put("cd/readme.txt", "copy readme");

    FileRoots game_folder_only{base_ / "install", base_ / "user", std::nullopt};
    // With only cd_game_folder set, drive D still exists, but it stands for its ZARNOVEK folder
    // and nothing beside it.
    game_folder_only.cd_game_folder = base_ / "data";
    const GameFiles only(game_folder_only);
    EXPECT_EQ(only.cd_drive_letter(), 'D');
    EXPECT_EQ(only.host_path_for_read("D:\\zarnovek\\fx\\fx_2_1.wav"), base_ / "data/FX/fx_2_1.wav");
    auto wave = only.open("d:/ZARNOVEK/fx/FX_2_1.WAV", OpenMode::read);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(read_all(*wave), "data wave");
    // list returns host names, here m1_1.txt found through the folder spelled Mission on the host.
    EXPECT_EQ(only.list("D:\\Zarnovek\\mission"), std::vector<std::string>{"m1_1.txt"});
    // Only the game folder is there: the rest of the CD, climbing out and writing are refused.
    for (const char* path : {"D:\\readme.txt", "D:\\zarnovek\\..\\cd\\readme.txt", "D:\\zarnovekx\\fx\\fx_2_1.wav"})
        EXPECT_FALSE(only.exists(path)) << path;
    // The refusal covers ZARNOVEKX as well, so the game folder is not matched by prefix. Writes
    // are refused too: neither create nor read_write opens in the game folder, and no file appears
    // there.
    EXPECT_EQ(only.open("D:\\zarnovek\\new.txt", OpenMode::create), nullptr);
    EXPECT_EQ(only.open("D:\\zarnovek\\fx\\fx_2_1.wav", OpenMode::read_write), nullptr);
    EXPECT_FALSE(fs::exists(base_ / "data/new.txt"));

    FileRoots both = game_folder_only;
    both.cd = base_ / "cd";
    const GameFiles f(both);
    // With both roots, the game folder serves D:\ZARNOVEK ahead of the CD copy, while the rest of
    // drive D comes from the CD root.
    EXPECT_EQ(read_all(*f.open("D:\\zarnovek\\fx\\fx_2_1.wav", OpenMode::read)), "data wave");
    EXPECT_EQ(read_all(*f.open("D:\\README.TXT", OpenMode::read)), "copy readme");
}

TEST_F(GameFilesTest, RefusedAndMissingPaths) {
    put("install/a.txt", "x");
    put("secret.txt", "outside");
    const GameFiles f = files();
    // Each path is refused both for reading and for creating, and is reported as absent.
    for (const char* path : {
             "C:\\ZARNOVEK\\..\\secret.txt",     // climbing out
             "C:\\ZARNOVEK\\sub\\..\\a.txt",     // ".." anywhere, even when it would stay inside
             "C:\\OTHER\\a.txt",                 // another folder of drive C
             "C:\\a.txt",                        //
             "E:\\a.txt",                        // an unknown drive
             "D:\\..\\secret.txt",               //
             "C:ZARNOVEK\\a.txt",                // drive-relative
             "a.txt",                            // relative
             "\\ZARNOVEK\\a.txt",                //
         }) {
        EXPECT_EQ(f.open(path, OpenMode::read), nullptr) << path;
        EXPECT_EQ(f.open(path, OpenMode::create), nullptr) << path;
        EXPECT_FALSE(f.exists(path)) << path;
    }
    EXPECT_EQ(f.open("C:\\ZARNOVEK\\missing.txt", OpenMode::read), nullptr);
    EXPECT_EQ(f.open("C:\\ZARNOVEK\\missing.txt", OpenMode::read_write), nullptr);
    EXPECT_FALSE(f.exists("C:\\ZARNOVEK\\missing.txt"));
    // An absolute host path is not a game path, so the host name of secret.txt opens nothing.
    const std::string host = (base_ / "secret.txt").string();
    EXPECT_EQ(f.open(host, OpenMode::read), nullptr);
    // The refused creates above must not have made files or folders in the user layer along the
    // way.
    EXPECT_FALSE(fs::exists(base_ / "user/secret.txt"));
    EXPECT_FALSE(fs::exists(base_ / "user/OTHER"));
    EXPECT_EQ(f.open("C:\\ZARNOVEK", OpenMode::read), nullptr);  // a folder is no file

    const GameFiles no_cd = files(false);
    // Without a CD the drive letter becomes Z, and neither Z nor D opens anything.
    EXPECT_EQ(no_cd.cd_drive_letter(), 'Z');
    EXPECT_EQ(no_cd.open("Z:\\a.txt", OpenMode::read), nullptr);
    EXPECT_EQ(no_cd.open("D:\\a.txt", OpenMode::read), nullptr);

    // Nothing installed: every path is refused rather than landing somewhere relative.
    const GameFiles empty(FileRoots{});
    EXPECT_EQ(empty.open("C:\\ZARNOVEK\\a.txt", OpenMode::create), nullptr);
    // With no user folder there is nowhere to write.
    EXPECT_FALSE(empty.user_folder_writable());
}

TEST_F(GameFilesTest, ReadsFallBackToInstallAndWritesLandInUserFolder) {
    put("install/zarnovek.ini", "installed");
    put("install/save/0.dir", "slot");
    const GameFiles f = files();

    // The user layer lacks the file, so the read falls back to the install layer.
    EXPECT_EQ(read_all(*f.open("C:\\ZARNOVEK\\zarnovek.ini", OpenMode::read)), "installed");
    // An installed file counts as read-only: it is never changed in place.
    EXPECT_EQ(f.open("C:\\ZARNOVEK\\save\\0.dir", OpenMode::read_write), nullptr);
    EXPECT_FALSE(f.remove("C:\\ZARNOVEK\\save\\0.dir"));

    {
        // A create with a different case makes a new user file; the installed file keeps its
        // bytes.
        auto out = f.open("C:\\ZARNOVEK\\ZARNOVEK.INI", OpenMode::create);
        ASSERT_NE(out, nullptr);
        EXPECT_TRUE(out->write_text("mine"));
    }
    EXPECT_EQ(host_text("install/zarnovek.ini"), "installed");
    // No user file of that name existed, so the new file takes the requested spelling,
    // ZARNOVEK.INI.
    EXPECT_EQ(host_text("user/ZARNOVEK.INI"), "mine");
    EXPECT_EQ(read_all(*f.open("c:\\zarnovek\\zarnovek.ini", OpenMode::read)), "mine");  // the user layer wins

    // Folders are created on the way; the CD is never written.
    ASSERT_NE(f.open("C:\\ZARNOVEK\\save\\deep\\1.lvl", OpenMode::create), nullptr);
    // save/deep did not exist in the user layer, so the create made both folders.
    EXPECT_TRUE(fs::is_regular_file(base_ / "user/save/deep/1.lvl"));
    EXPECT_EQ(f.open("D:\\new.txt", OpenMode::create), nullptr);
    EXPECT_TRUE(f.user_folder_writable());
}

TEST_F(GameFilesTest, WritingReusesAnExistingNameOfOtherCase) {
    put("user/Save/LastSave.LVL", "old");
    const GameFiles f = files();
    {
        // Create reuses the existing user name case-insensitively, Save/LastSave.LVL, instead of
        // making save/lastsave.lvl beside it.
        auto out = f.open("C:\\ZARNOVEK\\save\\lastsave.lvl", OpenMode::create);
        ASSERT_NE(out, nullptr);
        out->write_text("new");
    }
    EXPECT_EQ(host_text("user/Save/LastSave.LVL"), "new");
    EXPECT_FALSE(fs::exists(base_ / "user/save"));
    EXPECT_EQ(f.host_path_for_write("C:\\ZARNOVEK\\SAVE\\lastsave.lvl"), base_ / "user/Save/LastSave.LVL");
    // For a new file, folders that exist keep their host spelling and missing parts take the
    // requested spelling: Save comes from the host, while Neu and x.lvl are kept as asked.
    EXPECT_EQ(f.host_path_for_write("C:\\ZARNOVEK\\save\\Neu\\x.lvl"), base_ / "user/Save/Neu/x.lvl");
}

TEST_F(GameFilesTest, ReadWriteOpenFailsOnReadOnlyFileAndMissingFile) {
    put("user/save/lastsave.lvl", "level");
    put("user/save/autosave.lvl", "level");
    // The file is left read-only. read_write and create must then fail rather than change it,
    // while read still works.
    fs::permissions(base_ / "user/save/lastsave.lvl", fs::perms::owner_read | fs::perms::group_read);
    const GameFiles f = files();
    EXPECT_EQ(f.open("C:\\ZARNOVEK\\save\\lastsave.lvl", OpenMode::read_write), nullptr);
    EXPECT_EQ(f.open("C:\\ZARNOVEK\\save\\lastsave.lvl", OpenMode::create), nullptr);
    EXPECT_NE(f.open("C:\\ZARNOVEK\\save\\lastsave.lvl", OpenMode::read), nullptr);
    EXPECT_NE(f.open("C:\\ZARNOVEK\\save\\AUTOSAVE.lvl", OpenMode::read_write), nullptr);
    // read_write never creates: a missing file fails, and nothing appears.
    EXPECT_EQ(f.open("C:\\ZARNOVEK\\save\\3.lvl", OpenMode::read_write), nullptr);
    EXPECT_FALSE(fs::exists(base_ / "user/save/3.lvl"));  // the test open creates nothing
}

TEST_F(GameFilesTest, OnlyRegularFilesOpenAndAPipeIsRefusedWithoutWaiting) {
    // Nobody ever writes to the pipe: an open that waited for a writer would never return. A device
    // would feed a whole-file read without end.
    fs::create_directories(base_ / "user/save/3.lvl");
    // These are four names that are not regular files: a pipe, two links to devices, and a folder
    // with a file's name.
    ASSERT_EQ(::mkfifo((base_ / "user/zarnovek.ini").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", base_ / "user/save/best.sav");
    fs::create_symlink("/dev/full", base_ / "user/save/1.lvl");
    const GameFiles f = files();
    for (const char* path : {"C:\\ZARNOVEK\\zarnovek.ini", "C:\\ZARNOVEK\\save\\best.sav", "C:\\ZARNOVEK\\save\\1.lvl",
                             "C:\\ZARNOVEK\\save\\3.lvl"}) {
        for (const OpenMode mode : {OpenMode::read, OpenMode::read_write, OpenMode::create})
            EXPECT_EQ(f.open(path, mode), nullptr) << path << " mode " << static_cast<int>(mode);
        // read_whole goes through the same check and returns nullopt for each of them.
        EXPECT_EQ(f.read_whole(path, FileKind::ini), std::nullopt) << path;
    }
}

TEST_F(GameFilesTest, WholeReadsStopAtTheirKindsLimit) {
    // One case: a file size, and whether a whole read of that kind is expected to succeed.
    struct Fall {
        FileKind kind;
        int64_t size;
        bool read;
    };
    // The level case reads cursor + 1 bytes, more than a cursor table may, which shows the limit
    // belongs to the kind and not to the file.
    constexpr int64_t ini = read_limit(FileKind::ini), cursor = read_limit(FileKind::cursor_table);
    for (const Fall& fall : {Fall{FileKind::ini, 0, true}, Fall{FileKind::ini, ini, true},
                             Fall{FileKind::ini, ini + 1, false}, Fall{FileKind::cursor_table, cursor, true},
                             Fall{FileKind::cursor_table, cursor + 1, false}, Fall{FileKind::level, cursor + 1, true}}) {
        // The same file is recreated each round, and resize_file pads it with zero bytes to the
        // wanted size.
        put("install/data.bin", "");
        fs::resize_file(base_ / "install/data.bin", static_cast<uintmax_t>(fall.size));
        const auto bytes = files().read_whole("C:\\ZARNOVEK\\data.bin", fall.kind);
        ASSERT_EQ(bytes.has_value(), fall.read) << fall.size;
        if (bytes) {
            EXPECT_EQ(static_cast<int64_t>(bytes->size()), fall.size);
        }
    }
    // A missing file also gives nullopt.
    EXPECT_EQ(files().read_whole("C:\\ZARNOVEK\\none.bin", FileKind::ini), std::nullopt);
}

TEST_F(GameFilesTest, TheFaultSeamFailsEachChangeAsTheDiskWould) {
    put("user/save/0.lvl", "old");
    GameFiles f = files();
    std::vector<std::string> steps;
    std::optional<FileStep> failing;
    // The seam is called at each disk step with the game path, and returning true makes that step
    // fail. Each call is logged so that the order of steps can be checked.
    f.set_fault_seam([&](FileStep step, std::string_view path) {
        steps.push_back(std::to_string(static_cast<int>(step)) + " " + std::string(path));
        return step == failing;
    });
    const std::string slot = "C:\\ZARNOVEK\\save\\0.lvl", draft = "C:\\ZARNOVEK\\save\\0.tmp",
                      kept = "C:\\ZARNOVEK\\save\\0.alt";

    failing = FileStep::create;
    EXPECT_EQ(f.open(draft, OpenMode::create), nullptr);
    failing = FileStep::write;
    // The create succeeds, but the failing write reports 0 bytes written.
    EXPECT_EQ(f.open(draft, OpenMode::create)->write("new", 3), 0u);
    // A close that fails loses what was written, as on a network file system.
    for (const std::optional<FileStep> fehler : {std::optional{FileStep::close}, std::optional<FileStep>{}}) {
        failing = fehler;
        auto file = f.open(draft, OpenMode::create);
        EXPECT_TRUE(file->write_text("new"));
        // close returns false when its step fails, and true when nothing fails.
        EXPECT_EQ(file->close(), !fehler);
    }
    failing = std::nullopt;
    // Traced: the failed create logs only 0, the failed write logs 0 then 1, and each close round
    // logs 0, 1, 5. So create is 0, write is 1 and close is 5 as integers. The file left after the
    // failed write logs no close step when it is dropped.
    EXPECT_EQ(steps, (std::vector<std::string>{"0 " + draft, "0 " + draft, "1 " + draft, "0 " + draft, "1 " + draft,
                                               "5 " + draft, "0 " + draft, "1 " + draft, "5 " + draft}));

    // replace and remove each fail through their own step, and leave 0.lvl, 0.tmp and the absent
    // 0.alt as they were.
    const std::pair<FileStep, std::function<bool()>> changes[] = {
        {FileStep::replace, [&] { return f.replace(draft, slot); }},
        {FileStep::remove, [&] { return f.remove(draft); }},
    };
    for (const auto& [step, change] : changes) {
        failing = step;
        EXPECT_FALSE(change()) << static_cast<int>(step);
        EXPECT_EQ(host_text("user/save/0.lvl"), "old");
        EXPECT_EQ(host_text("user/save/0.tmp"), "new");
        EXPECT_FALSE(fs::exists(base_ / "user/save/0.alt"));
    }
    failing = std::nullopt;

    // A second name keeps the old file through a replace, and puts it back.
    EXPECT_TRUE(f.link(slot, kept));
    // link gave 0.lvl the second name 0.alt, so when replace moves 0.tmp over 0.lvl, the old bytes
    // live on under 0.alt.
    EXPECT_TRUE(f.replace(draft, slot));
    EXPECT_EQ(host_text("user/save/0.lvl"), "new");
    // Replacing back from 0.alt restores "old" and takes the 0.alt name away, since replace moves
    // rather than copies.
    EXPECT_TRUE(f.replace(kept, slot));
    EXPECT_EQ(host_text("user/save/0.lvl"), "old");
    EXPECT_FALSE(f.exists(kept));
}

// Where no hard link can be made (a file system without them, another user's file), the second name is
// a copy with the file's bytes and permissions. It never takes a name that is there, not even that of a
// link to nothing, and a copy that fails leaves nothing behind.
TEST_F(GameFilesTest, ASecondNameIsACopyWhereNoLinkCanBeMade) {
    put("user/save/0.lvl", "old");
    const auto private_file = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(base_ / "user/save/0.lvl", private_file);
    GameFiles f = files();
    std::vector<FileStep> failing;
    f.set_fault_seam([&](FileStep step, std::string_view) {
        return std::find(failing.begin(), failing.end(), step) != failing.end();
    });
    const std::string slot = "C:\\ZARNOVEK\\save\\0.lvl", kept = "C:\\ZARNOVEK\\save\\0.alt";
    const fs::path kept_host = base_ / "user/save/0.alt";

    // With link failing, link falls back to a copy. A fault in the copy's create, write or close
    // must then leave nothing at 0.alt, not even a link to nothing.
    for (const FileStep step : {FileStep::create, FileStep::write, FileStep::close}) {
        failing = {FileStep::link, step};
        EXPECT_FALSE(f.link(slot, kept)) << static_cast<int>(step);
        EXPECT_FALSE(fs::exists(fs::symlink_status(kept_host))) << static_cast<int>(step);
    }
    failing = {FileStep::link};
    // With only link failing, the copy succeeds. It is a separate file, as the original's
    // unchanged link count of 1 shows, and it carries the original's owner-only permissions.
    ASSERT_TRUE(f.link(slot, kept));
    EXPECT_EQ(host_text("user/save/0.alt"), "old");
    EXPECT_EQ(fs::hard_link_count(base_ / "user/save/0.lvl"), 1u);
    EXPECT_EQ(fs::status(kept_host).permissions(), private_file);

    fs::remove(kept_host);
    // A link to nothing now sits at 0.alt. link refuses it both as a hard link and as a copy, and
    // neither path follows it to create nowhere.
    fs::create_symlink(base_ / "nowhere", kept_host);
    for (const std::vector<FileStep>& fails : {std::vector<FileStep>{}, std::vector{FileStep::link}}) {
        failing = fails;
        EXPECT_FALSE(f.link(slot, kept));
    }
    EXPECT_FALSE(fs::exists(base_ / "nowhere"));
    EXPECT_TRUE(fs::is_symlink(kept_host));
}

// A temporary is made anew: a link at its name is removed, never followed, so the file it leads to
// keeps its bytes and a link to nothing makes no file; an earlier temporary goes whole. A folder at the
// name stays, and the open fails.
TEST_F(GameFilesTest, ATemporaryIsMadeAnewAndNeverWrittenThroughALinkAtItsName) {
    put("victim.txt", "victim");
    put("user/save/1.lvl.tmp", "an earlier temporary, longer than the new one");
    fs::create_symlink(base_ / "victim.txt", base_ / "user/save/0.lvl.tmp");
    fs::create_symlink(base_ / "nowhere.txt", base_ / "user/save/2.lvl.tmp");
    fs::create_directories(base_ / "user/save/3.lvl.tmp");
    const GameFiles f = files();
    // create_new on 0 replaces a link to victim.txt, on 1 an earlier and longer temporary, and on
    // 2 a link to nothing. Each ends as a regular file holding only "new".
    for (const std::string name : {"0.lvl.tmp", "1.lvl.tmp", "2.lvl.tmp"}) {
        auto file = f.open("C:\\ZARNOVEK\\save\\" + name, OpenMode::create_new);
        ASSERT_NE(file, nullptr) << name;
        EXPECT_TRUE(file->write_text("new") && file->close());
        // symlink_status looks at the name itself, so a link left in place would fail this check.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(base_ / "user/save" / name))) << name;
        EXPECT_EQ(host_text("user/save/" + name), "new") << name;
    }
    EXPECT_EQ(host_text("victim.txt"), "victim");
    EXPECT_FALSE(fs::exists(base_ / "nowhere.txt"));
    // A folder at the name is not removed, and the open fails.
    EXPECT_EQ(f.open("C:\\ZARNOVEK\\save\\3.lvl.tmp", OpenMode::create_new), nullptr);
    EXPECT_TRUE(fs::is_directory(base_ / "user/save/3.lvl.tmp"));
}

// What a rewrite meets at a name: what is there, or what is at the end of the links there, wherever that
// lies.
TEST_F(GameFilesTest, ARewriteReachesWhatIsAtTheEndOfTheLinksAtTheName) {
    using Kind = RewriteTarget::Kind;
    put("elsewhere/settings.ini", "");
    put("user/plain.ini", "");
    fs::create_directories(base_ / "user/folder");
    ASSERT_EQ(::mkfifo((base_ / "user/pipe").c_str(), 0644), 0);
    const std::pair<const char*, fs::path> links[] = {
        {"direct", "../elsewhere/settings.ini"},
        {"chain", "direct"},
        {"to_nothing", base_ / "elsewhere/new.ini"},
        {"no_folder", "../gone/new.ini"},
        {"circle", "circle2"},
        {"circle2", "circle"},
        {"device", "/dev/null"},
        {"to_pipe", "pipe"},
    };
    // Relative link targets resolve against the link's own folder, user, so ../elsewhere lands
    // beside it.
    for (const auto& [name, to] : links) fs::create_symlink(to, base_ / "user" / name);
    // Each case gives the kind rewrite_target reports, the host path it ends on, and whether a
    // link stood at the name.
    const struct {
        const char* name;
        Kind kind;
        fs::path host;  // below the test's folder, or absolute
        bool linked;
    } cases[] = {
        {"plain.ini", Kind::file, "user/plain.ini", false},
        {"new.ini", Kind::missing, "user/new.ini", false},
        {"sub/new.ini", Kind::missing, "user/sub/new.ini", false},
        {"folder", Kind::folder, "user/folder", false},
        {"pipe", Kind::pipe, "user/pipe", false},
        {"direct", Kind::file, "elsewhere/settings.ini", true},
        {"chain", Kind::file, "elsewhere/settings.ini", true},
        {"to_nothing", Kind::missing, "elsewhere/new.ini", true},
        {"no_folder", Kind::no_folder, "gone/new.ini", true},
        {"circle", Kind::endless, {}, true},
        {"to_pipe", Kind::pipe, "user/pipe", true},
        {"device", Kind::device, "/dev/null", true},
    };
    const GameFiles f = files();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto target = f.rewrite_target(std::string("C:\\ZARNOVEK\\") + c.name);
        // Every name in the game folder yields a target, even circular links or a missing folder;
        // the kind tells these apart.
        ASSERT_TRUE(target.has_value());
        EXPECT_EQ(target->kind(), c.kind);
        // lexically_normal lets a host path reached through ../ compare equal to the plain path.
        if (!c.host.empty()) EXPECT_EQ(target->host().lexically_normal(), base_ / c.host);
        // link() names the link at the game path itself, not a later one in the chain, so chain
        // reports user/chain rather than user/direct.
        EXPECT_EQ(target->link(), c.linked ? std::optional(base_ / "user" / c.name) : std::nullopt);
    }
    // Only refused paths give nullopt: a .. segment, or drive D, which cannot be written.
    EXPECT_EQ(f.rewrite_target("C:\\ZARNOVEK\\..\\x.ini"), std::nullopt);
    EXPECT_EQ(f.rewrite_target("D:\\x.ini"), std::nullopt);
}

TEST_F(GameFilesTest, InUserFolderSeesTheUserLayerOnly) {
    put("install/save/0.lvl", "shipped");
    put("user/save/1.lvl", "own");
    const GameFiles f = files();
    // in_user_folder counts only files present in the user layer. link needs its source there, and
    // a second name on drive D is refused.
    EXPECT_FALSE(f.in_user_folder("C:\\ZARNOVEK\\save\\0.lvl"));
    EXPECT_TRUE(f.in_user_folder("C:\\ZARNOVEK\\SAVE\\1.LVL"));
    EXPECT_FALSE(f.link("C:\\ZARNOVEK\\save\\0.lvl", "C:\\ZARNOVEK\\save\\0.alt"));
    EXPECT_FALSE(f.link("C:\\ZARNOVEK\\save\\1.lvl", "D:\\1.alt"));
}

TEST_F(GameFilesTest, ShortReadsAndWritesReportTheirCount) {
    put("user/short.bin", "12345");
    const GameFiles f = files();
    // Opened read_write from the user layer, the file reads, seeks and writes in place.
    auto file = f.open("C:\\ZARNOVEK\\short.bin", OpenMode::read_write);
    ASSERT_NE(file, nullptr);
    char buffer[16];
    EXPECT_EQ(file->size(), 5);
    EXPECT_TRUE(file->seek(3));
    // Of 16 bytes asked for from offset 3 of a 5-byte file, 2 come back, and the position reaches
    // the end.
    EXPECT_EQ(file->read(buffer, sizeof buffer), 2u);
    EXPECT_EQ(file->tell(), 5);
    EXPECT_EQ(file->read(buffer, sizeof buffer), 0u);
    // A negative seek fails.
    EXPECT_FALSE(file->seek(-1));
    // Writing at the end, offset 5, extends the file to 7 bytes.
    EXPECT_EQ(file->write("67", 2), 2u);
    EXPECT_EQ(file->size(), 7);

    // open_host_file takes a host path directly. /dev/full accepts the open but every write fails
    // for lack of space, so write counts 0 and write_text reports false.
    auto full = open_host_file("/dev/full", OpenMode::create);
    // Hosts without /dev/full skip the rest.
    if (full == nullptr) GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(full->write("abc", 3), 0u);
    EXPECT_FALSE(full->write_text("abc"));
}

TEST_F(GameFilesTest, ReadLineKeepsLineEndAndFoldsCrLf) {
    const std::string long_line(150, 'x');
    // The lines end in CRLF, LF, and CRLF split across two literals, followed by a 150-character
    // line and a last line with a lone CR and no line end.
    put("install/slots.dir", "Erster\r\nZweiter\nletzte ohne Ende\r" "\n" + long_line + "\nA\rB");
    const GameFiles f = files();
    auto file = f.open("C:\\ZARNOVEK\\slots.dir", OpenMode::read);
    ASSERT_NE(file, nullptr);
    std::string line;
    ASSERT_TRUE(file->read_line(line));
    EXPECT_EQ(line, "Erster\n");
    ASSERT_TRUE(file->read_line(line));
    EXPECT_EQ(line, "Zweiter\n");
    ASSERT_TRUE(file->read_line(line));
    EXPECT_EQ(line, "letzte ohne Ende\n");
    ASSERT_TRUE(file->read_line(line));
    // The 150 x's come back as 99, then 51 plus the newline.
    EXPECT_EQ(line, std::string(99, 'x'));  // at most 99 characters; the rest is the next read
    ASSERT_TRUE(file->read_line(line));
    EXPECT_EQ(line, std::string(51, 'x') + "\n");
    ASSERT_TRUE(file->read_line(line));
    EXPECT_EQ(line, "A\rB");  // a lone CR stays
    // At end of file read_line returns false and empties line.
    EXPECT_FALSE(file->read_line(line));
    EXPECT_EQ(line, "");
}

TEST_F(GameFilesTest, ReplaceAndRemoveInUserFolder) {
    put("user/save/Slot1.lvl", "old");
    const GameFiles f = files();
    {
        auto out = f.open("C:\\ZARNOVEK\\save\\slot1.tmp", OpenMode::create);
        ASSERT_NE(out, nullptr);
        out->write_text("new");
    }
    // replace matches SLOT1.lvl to the existing Slot1.lvl and writes over that name.
    EXPECT_TRUE(f.replace("C:\\ZARNOVEK\\save\\slot1.tmp", "C:\\ZARNOVEK\\save\\SLOT1.lvl"));
    EXPECT_EQ(host_text("user/save/Slot1.lvl"), "new");
    EXPECT_FALSE(f.exists("C:\\ZARNOVEK\\save\\slot1.tmp"));
    // A missing source fails, and so does a destination on drive D.
    EXPECT_FALSE(f.replace("C:\\ZARNOVEK\\save\\gone.tmp", "C:\\ZARNOVEK\\save\\x.lvl"));
    EXPECT_FALSE(f.replace("C:\\ZARNOVEK\\save\\slot1.lvl", "D:\\x.lvl"));
    EXPECT_TRUE(f.remove("c:\\zarnovek\\SAVE\\slot1.LVL"));
    EXPECT_FALSE(f.exists("C:\\ZARNOVEK\\save\\slot1.lvl"));
}

TEST_F(GameFilesTest, ListMergesBothLayers) {
    put("install/Save/a.dir", "");
    put("install/Save/B.dir", "");
    put("user/save/b.DIR", "");
    put("user/save/c.dir", "");
    fs::create_directories(base_ / "user/save/folder");
    const GameFiles f = files();
    // The two layers merge into one entry per name, ignoring case. For B.dir and b.DIR the user
    // spelling wins, and the folder is left out.
    EXPECT_EQ(f.list("C:\\ZARNOVEK\\save"), (std::vector<std::string>{"a.dir", "b.DIR", "c.dir"}));
    EXPECT_TRUE(f.list("C:\\ZARNOVEK\\nothing").empty());
    // A path with .. lists nothing, as a missing folder does.
    EXPECT_TRUE(f.list("C:\\ZARNOVEK\\..").empty());
}

// blocker is a file, so the user folder below it can never be created, and the message must
// contain that path.
TEST_F(GameFilesTest, UserFolderThatCannotBeCreatedIsNamed) {
    put("blocker", "a file where the user folder should be");
    const GameFiles f(FileRoots{base_ / "install", base_ / "blocker" / "user", std::nullopt});
    std::string message;
    EXPECT_FALSE(f.user_folder_writable(&message));
    EXPECT_NE(message.find((base_ / "blocker" / "user").string()), std::string::npos) << message;
    EXPECT_EQ(f.open("C:\\ZARNOVEK\\zarnovek.ini", OpenMode::create), nullptr);
}

// Each install replaces the instance game_files() returns. A CD root or a game folder alone gives
// drive D, and with none installed game_files() still answers, with Z.
TEST(GameFilesInstance, InstalledInstanceIsUsed) {
    install_game_files(std::make_unique<GameFiles>(FileRoots{"/nonexistent-install", "/nonexistent-user", "/cd"}));
    EXPECT_EQ(game_files().cd_drive_letter(), 'D');
    FileRoots game_folder_only{"/nonexistent-install", "/nonexistent-user", std::nullopt};
    game_folder_only.cd_game_folder = "/data";
    install_game_files(std::make_unique<GameFiles>(game_folder_only));
    EXPECT_EQ(game_files().cd_drive_letter(), 'D');
    install_game_files(nullptr);
    EXPECT_EQ(game_files().cd_drive_letter(), 'Z');
    // program_directory is C:\ZARNOVEK, and join_path adds a backslash before the name.
    EXPECT_EQ(join_path(GameFiles::program_directory(), "zarnovek.ini"), "C:\\ZARNOVEK\\zarnovek.ini");
}

}  // namespace

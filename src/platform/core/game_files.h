#pragma once
// Game files addressed by Windows-style paths ("C:\GAME\save\0.lvl", "Z:\zarnovek\fx\fx_2_1.wav").
// The program directory is two layers: reads look in the user folder, then the installed data;
// writes go to the user folder. The CD drive letter maps to configured folders and is never written.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/read_limits.h"

namespace platform {

enum class OpenMode {
    read,        // existing file, reading only
    read_write,  // existing file, reading and writing; fails on a read-only file
    create,      // create or truncate, reading and writing
    // A new file, reading and writing, for the temporary that a replace then moves into place: whatever
    // has the name (an earlier temporary, a link) is removed first, never followed or written into.
    create_new,
};

class File {
public:
    virtual ~File() = default;
    // Both return the count actually moved; a short count is how callers see damage or a full disk.
    virtual size_t read(void* buffer, size_t count) = 0;
    virtual size_t write(const void* buffer, size_t count) = 0;
    virtual bool seek(int64_t position) = 0;
    virtual int64_t tell() const = 0;
    virtual int64_t size() const = 0;
    // Flushes what was written to the disk and closes the file; false when either fails, which is where
    // a network file system reports a lost write. A writer has its file whole only after this.
    virtual bool close() { return true; }
    // Text mode as the slot descriptions use it: at most `max` characters, stopping after a line end,
    // which stays part of the text; CR LF becomes LF. False at the end of the file.
    bool read_line(std::string& line, size_t max = 99);
    bool write_text(std::string_view text) { return write(text.data(), text.size()) == text.size(); }
};

// A change to the user folder, as the fault seam sees it.
enum class FileStep { create, write, replace, remove, link, close };
// Asked before each change with the virtual path it concerns; true makes that step fail as a failing
// disk would (a write then takes nothing, a close loses what was written; a link fails as on a file
// system without links, so a copy is made). How tests reach every step of a save.
using FaultSeam = std::function<bool(FileStep step, std::string_view path)>;

struct FileRoots {
    std::filesystem::path install;  // the installed (read-only) program directory
    std::filesystem::path user;     // the writable layer of the program directory
    std::optional<std::filesystem::path> cd;  // the whole CD: a copy holding its `zarnovek` folder
    // The CD's `zarnovek` folder alone ("D:\zarnovek\fx" is <this>/fx); it wins over `cd` there.
    std::optional<std::filesystem::path> cd_game_folder{};
};

class GameFiles;

// A user folder's file as a rewrite reaches it, and the names beside it (the rewrite's temporary, copies
// of the old file). With a symbolic link at the file's name (or links in a row), that is the file at
// the links' end and the names beside it, wherever it lies: the rewrite leaves the link a link, and the
// file it leads to gets the new bytes. The fault seam sees the file's virtual path with the same ending.
class RewriteTarget {
public:
    enum class Kind {
        missing,  // nothing there yet: the rewrite creates the file
        file,
        folder,
        pipe,
        device,
        socket,
        endless,    // links in a circle, or more in a row than the system follows
        no_folder,  // a link into a folder that is not there
    };
    Kind kind() const { return kind_; }
    // The file rewritten, and the link at the name when it is reached through one.
    const std::filesystem::path& host() const { return host_; }
    const std::optional<std::filesystem::path>& link() const { return link_; }
    std::filesystem::path beside(std::string_view ending) const;

    // Whether something has the name beside, in any letter case.
    bool taken(std::string_view ending) const;
    // Whether the rewrite may create files in the file's folder.
    bool folder_writable() const;
    // Whether keep_as can give the file a second name: a link needs a file the player owns (the kernel
    // protects the links of other users' files), a copy one he may read.
    bool keepable() const;

    // The steps of a rewrite on the names beside, as open(create_new), link, replace and remove take them.
    std::unique_ptr<File> create(std::string_view ending) const;
    bool keep_as(std::string_view ending) const;
    bool replace_by(std::string_view ending) const;
    bool remove(std::string_view ending) const;

private:
    friend class GameFiles;
    RewriteTarget(const GameFiles& files, std::string_view path) : files_(&files), path_(path) {}
    std::string seam_path(std::string_view ending) const { return path_ + std::string(ending); }

    const GameFiles* files_;
    std::string path_;
    Kind kind_ = Kind::missing;
    std::filesystem::path host_;
    std::optional<std::filesystem::path> link_;
};

class GameFiles {
public:
    explicit GameFiles(FileRoots roots);

    // A short virtual directory for the program, well below 250 characters.
    static constexpr std::string_view program_directory() { return "C:\\ZARNOVEK"; }
    // The CD's folder of the game: "<letter>:\zarnovek".
    static constexpr std::string_view cd_game_folder_name() { return "zarnovek"; }
    // 'D' when either CD folder is configured, else 'Z' (no CD).
    char cd_drive_letter() const { return has_cd() ? 'D' : 'Z'; }
    bool has_cd() const { return roots_.cd.has_value() || roots_.cd_game_folder.has_value(); }
    const FileRoots& roots() const { return roots_; }

    // Paths must be absolute virtual paths: the program directory or the CD letter, "\\" or "/" between
    // components, any letter case. nullptr when the path is refused ("..", a host path, an unknown
    // drive) or the file cannot be opened as asked; only regular files open, so a device or a pipe in
    // a file's place counts as missing. read_write and create act on the user layer only: installed
    // files and the CD count as read-only.
    std::unique_ptr<File> open(std::string_view path, OpenMode mode) const;
    // The whole file, read only when it is no bigger than its kind's limit; none when it is missing or
    // too big.
    std::optional<std::vector<uint8_t>> read_whole(std::string_view path, FileKind kind) const;
    bool exists(std::string_view path) const;
    // Whether the user layer holds the file, whatever the installed layer has.
    bool in_user_folder(std::string_view path) const;
    bool remove(std::string_view path) const;
    // Replaces `to` by `from` in one step (both in the user folder): the safe end of a save.
    bool replace(std::string_view from, std::string_view to) const;
    // Gives the user folder's file `from` the second name `to` (which must not exist), so that a later
    // replace of `from` can be undone by replace(to, from): a hard link, or a copy of its bytes where no
    // link can be made.
    bool link(std::string_view from, std::string_view to) const;
    // The user folder's file at `path` as a rewrite reaches it; none when the path is refused.
    std::optional<RewriteTarget> rewrite_target(std::string_view path) const;
    // Names (not paths) of the files in a virtual directory, both layers merged, sorted.
    std::vector<std::string> list(std::string_view directory) const;

    // The host path a read would use, if the file exists; the host path a write would use.
    std::optional<std::filesystem::path> host_path_for_read(std::string_view path) const;
    std::optional<std::filesystem::path> host_path_for_write(std::string_view path) const;

    // Whether the user folder can be created and written; the message (UTF-8, for a host box or the
    // console) names the folder when not.
    bool user_folder_writable(std::string* message = nullptr) const;

    void set_fault_seam(FaultSeam seam) { fault_seam_ = std::move(seam); }

private:
    friend class RewriteTarget;
    bool fails(FileStep step, std::string_view path) const { return fault_seam_ && fault_seam_(step, path); }
    // A file opened for writing, its changes under the fault seam as `path`'s.
    std::unique_ptr<File> seamed(std::unique_ptr<File> file, std::string_view path) const;
    // The user layer's regular file at a path of the program directory.
    std::optional<std::filesystem::path> user_file(std::string_view path) const;
    // The host paths of the user folder's file `from` and the user folder's path `to` (its folders made).
    std::optional<std::pair<std::filesystem::path, std::filesystem::path>> user_pair(std::string_view from,
                                                                                     std::string_view to) const;
    // `name` (the virtual `path`) as a second name of `file`: see link.
    bool second_name(const std::filesystem::path& file, const std::filesystem::path& name, std::string_view path) const;

    FileRoots roots_;
    FaultSeam fault_seam_;
};

// The process-wide instance, installed by the program's start (or a test). Until one is installed,
// an instance without folders refuses every path.
GameFiles& game_files();
void install_game_files(std::unique_ptr<GameFiles> files);

// A File over a host path, outside the virtual mapping: tools, and tests that need a device such as
// /dev/full. Same rules as GameFiles::open (read_write and create refuse a file without write
// permission), except that character devices open.
std::unique_ptr<File> open_host_file(const std::filesystem::path& path, OpenMode mode);

// A file just opened, read whole when its size is within its kind's limit; none otherwise. Fewer
// bytes when the file ends early.
std::optional<std::vector<uint8_t>> read_whole(File& file, FileKind kind);

// A tool's input by its host path, read whole: regular files only (a pipe or a device in its place
// would hold the tool up or feed it without end), at most the limit of tool inputs. None with `error`
// saying why.
std::optional<std::string> read_tool_input(const std::filesystem::path& path, std::string& error);

// One line on standard error naming the file (its host path where it has one) that could not be
// written, for writes nobody is left to see a box for, such as those at the program's end.
void report_write_failure(std::string_view path);

// Joins with one backslash: "%s\\%s".
std::string join_path(std::string_view directory, std::string_view name);

}  // namespace platform

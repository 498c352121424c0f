/*
 * Maps the game's Windows-style drive paths onto host folders and opens them through POSIX
 * descriptors. parse splits a path into an area (the program directory or the CD) and its
 * components. resolve_existing and resolve_for_write then walk the host folders one entry at a
 * time, matching each component in any letter case. Reads try the user layer before the install
 * layer; writes, removals, renames and links act on the user layer only, and each change first
 * asks the optional fault seam, whose SeamedFile wrapper can also fail writes and closes.
 * RewriteTarget follows symbolic links at a user file's name to the file a rewrite must replace.
 */
#include "platform/core/game_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/core/text_codes.h"

namespace platform {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- File

bool File::read_line(std::string& line, size_t max) {
    line.clear();
    // Remembers where the line starts so the file can be put back just after the bytes the line
    // used, since the bulk read below usually takes more than one line.
    const int64_t start = tell();
    if (start < 0) return false;
    // Read enough for `max` characters even if every one of them is a CR LF pair.
    std::string raw(2 * max + 1, '\0');
    const size_t got = read(raw.data(), raw.size());
    size_t used = 0;
    // Example: raw "ab\r\ncd" with max 99 gives 'a' and 'b', then CR LF becomes one LF with used
    // at 4, so the seek leaves the file at "cd".
    while (used < got && line.size() < max) {
        const char c = raw[used];
        // A lone CR, or a CR that is the last byte read, stays an ordinary character.
        if (c == '\r' && used + 1 < got && raw[used + 1] == '\n') {
            line.push_back('\n');
            used += 2;
            break;
        }
        line.push_back(c);
        ++used;
        if (c == '\n') break;
    }
    seek(start + static_cast<int64_t>(used));
    // With max above zero, the loop adds a character whenever any byte was read, so an empty line
    // means end of file.
    return !line.empty();
}

namespace {

// Owns one descriptor and closes it on destruction unless close() already did; copying is deleted
// so two objects never close the same descriptor.
class HostFile final : public File {
public:
    explicit HostFile(int fd) : fd_(fd) {}
    ~HostFile() override {
        if (fd_ >= 0) ::close(fd_);
    }
    HostFile(const HostFile&) = delete;
    HostFile& operator=(const HostFile&) = delete;

    // Loops until count bytes arrive, retrying calls a signal interrupted; end of file or an error
    // ends the loop with a short count.
    size_t read(void* buffer, size_t count) override {
        auto* out = static_cast<char*>(buffer);
        size_t done = 0;
        while (done < count) {
            const ssize_t n = ::read(fd_, out + done, count - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        return done;
    }

    size_t write(const void* buffer, size_t count) override {
        const auto* in = static_cast<const char*>(buffer);
        size_t done = 0;
        while (done < count) {
            const ssize_t n = ::write(fd_, in + done, count - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        return done;
    }

    // Negative positions are refused; success only when lseek lands exactly on the asked offset.
    bool seek(int64_t position) override {
        return position >= 0 && ::lseek(fd_, static_cast<off_t>(position), SEEK_SET) == position;
    }

    // -1 when lseek fails, which read_line takes as a failed read.
    int64_t tell() const override { return ::lseek(fd_, 0, SEEK_CUR); }

    int64_t size() const override {
        struct stat st {};
        return ::fstat(fd_, &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
    }

    // errno is consulted only when fsync failed, because of the short-circuit.
    bool close() override {
        // A device that cannot be synchronised (EINVAL, EROFS) has nothing to flush.
        const bool flushed = ::fsync(fd_) == 0 || errno == EINVAL || errno == EROFS;
        const bool closed = ::close(fd_) == 0;
        // Cleared even when close fails, so the destructor never closes this number a second time.
        fd_ = -1;
        return flushed && closed;
    }

private:
    int fd_;
};

// A file whose writes the fault seam may fail.
class SeamedFile final : public File {
public:
    // Reads, seeks and sizes pass straight through; only write and close ask the seam, under the
    // virtual path given here.
    SeamedFile(std::unique_ptr<File> file, FaultSeam seam, std::string_view path)
        : file_(std::move(file)), seam_(std::move(seam)), path_(path) {}

    size_t read(void* buffer, size_t count) override { return file_->read(buffer, count); }
    size_t write(const void* buffer, size_t count) override {
        // A failed write reports zero bytes taken and leaves the file untouched.
        return seam_(FileStep::write, path_) ? 0 : file_->write(buffer, count);
    }
    bool seek(int64_t position) override { return file_->seek(position); }
    int64_t tell() const override { return file_->tell(); }
    int64_t size() const override { return file_->size(); }
    // The real close always runs first, so the descriptor is released even when the seam then
    // reports the close as lost.
    bool close() override { return file_->close() && !seam_(FileStep::close, path_); }

private:
    std::unique_ptr<File> file_;
    FaultSeam seam_;
    std::string path_;
};

// Permission bits rather than access(): the game must see a read-only file as read-only even
// when it runs as root.
bool has_write_permission(const struct stat& st) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0; }

using text_codes::ascii_lower;
using text_codes::same_ignoring_case;

enum class Area { program, cd };

// The components never hold "..", "." or empty parts; in the program area the program directory's
// own name is already taken off.
struct VirtualPath {
    Area area;
    std::vector<std::string> components;  // below the area's root
};

// Example: "c:\zarnovek\SAVE\0.lvl" gives drive 'C', parts "zarnovek", "SAVE", "0.lvl"; the first
// matches the program directory's name and is dropped, leaving the program area with "SAVE",
// "0.lvl".
std::optional<VirtualPath> parse(std::string_view path, char cd_letter, bool has_cd) {
    if (path.size() < 2 || path[1] != ':') return std::nullopt;
    // Upper-cases the drive letter so "c:" and "C:" both match.
    const char drive = static_cast<char>(ascii_lower(path[0]) - 'a' + 'A');
    std::vector<std::string> parts;
    size_t i = 2;
    while (i < path.size()) {
        const size_t end = path.find_first_of("\\/", i);
        const std::string_view part = path.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
        // A single ".." anywhere refuses the whole path, so no path climbs out of its root; a
        // colon or NUL inside a component is refused as well.
        if (part == "..") return std::nullopt;
        if (part.find_first_of(std::string_view(":\0", 2)) != std::string_view::npos) return std::nullopt;
        // Doubled separators give empty parts, which are dropped together with ".".
        if (!part.empty() && part != ".") parts.emplace_back(part);
        if (end == std::string_view::npos) break;
        i = end + 1;
    }
    // A third character that is not a separator means a drive-relative name, refused even though
    // the split has already run.
    if (path.size() > 2 && path[2] != '\\' && path[2] != '/') return std::nullopt;  // "C:name" is drive-relative

    if (drive == 'C') {
        const std::string_view program = GameFiles::program_directory().substr(3);
        // "C:\" alone or any other top folder on C is refused; only the program directory's name
        // opens the program area.
        if (parts.empty() || !same_ignoring_case(parts.front(), program)) return std::nullopt;
        parts.erase(parts.begin());
        return VirtualPath{Area::program, std::move(parts)};
    }
    // Without a CD the letter is 'Z', and no drive matches it, so every Z path is refused.
    if (has_cd && drive == cd_letter) return VirtualPath{Area::cd, std::move(parts)};
    return std::nullopt;
}

// The host folder a path on the CD starts from: the game folder's own mapping for paths inside it
// (its name is then taken off `components`), else the whole CD. None when neither serves the path.
std::optional<fs::path> cd_root(const FileRoots& roots, std::vector<std::string>& components) {
    if (roots.cd_game_folder && !components.empty() &&
        same_ignoring_case(components.front(), GameFiles::cd_game_folder_name())) {
        // Taking the name off here is why callers hand in a copy of the parsed components.
        components.erase(components.begin());
        return *roots.cd_game_folder;
    }
    // Empty when only the game folder is configured and the path lies outside it.
    return roots.cd;
}

// The entry of `directory` named `name` in any letter case; the exact spelling wins, else the first
// in sorted order so the choice does not depend on the directory's order.
std::optional<fs::path> find_entry(const fs::path& directory, const std::string& name) {
    std::error_code ec;
    fs::path exact = directory / name;
    // symlink_status does not follow links, so a dangling link with the exact name still counts as
    // the entry.
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
    std::optional<std::string> best;
    // With the error_code overloads, an unreadable folder or a non-folder ends the scan quietly,
    // and the search then finds nothing.
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // Example: looking for "save" among "Save" and "SAVE", "SAVE" wins, since 'A' sorts before
        // 'a' in byte order.
        if (same_ignoring_case(entry, name) && (!best || entry < *best)) best = entry;
    }
    if (!best) return std::nullopt;
    return directory / *best;
}

std::optional<fs::path> resolve_existing(const fs::path& root, const std::vector<std::string>& parts) {
    // An empty root means no folder is configured for that layer.
    if (root.empty()) return std::nullopt;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return std::nullopt;
    fs::path at = root;
    // The result may be a file or a folder; a file met in a folder's position makes the next
    // find_entry fail.
    for (const std::string& part : parts) {
        auto next = find_entry(at, part);
        if (!next) return std::nullopt;
        at = std::move(*next);
    }
    return at;
}

// Where a write lands: existing folders and an existing file are reused in whatever case they
// have; missing folders keep the caller's spelling and are created when asked.
std::optional<fs::path> resolve_for_write(const fs::path& root, const std::vector<std::string>& parts,
                                          bool create_folders) {
    // No user folder configured, or a path naming only the program directory, refuses the write.
    if (root.empty() || parts.empty()) return std::nullopt;
    std::error_code ec;
    if (create_folders) fs::create_directories(root, ec);
    fs::path at = root;
    // Once a folder is missing, later components are appended as spelled without searching, since
    // nothing can exist below it.
    bool missing = !fs::is_directory(root, ec);
    for (size_t i = 0; i < parts.size(); ++i) {
        const bool leaf = i + 1 == parts.size();
        std::optional<fs::path> found;
        if (!missing) found = find_entry(at, parts[i]);
        if (found) {
            at = std::move(*found);
            // A non-folder standing where a folder is needed refuses the path.
            if (!leaf && !fs::is_directory(at, ec)) return std::nullopt;
            continue;
        }
        at /= parts[i];
        // The leaf is never created here; only its name is returned, whether or not something has
        // it.
        if (leaf) break;
        if (create_folders) {
            // create_directory returns false when the folder appeared meanwhile; is_directory
            // accepts that case.
            if (!fs::create_directory(at, ec) && !fs::is_directory(at, ec)) return std::nullopt;
        } else {
            missing = true;
        }
    }
    return at;
}

// devices lets character devices through besides regular files; every other type is refused after
// the open.
std::unique_ptr<File> open_fd(const fs::path& path, int flags, bool devices, mode_t permissions = 0666) {
    // Opened without waiting: a named pipe in a file's place would otherwise hold the program up for good.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, permissions);
    if (fd < 0) return nullptr;
    struct stat st {};
    // A device in a game file's place would feed its reader without end.
    if (::fstat(fd, &st) != 0 || (!S_ISREG(st.st_mode) && !(devices && S_ISCHR(st.st_mode)))) {
        ::close(fd);
        return nullptr;
    }
    const int status = ::fcntl(fd, F_GETFL);
    // Non-blocking mode is dropped again once the type is checked, so later reads and writes block
    // as usual.
    if (status != -1) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return std::make_unique<HostFile>(fd);
}

std::unique_ptr<GameFiles>& installed() {
    // A function-local static, so the holder exists on first use, whatever the order of static
    // initialisation.
    static std::unique_ptr<GameFiles> files;
    return files;
}

// A file made at `path` where nothing has the name: an existing name, a link too, makes it fail.
std::unique_ptr<File> new_file(const fs::path& path, mode_t permissions = 0666) {
    // The process umask further reduces the permissions passed here.
    return open_fd(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, false, permissions);
}

std::unique_ptr<File> open_path(const fs::path& path, OpenMode mode, bool devices) {
    if (path.empty()) return nullptr;
    if (mode == OpenMode::read) return open_fd(path, O_RDONLY, devices);
    if (mode == OpenMode::create_new) {
        // unlink does not follow a link; a folder at the name stays, and the open fails.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) return nullptr;
        return new_file(path);
    }
    struct stat st {};
    const bool present = ::stat(path.c_str(), &st) == 0;
    // Applies to read_write and create alike: a present file without any write bit is refused.
    if (present && !has_write_permission(st)) return nullptr;
    // read_write never creates, so a missing file gives nullptr.
    if (mode == OpenMode::read_write) return present ? open_fd(path, O_RDWR, devices) : nullptr;
    // Devices such as /dev/full cannot be truncated; only regular files are.
    const bool regular = !present || S_ISREG(st.st_mode);
    // A missing name is created; a present regular file is emptied, a device is opened as it is.
    return open_fd(path, O_RDWR | O_CREAT | (regular ? O_TRUNC : 0), devices);
}

}  // namespace

// The only caller that lets character devices open.
std::unique_ptr<File> open_host_file(const fs::path& path, OpenMode mode) { return open_path(path, mode, true); }

std::optional<std::vector<uint8_t>> read_whole(File& file, FileKind kind) {
    const int64_t size = file.size();
    // A failed size (-1) also refuses the read.
    if (size < 0 || size > read_limit(kind)) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // Shrunk to what read delivered: a file reported at 100 bytes that yields 60 gives 60.
    bytes.resize(file.read(bytes.data(), bytes.size()));
    return bytes;
}

std::optional<std::string> read_tool_input(const fs::path& path, std::string& error) {
    std::error_code ec;
    // fs::status follows links, so a link to a regular file is accepted.
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) {
        error = "cannot read: no such file";
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        error = "cannot read: not a regular file";
        return std::nullopt;
    }
    // open_fd checks the type again on the opened descriptor, covering a file swapped after the
    // status check.
    auto file = open_path(path, OpenMode::read, false);
    const auto bytes = file ? read_whole(*file, FileKind::tool_input) : std::nullopt;
    if (!bytes) {
        error = file ? "cannot read: larger than " + std::to_string(read_limit(FileKind::tool_input)) + " bytes"
                     : "cannot read: the file does not open";
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

void report_write_failure(std::string_view path) {
    // A path that does not map into the user folder is printed as given.
    const auto host = game_files().host_path_for_write(path);
    const std::string name = host ? host->string() : std::string(path);
    std::fprintf(stderr, "zarnovek: Die Datei %s konnte nicht geschrieben werden.\n", name.c_str());
}

// ---------------------------------------------------------------- GameFiles

GameFiles::GameFiles(FileRoots roots) : roots_(std::move(roots)) {}

std::optional<fs::path> GameFiles::host_path_for_read(std::string_view path) const {
    const auto parsed = parse(path, cd_drive_letter(), has_cd());
    if (!parsed) return std::nullopt;
    if (parsed->area == Area::cd) {
        // A copy, since cd_root strips the game folder's name from the components it is given.
        std::vector<std::string> components = parsed->components;
        const auto root = cd_root(roots_, components);
        return root ? resolve_existing(*root, components) : std::nullopt;
    }
    // The user layer comes first, so a user copy hides the installed file of the same path.
    if (auto user = resolve_existing(roots_.user, parsed->components)) return user;
    return resolve_existing(roots_.install, parsed->components);
}

std::optional<fs::path> GameFiles::host_path_for_write(std::string_view path) const {
    const auto parsed = parse(path, cd_drive_letter(), has_cd());
    if (!parsed || parsed->area != Area::program) return std::nullopt;
    // Nothing is created here, so the answer may name folders that do not exist yet.
    return resolve_for_write(roots_.user, parsed->components, false);
}

std::unique_ptr<File> GameFiles::open(std::string_view path, OpenMode mode) const {
    std::optional<fs::path> host;
    if (mode == OpenMode::read) {
        host = host_path_for_read(path);
    } else if (mode == OpenMode::read_write) {
        // Only an existing regular file of the user layer; a file found only in the installed
        // layer gives nullptr.
        host = user_file(path);
    } else {
        const auto parsed = parse(path, cd_drive_letter(), has_cd());
        // The seam is asked before any folder is made, so a failed create leaves no new folders
        // behind.
        if (!parsed || parsed->area != Area::program || fails(FileStep::create, path)) return nullptr;
        host = resolve_for_write(roots_.user, parsed->components, true);
    }
    auto file = host ? open_path(*host, mode, false) : nullptr;
    // Only files opened for writing get the seam wrapper; a nullptr passes through seamed
    // unchanged.
    return mode == OpenMode::read ? std::move(file) : seamed(std::move(file), path);
}

std::unique_ptr<File> GameFiles::seamed(std::unique_ptr<File> file, std::string_view path) const {
    if (!file || !fault_seam_) return file;
    return std::make_unique<SeamedFile>(std::move(file), fault_seam_, path);
}

std::optional<std::vector<uint8_t>> GameFiles::read_whole(std::string_view path, FileKind kind) const {
    auto file = open(path, OpenMode::read);
    return file ? platform::read_whole(*file, kind) : std::nullopt;
}

// Folders count too, since resolve_existing accepts any kind of entry.
bool GameFiles::exists(std::string_view path) const { return host_path_for_read(path).has_value(); }

bool GameFiles::in_user_folder(std::string_view path) const { return user_file(path).has_value(); }

std::optional<fs::path> GameFiles::user_file(std::string_view path) const {
    const auto parsed = parse(path, cd_drive_letter(), has_cd());
    if (!parsed || parsed->area != Area::program) return std::nullopt;
    auto host = resolve_existing(roots_.user, parsed->components);
    std::error_code ec;
    // is_regular_file follows links: a link to a regular file counts, while a folder or a dangling
    // link does not.
    if (!host || !fs::is_regular_file(*host, ec)) return std::nullopt;
    return host;
}

bool GameFiles::remove(std::string_view path) const {
    const auto host = user_file(path);
    std::error_code ec;
    // The seam is asked only for a path naming a user file; fs::remove takes away a link itself,
    // not what it leads to.
    return host && !fails(FileStep::remove, path) && fs::remove(*host, ec);
}

bool GameFiles::replace(std::string_view from, std::string_view to) const {
    const auto files = user_pair(from, to);
    // rename puts `from` in place of `to` in one step; the seam sees the destination's path.
    return files && !fails(FileStep::replace, to) && ::rename(files->first.c_str(), files->second.c_str()) == 0;
}

bool GameFiles::link(std::string_view from, std::string_view to) const {
    const auto files = user_pair(from, to);
    return files && second_name(files->first, files->second, to);
}

std::optional<std::pair<fs::path, fs::path>> GameFiles::user_pair(std::string_view from, std::string_view to) const {
    auto source = user_file(from);
    const auto parsed_to = parse(to, cd_drive_letter(), has_cd());
    if (!source || !parsed_to || parsed_to->area != Area::program) return std::nullopt;
    // The target's missing folders are made here, even when the step that follows then fails.
    auto target = resolve_for_write(roots_.user, parsed_to->components, true);
    if (!target) return std::nullopt;
    return std::pair{std::move(*source), std::move(*target)};
}

bool GameFiles::second_name(const fs::path& file, const fs::path& name, std::string_view path) const {
    // A seam failure on link behaves like a file system without hard links, so the copy below
    // runs.
    if (!fails(FileStep::link, path) && ::link(file.c_str(), name.c_str()) == 0) return true;
    // No hard link here (a file system without them, another user's file under the kernel's protection
    // of links, too many links): the bytes are copied, with the file's permissions. Never over anything
    // at the name.
    struct stat st {};
    // stat follows links and fills st, whose permission bits the copy takes over.
    auto from = ::stat(file.c_str(), &st) == 0 ? open_fd(file, O_RDONLY, false) : nullptr;
    if (!from || fails(FileStep::create, path)) return false;
    // new_file refuses any existing name, so the copy never lands on something already there; its
    // writes and close run under the seam.
    auto to = seamed(new_file(name, st.st_mode & 0777), path);
    if (!to) return false;
    std::vector<char> buffer(size_t{1} << 16);
    int64_t copied = 0;
    bool whole = true;
    while (whole) {
        const size_t got = from->read(buffer.data(), buffer.size());
        if (got == 0) break;
        whole = to->write(buffer.data(), got) == got;
        copied += static_cast<int64_t>(got);
    }
    // Counts only when every chunk was written whole, the byte total matches the source's size,
    // and the flush and close succeed; otherwise the partial copy is unlinked.
    whole = whole && copied == from->size() && to->close();
    if (!whole) ::unlink(name.c_str());
    return whole;
}

std::optional<RewriteTarget> GameFiles::rewrite_target(std::string_view path) const {
    const auto parsed = parse(path, cd_drive_letter(), has_cd());
    if (!parsed || parsed->area != Area::program) return std::nullopt;
    // No folder is created; the name may lie below folders that do not exist yet.
    const auto name = resolve_for_write(roots_.user, parsed->components, false);
    if (!name) return std::nullopt;
    RewriteTarget target(*this, path);
    using Kind = RewriteTarget::Kind;
    // As many links in a row as the kernel follows.
    constexpr int most_links = 40;
    fs::path at = *name;
    // Example: name a links to b, b links to c, c is a regular file; two rounds follow the links,
    // the third lstat finds the file, so kind is file, link_ is a and host_ is c.
    for (int links = 0;; ++links) {
        struct stat st {};
        // lstat does not follow a link, so each round sees the link itself.
        if (::lstat(at.c_str(), &st) != 0) {
            // The user folder's own folders are made with the file; a link's end needs its folder.
            std::error_code ec;
            // ELOOP from lstat means a loop in the path's folders; a missing end is no_folder only
            // when it was reached through a link whose folder is absent.
            target.kind_ = errno == ELOOP                                            ? Kind::endless
                           : !target.link_ || fs::is_directory(at.parent_path(), ec) ? Kind::missing
                                                                                     : Kind::no_folder;
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            target.kind_ = S_ISREG(st.st_mode)    ? Kind::file
                           : S_ISDIR(st.st_mode)  ? Kind::folder
                           : S_ISFIFO(st.st_mode) ? Kind::pipe
                           : S_ISSOCK(st.st_mode) ? Kind::socket
                                                  : Kind::device;
            break;
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(at, ec);
        // The count is checked before following, so after 40 links the next one ends the walk as
        // endless.
        if (ec || links == most_links) {
            target.kind_ = Kind::endless;
            break;
        }
        // link_ keeps the name the game asked for, never the links in between.
        if (!target.link_) target.link_ = *name;
        // A relative link target is read from the folder that holds the link.
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    // Named in messages as the system would name it, without the steps up of a relative link.
    if (target.link_) {
        std::error_code ec;
        // Only the folder is made canonical; the file name stays as found, so a final name that is
        // itself a link is not resolved here.
        const fs::path folder = fs::weakly_canonical(at.parent_path(), ec);
        if (!ec) at = folder / at.filename();
    }
    target.host_ = std::move(at);
    return target;
}

// ---------------------------------------------------------------- RewriteTarget

fs::path RewriteTarget::beside(std::string_view ending) const {
    // The ending goes after the whole file name: "0.lvl" with ".tmp" gives "0.lvl.tmp".
    fs::path name = host_;
    name += std::string(ending);
    return name;
}

bool RewriteTarget::taken(std::string_view ending) const {
    // The folder is searched in any case, so a present "0.LVL.TMP" counts as taken for ".tmp".
    return find_entry(host_.parent_path(), beside(ending).filename().string()).has_value();
}

bool RewriteTarget::folder_writable() const {
    // The user folder's folders that are not there yet are made in the nearest one that is.
    fs::path folder = host_.parent_path();
    std::error_code ec;
    while (!link_ && !fs::exists(folder, ec) && folder.has_relative_path()) folder = folder.parent_path();
    // AT_EACCESS checks with the effective ids; adding an entry needs both write and search
    // permission on the folder.
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool RewriteTarget::keepable() const {
    struct stat st {};
    // stat follows links, so the owner checked is that of the file at the links' end.
    return open_fd(host_, O_RDONLY, false) != nullptr || (::stat(host_.c_str(), &st) == 0 && st.st_uid == ::geteuid());
}

std::unique_ptr<File> RewriteTarget::create(std::string_view ending) const {
    // The seam sees the virtual path with the ending, matching the host name beside.
    if (files_->fails(FileStep::create, seam_path(ending))) return nullptr;
    std::error_code ec;
    // Folders are made only for a target not reached through a link; a link's end folder must
    // already exist.
    if (!link_) fs::create_directories(host_.parent_path(), ec);
    // create_new removes whatever has the name first, so a temporary left by an earlier rewrite is
    // replaced.
    return files_->seamed(open_path(beside(ending), OpenMode::create_new, false), seam_path(ending));
}

bool RewriteTarget::keep_as(std::string_view ending) const {
    // The second name goes to the file at the links' end, beside it, and never to the link.
    return files_->second_name(host_, beside(ending), seam_path(ending));
}

bool RewriteTarget::replace_by(std::string_view ending) const {
    // rename replaces host_, the file at the links' end, so a link at the game's name stays a
    // link; the seam sees the file's own virtual path.
    return !files_->fails(FileStep::replace, path_) && ::rename(beside(ending).c_str(), host_.c_str()) == 0;
}

bool RewriteTarget::remove(std::string_view ending) const {
    // unlink removes the name beside, a link at that name included, not what it leads to.
    return !files_->fails(FileStep::remove, seam_path(ending)) && ::unlink(beside(ending).c_str()) == 0;
}

std::vector<std::string> GameFiles::list(std::string_view directory) const {
    std::vector<std::string> names;
    const auto parsed = parse(directory, cd_drive_letter(), has_cd());
    if (!parsed) return names;
    // A copy, since cd_root may strip the game folder's name.
    std::vector<std::string> components = parsed->components;
    std::vector<fs::path> layers;
    if (parsed->area == Area::cd) {
        if (auto root = cd_root(roots_, components)) layers.push_back(std::move(*root));
    } else {
        // The user layer comes first so its names win over installed names equal in lower case.
        layers.push_back(roots_.user);
        layers.push_back(roots_.install);
    }
    std::vector<std::string> seen;  // lower-case names: the user layer hides an installed file of any case
    for (const fs::path& layer : layers) {
        const auto folder = resolve_existing(layer, components);
        std::error_code ec;
        if (!folder) continue;
        for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code type_ec;
            // Follows links: folders and other types are left out, links to regular files are
            // kept.
            if (!it->is_regular_file(type_ec)) continue;
            const std::string name = it->path().filename().string();
            const std::string key = ascii_lower(name);
            if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
            seen.push_back(key);
            names.push_back(name);
        }
    }
    // Ordered by lower-case name so letter case does not move a name; keys are unique, so the byte
    // comparison rarely decides.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = ascii_lower(a), lb = ascii_lower(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

bool GameFiles::user_folder_writable(std::string* message) const {
    const auto fail = [&](const std::string& why) {
        if (message)
            *message = "Der Ordner f\xC3\xBCr Spielst\xC3\xA4nde und Einstellungen kann nicht beschrieben werden:\n" +
                       roots_.user.string() + "\n" + why;
        return false;
    };
    if (roots_.user.empty()) return fail("(kein Ordner eingestellt)");
    std::error_code ec;
    // The folder is created on the way, so a missing one that can be made counts as writable.
    fs::create_directories(roots_.user, ec);
    if (!fs::is_directory(roots_.user, ec)) return fail(ec ? ec.message() : "kein Ordner");
    // Creating and removing a real file tests the folder as the game will use it, beyond what
    // permission bits show.
    const fs::path probe = roots_.user / ".zarnovek-write-test";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // errno is read straight after the failed open, before any other call can change it.
    if (fd < 0) return fail(std::error_code(errno, std::generic_category()).message());
    ::close(fd);
    fs::remove(probe, ec);
    if (message) message->clear();
    return true;
}

GameFiles& game_files() {
    auto& files = installed();
    // An instance with empty FileRoots, so every path until install_game_files is refused.
    if (!files) files = std::make_unique<GameFiles>(FileRoots{});
    return *files;
}

void install_game_files(std::unique_ptr<GameFiles> files) { installed() = std::move(files); }

std::string join_path(std::string_view directory, std::string_view name) {
    std::string out(directory);
    // No separator is checked or dropped: a directory ending in a backslash gives two.
    out += '\\';
    out += name;
    return out;
}

}  // namespace platform

#pragma once
// Little-endian field codec for every record the game saves. Records are written and read field by field,
// never as whole structs, so the file layout is the same on every host.
// Both directions keep a sticky flag: after a short write or read the flag stays set, later calls carry on
// (writes are still attempted, reads give their default), and the caller tests the flag once at the end.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/game_files.h"

class BinaryWriter {
public:
    explicit BinaryWriter(platform::File& file) : file_(file) {}

    void write_u8(uint8_t value);
    void write_i8(int8_t value) { write_u8(static_cast<uint8_t>(value)); }
    void write_u16(uint16_t value);
    void write_i16(int16_t value) { write_u16(static_cast<uint16_t>(value)); }
    void write_u32(uint32_t value);
    void write_i32(int32_t value) { write_u32(static_cast<uint32_t>(value)); }
    void write_i64(int64_t value);
    void write_f64(double value);
    void write_bytes(std::span<const uint8_t> bytes);
    // A text field of exactly `width` bytes: the text up to its terminator (cut to width - 1 characters),
    // then zeros, so the file never holds leftovers of memory.
    void write_text(std::string_view text, size_t width);
    // The same for a char buffer that may lack its terminator.
    void write_text(std::span<const char> buffer) { write_text(text_of(buffer), buffer.size()); }

    bool failed() const { return failed_; }
    // Lets a section writer that writes through the file directly report its own short write.
    void mark_failed() { failed_ = true; }
    platform::File& file() { return file_; }

    // The text of a fixed buffer: up to the first zero, or the whole buffer when it has none.
    static std::string_view text_of(std::span<const char> buffer);

private:
    platform::File& file_;
    bool failed_ = false;
};

class BinaryReader {
public:
    explicit BinaryReader(platform::File& file) : file_(file) {}

    uint8_t read_u8(uint8_t fallback = 0);
    int8_t read_i8(int8_t fallback = 0) { return static_cast<int8_t>(read_u8(static_cast<uint8_t>(fallback))); }
    uint16_t read_u16(uint16_t fallback = 0);
    int16_t read_i16(int16_t fallback = 0) {
        return static_cast<int16_t>(read_u16(static_cast<uint16_t>(fallback)));
    }
    uint32_t read_u32(uint32_t fallback = 0);
    int32_t read_i32(int32_t fallback = 0) {
        return static_cast<int32_t>(read_u32(static_cast<uint32_t>(fallback)));
    }
    int64_t read_i64(int64_t fallback = 0);
    double read_f64(double fallback = 0.0);
    // Reads up to bytes.size() bytes and returns how many arrived; a short count sets the flag.
    size_t read_bytes(std::span<uint8_t> bytes);
    // A text field of buffer.size() bytes. The last byte is always made a terminator; after a short read
    // the text ends where the file ended.
    void read_text(std::span<char> buffer);

    bool short_read() const { return short_; }
    void mark_short() { short_ = true; }
    // Bytes between the read position and the end of the file (0 when unknown or past the end).
    int64_t remaining() const;
    platform::File& file() { return file_; }

private:
    bool fill(uint8_t* bytes, size_t count);

    platform::File& file_;
    bool short_ = false;
};

// A file held in memory: tests, fuzzers and anything that assembles a file before it goes to disk.
// `write_limit` makes writes short once the file would grow past it, as a full disk does.
class MemoryFile final : public platform::File {
public:
    MemoryFile() = default;
    explicit MemoryFile(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)), groesse_(bytes_.size()) {}
    MemoryFile(const uint8_t* data, size_t size) : bytes_(data, data + size), groesse_(size) {}

    size_t read(void* buffer, size_t count) override;
    size_t write(const void* buffer, size_t count) override;
    bool seek(int64_t position) override;
    int64_t tell() const override { return static_cast<int64_t>(position_); }
    int64_t size() const override { return static_cast<int64_t>(groesse_); }

    // The file's bytes, its room ahead let go first.
    const std::vector<uint8_t>& bytes() const {
        bytes_.resize(groesse_);
        return bytes_;
    }
    void set_write_limit(size_t limit) { write_limit_ = limit; }
    // Empty again, keeping its room: a file written over and over gets no fresh pages each time.
    void leeren() {
        bytes_.clear();
        groesse_ = 0;
        position_ = 0;
    }
    // The bytes moved out, the file left empty.
    std::vector<uint8_t> bytes_nehmen() {
        bytes_.resize(groesse_);
        groesse_ = 0;
        position_ = 0;
        return std::move(bytes_);
    }

private:
    // The first groesse_ bytes are the file's; the room after them, grown ahead of the writes so that
    // most writes are a copy alone, holds zeros.
    mutable std::vector<uint8_t> bytes_;
    size_t groesse_ = 0;
    size_t position_ = 0;
    size_t write_limit_ = SIZE_MAX;
};

// Bytes held elsewhere, read as a file without copying them: a file read whole, checked and then read.
class MemoryView final : public platform::File {
public:
    explicit MemoryView(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t read(void* buffer, size_t count) override;
    size_t write(const void*, size_t) override { return 0; }
    bool seek(int64_t position) override;
    int64_t tell() const override { return static_cast<int64_t>(position_); }
    int64_t size() const override { return static_cast<int64_t>(bytes_.size()); }

private:
    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

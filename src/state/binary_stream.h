#pragma once
// Little-endian field codec for every record the game saves. Records are written and read field by field,
// never as whole structs, so the file layout is the same on every host.
// Both directions keep a sticky flag: after a short write or read the flag stays set, later calls carry on
// (writes are still attempted, reads give their default), and the caller tests the flag once at the end.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/game_files.h"

// A file held in memory: tests, fuzzers and anything that assembles a file before it goes to disk.
// `write_limit` makes writes short once the file would grow past it, as a full disk does.
class MemoryFile final : public platform::File {
public:
    MemoryFile() = default;
    explicit MemoryFile(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)), groesse_(bytes_.size()) {}
    MemoryFile(const uint8_t* data, size_t size) : bytes_(data, data + size), groesse_(size) {}

    size_t read(void* buffer, size_t count) override;
    // A level is written value by value: where the room holds the value, it is copied in place.
    size_t write(const void* buffer, size_t count) override {
        const size_t ende = position_ + count;
        if (position_ > groesse_ || ende > bytes_.size() || ende > write_limit_) return anbauen(buffer, count);
        std::memcpy(bytes_.data() + position_, buffer, count);
        position_ = ende;
        if (ende > groesse_) groesse_ = ende;
        return count;
    }
    bool seek(int64_t position) override;
    int64_t tell() const override { return static_cast<int64_t>(position_); }
    int64_t size() const override { return static_cast<int64_t>(groesse_); }

    // The file's bytes, its room ahead let go first.
    const std::vector<uint8_t>& bytes() const {
        bytes_.resize(groesse_);
        return bytes_;
    }
    void set_write_limit(size_t limit) { write_limit_ = limit; }
    // Empty again, keeping its room and whatever the room holds: a file written over and over gets no
    // fresh pages each time, nor its room cleared.
    void leeren() {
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
    // A write past the room or the limit, or after a seek past the end: the room grows, the limit cuts
    // the write short, and the gap before it becomes zeros.
    size_t anbauen(const void* buffer, size_t count);

    // The first groesse_ bytes are the file's; the room after them, grown ahead of the writes so that
    // most writes are a copy alone, holds whatever it last held.
    mutable std::vector<uint8_t> bytes_;
    size_t groesse_ = 0;
    size_t position_ = 0;
    size_t write_limit_ = SIZE_MAX;
};

// Bytes held elsewhere, read as a file without copying them: a file read whole, checked and then read.
class MemoryView final : public platform::File {
public:
    explicit MemoryView(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // A level is read value by value: a value the bytes hold whole is copied out in place.
    size_t read(void* buffer, size_t count) override {
        if (position_ > bytes_.size() || count > bytes_.size() - position_) return lesen_am_ende(buffer, count);
        std::memcpy(buffer, bytes_.data() + position_, count);
        position_ += count;
        return count;
    }
    size_t write(const void*, size_t) override { return 0; }
    bool seek(int64_t position) override;
    int64_t tell() const override { return static_cast<int64_t>(position_); }
    int64_t size() const override { return static_cast<int64_t>(bytes_.size()); }

private:
    size_t lesen_am_ende(void* buffer, size_t count);

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

namespace binary_stream_detail {

template <typename Unsigned>
void store_le(uint8_t* out, Unsigned value) {
    for (size_t i = 0; i < sizeof(Unsigned); ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

template <typename Unsigned>
Unsigned load_le(const uint8_t* in) {
    Unsigned value = 0;
    for (size_t i = 0; i < sizeof(Unsigned); ++i)
        value |= static_cast<Unsigned>(static_cast<Unsigned>(in[i]) << (8 * i));
    return value;
}

}  // namespace binary_stream_detail

// The values are inline: into and out of a file in memory, which is how levels are saved and loaded,
// each is a copy in place instead of a call through the file.
class BinaryWriter {
public:
    explicit BinaryWriter(platform::File& file) : file_(file), speicher_(dynamic_cast<MemoryFile*>(&file)) {}

    void write_u8(uint8_t value) { write_bytes({&value, 1}); }
    void write_i8(int8_t value) { write_u8(static_cast<uint8_t>(value)); }
    void write_u16(uint16_t value) { write_le(value); }
    void write_i16(int16_t value) { write_u16(static_cast<uint16_t>(value)); }
    void write_u32(uint32_t value) { write_le(value); }
    void write_i32(int32_t value) { write_u32(static_cast<uint32_t>(value)); }
    void write_i64(int64_t value) { write_le(static_cast<uint64_t>(value)); }
    void write_f64(double value) { write_le(std::bit_cast<uint64_t>(value)); }
    void write_bytes(std::span<const uint8_t> bytes) {
        if (bytes.empty()) return;
        const size_t n = speicher_ != nullptr ? speicher_->write(bytes.data(), bytes.size())
                                              : file_.write(bytes.data(), bytes.size());
        if (n != bytes.size()) failed_ = true;
    }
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
    template <typename Unsigned>
    void write_le(Unsigned value) {
        uint8_t b[sizeof(Unsigned)];
        binary_stream_detail::store_le(b, value);
        write_bytes(b);
    }

    platform::File& file_;
    MemoryFile* speicher_;  // the same file where it is one in memory
    bool failed_ = false;
};

class BinaryReader {
public:
    explicit BinaryReader(platform::File& file) : file_(file), speicher_(dynamic_cast<MemoryView*>(&file)) {}

    uint8_t read_u8(uint8_t fallback = 0) {
        uint8_t b = 0;
        return fill(&b, 1) ? b : fallback;
    }
    int8_t read_i8(int8_t fallback = 0) { return static_cast<int8_t>(read_u8(static_cast<uint8_t>(fallback))); }
    uint16_t read_u16(uint16_t fallback = 0) { return read_le(fallback); }
    int16_t read_i16(int16_t fallback = 0) { return static_cast<int16_t>(read_u16(static_cast<uint16_t>(fallback))); }
    uint32_t read_u32(uint32_t fallback = 0) { return read_le(fallback); }
    int32_t read_i32(int32_t fallback = 0) { return static_cast<int32_t>(read_u32(static_cast<uint32_t>(fallback))); }
    int64_t read_i64(int64_t fallback = 0) { return static_cast<int64_t>(read_le(static_cast<uint64_t>(fallback))); }
    double read_f64(double fallback = 0.0) { return std::bit_cast<double>(read_le(std::bit_cast<uint64_t>(fallback))); }
    // Reads up to bytes.size() bytes and returns how many arrived; a short count sets the flag.
    size_t read_bytes(std::span<uint8_t> bytes) {
        if (bytes.empty()) return 0;
        const size_t got = speicher_ != nullptr ? speicher_->read(bytes.data(), bytes.size())
                                                : file_.read(bytes.data(), bytes.size());
        if (got != bytes.size()) short_ = true;
        return got;
    }
    // A text field of buffer.size() bytes. The last byte is always made a terminator; after a short read
    // the text ends where the file ended.
    void read_text(std::span<char> buffer);

    bool short_read() const { return short_; }
    void mark_short() { short_ = true; }
    // Bytes between the read position and the end of the file (0 when unknown or past the end).
    int64_t remaining() const;
    platform::File& file() { return file_; }

private:
    bool fill(uint8_t* bytes, size_t count) { return read_bytes({bytes, count}) == count; }
    template <typename Unsigned>
    Unsigned read_le(Unsigned fallback) {
        uint8_t b[sizeof(Unsigned)];
        return fill(b, sizeof b) ? binary_stream_detail::load_le<Unsigned>(b) : fallback;
    }

    platform::File& file_;
    MemoryView* speicher_;  // the same file where it is bytes in memory
    bool short_ = false;
};

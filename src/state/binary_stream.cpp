#include "state/binary_stream.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

template <typename Unsigned>
void store_le(uint8_t* out, Unsigned value) {
    for (size_t i = 0; i < sizeof(Unsigned); ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

template <typename Unsigned>
Unsigned load_le(const uint8_t* in) {
    Unsigned value = 0;
    for (size_t i = 0; i < sizeof(Unsigned); ++i) value |= static_cast<Unsigned>(static_cast<Unsigned>(in[i]) << (8 * i));
    return value;
}

size_t aus_speicher(std::span<const uint8_t> bytes, size_t& position, void* buffer, size_t count) {
    if (position >= bytes.size()) return 0;
    const size_t n = std::min(count, bytes.size() - position);
    std::memcpy(buffer, bytes.data() + position, n);
    position += n;
    return n;
}

bool setzen(size_t& position, int64_t neu) {
    if (neu < 0) return false;
    position = static_cast<size_t>(neu);
    return true;
}

}  // namespace

void BinaryWriter::write_bytes(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    if (file_.write(bytes.data(), bytes.size()) != bytes.size()) failed_ = true;
}

void BinaryWriter::write_u8(uint8_t value) { write_bytes({&value, 1}); }

void BinaryWriter::write_u16(uint16_t value) {
    uint8_t b[2];
    store_le(b, value);
    write_bytes(b);
}

void BinaryWriter::write_u32(uint32_t value) {
    uint8_t b[4];
    store_le(b, value);
    write_bytes(b);
}

void BinaryWriter::write_i64(int64_t value) {
    uint8_t b[8];
    store_le(b, static_cast<uint64_t>(value));
    write_bytes(b);
}

void BinaryWriter::write_f64(double value) {
    uint8_t b[8];
    store_le(b, std::bit_cast<uint64_t>(value));
    write_bytes(b);
}

void BinaryWriter::write_text(std::string_view text, size_t width) {
    if (width == 0) return;
    std::vector<uint8_t> field(width, 0);
    const size_t end = text.find('\0');
    const size_t length = std::min({text.size(), end, width - 1});
    std::memcpy(field.data(), text.data(), length);
    write_bytes(field);
}

std::string_view BinaryWriter::text_of(std::span<const char> buffer) {
    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    return {buffer.data(), static_cast<size_t>(end - buffer.begin())};
}

size_t BinaryReader::read_bytes(std::span<uint8_t> bytes) {
    if (bytes.empty()) return 0;
    const size_t got = file_.read(bytes.data(), bytes.size());
    if (got != bytes.size()) short_ = true;
    return got;
}

bool BinaryReader::fill(uint8_t* bytes, size_t count) { return read_bytes({bytes, count}) == count; }

uint8_t BinaryReader::read_u8(uint8_t fallback) {
    uint8_t b = 0;
    return fill(&b, 1) ? b : fallback;
}

uint16_t BinaryReader::read_u16(uint16_t fallback) {
    uint8_t b[2];
    return fill(b, 2) ? load_le<uint16_t>(b) : fallback;
}

uint32_t BinaryReader::read_u32(uint32_t fallback) {
    uint8_t b[4];
    return fill(b, 4) ? load_le<uint32_t>(b) : fallback;
}

int64_t BinaryReader::read_i64(int64_t fallback) {
    uint8_t b[8];
    return fill(b, 8) ? static_cast<int64_t>(load_le<uint64_t>(b)) : fallback;
}

double BinaryReader::read_f64(double fallback) {
    uint8_t b[8];
    return fill(b, 8) ? std::bit_cast<double>(load_le<uint64_t>(b)) : fallback;
}

void BinaryReader::read_text(std::span<char> buffer) {
    if (buffer.empty()) return;
    std::vector<uint8_t> field(buffer.size(), 0);
    const size_t got = read_bytes(field);
    std::memcpy(buffer.data(), field.data(), buffer.size());
    buffer[std::min(got, buffer.size() - 1)] = '\0';
}

int64_t BinaryReader::remaining() const {
    const int64_t left = file_.size() - file_.tell();
    return left > 0 ? left : 0;
}

size_t MemoryFile::read(void* buffer, size_t count) {
    return aus_speicher({bytes_.data(), groesse_}, position_, buffer, count);
}
size_t MemoryView::read(void* buffer, size_t count) { return aus_speicher(bytes_, position_, buffer, count); }
bool MemoryView::seek(int64_t position) { return setzen(position_, position); }

size_t MemoryFile::write(const void* buffer, size_t count) {
    const size_t room = position_ < write_limit_ ? write_limit_ - position_ : 0;
    const size_t n = std::min(count, room);
    if (n == 0) return 0;
    // A level is written value by value onto the end: the room doubles as a vector's would.
    const size_t ende = position_ + n;
    if (ende > bytes_.size()) bytes_.resize(std::max(ende, 2 * bytes_.size()));
    uint8_t* ziel = bytes_.data() + position_;
    // The values of a record in place, without a call each.
    switch (n) {
    case 1: std::memcpy(ziel, buffer, 1); break;
    case 2: std::memcpy(ziel, buffer, 2); break;
    case 4: std::memcpy(ziel, buffer, 4); break;
    case 8: std::memcpy(ziel, buffer, 8); break;
    default: std::memcpy(ziel, buffer, n); break;
    }
    position_ = ende;
    groesse_ = std::max(groesse_, ende);
    return n;
}

bool MemoryFile::seek(int64_t position) { return setzen(position_, position); }

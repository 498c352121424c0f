#pragma once
// Little-endian field access inside a fixed-size record buffer: records go to files field by field,
// never as whole structs, so the layout stays the same on every host.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace satz_bytes {

inline void u8(std::span<uint8_t> b, size_t at, uint8_t v) { b[at] = v; }
inline void i16(std::span<uint8_t> b, size_t at, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    b[at] = static_cast<uint8_t>(u);
    b[at + 1] = static_cast<uint8_t>(u >> 8);
}
inline void u16(std::span<uint8_t> b, size_t at, uint16_t v) { i16(b, at, static_cast<int16_t>(v)); }
inline void i32(std::span<uint8_t> b, size_t at, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(u >> (8 * i));
}
// A fixed-width text field: the text up to its terminator (at most size - 1 bytes), the rest zero,
// so whatever memory held behind the terminator never reaches a file.
inline void text(std::span<uint8_t> b, size_t at, const char* s, size_t size) {
    if (size == 0) return;
    const auto* ende = static_cast<const char*>(std::memchr(s, 0, size - 1));
    const size_t laenge = ende != nullptr ? static_cast<size_t>(ende - s) : size - 1;
    std::memcpy(b.data() + at, s, laenge);
    std::memset(b.data() + at + laenge, 0, size - laenge);
}

inline uint8_t u8(std::span<const uint8_t> b, size_t at) { return b[at]; }
inline int16_t i16(std::span<const uint8_t> b, size_t at) {
    return static_cast<int16_t>(static_cast<uint16_t>(b[at] | (b[at + 1] << 8)));
}
inline uint16_t u16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(i16(b, at)); }
inline int32_t i32(std::span<const uint8_t> b, size_t at) {
    uint32_t u = 0;
    for (size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return static_cast<int32_t>(u);
}
// Reads a text field and forces its terminating zero, so a damaged file never yields an open string.
inline void text(std::span<const uint8_t> b, size_t at, char* s, size_t size) {
    std::memcpy(s, b.data() + at, size);
    s[size - 1] = '\0';
}

}  // namespace satz_bytes

#pragma once
// Field access of a record buffer in both directions: one function lists a record's fields with their
// offsets and runs with Satz_schreiben to write them or with Satz_lesen to read them, so every layout
// stands in one place.
#include <array>
#include <bit>
#include <cstring>
#include <span>

#include "state/satz_bytes.h"
#include "vehicles/fahrposition.h"

class Satz_schreiben {
public:
    explicit Satz_schreiben(std::span<uint8_t> b) : b_(b) {}
    void i32(size_t at, int32_t v) { satz_bytes::i32(b_, at, v); }
    void u8(size_t at, uint8_t v) { satz_bytes::u8(b_, at, v); }
    void f64(size_t at, double v) {
        const auto u = std::bit_cast<uint64_t>(v);
        satz_bytes::i32(b_, at, static_cast<int32_t>(static_cast<uint32_t>(u)));
        satz_bytes::i32(b_, at + 4, static_cast<int32_t>(static_cast<uint32_t>(u >> 32)));
    }
    template <size_t N>
    void bytes(size_t at, const std::array<uint8_t, N>& v) {
        std::memcpy(b_.data() + at, v.data(), N);
    }
    void position(size_t at, const Fahrposition& p) { p.schreiben(b_, at); }

private:
    std::span<uint8_t> b_;
};

class Satz_lesen {
public:
    explicit Satz_lesen(std::span<const uint8_t> b) : b_(b) {}
    void i32(size_t at, int32_t& v) { v = satz_bytes::i32(b_, at); }
    void u8(size_t at, uint8_t& v) { v = satz_bytes::u8(b_, at); }
    void f64(size_t at, double& v) {
        const uint64_t u = static_cast<uint32_t>(satz_bytes::i32(b_, at)) |
                           (static_cast<uint64_t>(static_cast<uint32_t>(satz_bytes::i32(b_, at + 4))) << 32);
        v = std::bit_cast<double>(u);
    }
    template <size_t N>
    void bytes(size_t at, std::array<uint8_t, N>& v) {
        std::memcpy(v.data(), b_.data() + at, N);
    }
    void position(size_t at, Fahrposition& p) { p.lesen(b_, at); }

private:
    std::span<const uint8_t> b_;
};

// A run of int32 at `at`.
template <typename S, typename A>
void i32_reihe(S& s, size_t at, A& werte) {
    for (auto& w : werte) {
        s.i32(at, w);
        at += 4;
    }
}

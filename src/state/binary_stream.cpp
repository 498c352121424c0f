/*
 * Holds the out-of-line parts of the codec and the memory files: fixed-width text fields, and the
 * slow paths for a read or write that crosses the end. Both memory files read through
 * aus_speicher, which clamps at the end. Both seek through setzen, which refuses a negative
 * position but allows one past the end.
 */
#include "state/binary_stream.h"

#include <algorithm>
#include <cstring>

namespace {

size_t aus_speicher(std::span<const uint8_t> bytes, size_t& position, void* buffer, size_t count) {
    // At or past the end nothing is read; the reader then sets its short flag.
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

void BinaryWriter::write_text(std::string_view text, size_t width) {
    if (width == 0) return;
    std::vector<uint8_t> field(width, 0);
    const size_t end = text.find('\0');
    // With width 8, "Hello, world" gives 7 characters and one zero.
    const size_t length = std::min({text.size(), end, width - 1});
    std::memcpy(field.data(), text.data(), length);
    write_bytes(field);
}

std::string_view BinaryWriter::text_of(std::span<const char> buffer) {
    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    return {buffer.data(), static_cast<size_t>(end - buffer.begin())};
}

void BinaryReader::read_text(std::span<char> buffer) {
    if (buffer.empty()) return;
    // Zeroed first, so bytes the file did not deliver arrive as zeros.
    std::vector<uint8_t> field(buffer.size(), 0);
    const size_t got = read_bytes(field);
    std::memcpy(buffer.data(), field.data(), buffer.size());
    // With a 10-byte buffer and 4 bytes read, buffer[4] becomes the terminator.
    buffer[std::min(got, buffer.size() - 1)] = '\0';
}

int64_t BinaryReader::remaining() const {
    // After a seek past the end, tell exceeds size; the negative difference becomes 0.
    const int64_t left = file_.size() - file_.tell();
    return left > 0 ? left : 0;
}

size_t MemoryFile::read(void* buffer, size_t count) {
    // Only the first groesse_ bytes count, not the room after them.
    return aus_speicher({bytes_.data(), groesse_}, position_, buffer, count);
}
size_t MemoryView::lesen_am_ende(void* buffer, size_t count) { return aus_speicher(bytes_, position_, buffer, count); }
bool MemoryView::seek(int64_t position) { return setzen(position_, position); }

size_t MemoryFile::anbauen(const void* buffer, size_t count) {
    // At or past the limit there is no room, so the write returns 0 and the writer's flag is set.
    const size_t room = position_ < write_limit_ ? write_limit_ - position_ : 0;
    const size_t n = std::min(count, room);
    if (n == 0) return 0;
    // The room doubles as a vector's would, and takes back at once what the vector kept of it.
    const size_t ende = position_ + n;
    // With a room of 64 bytes and a write ending at 70, the room becomes 128.
    if (ende > bytes_.size()) bytes_.resize(std::max({ende, 2 * bytes_.size(), bytes_.capacity()}));
    // The gap left by a seek past the end is zeroed, since the room may still hold old bytes.
    if (position_ > groesse_) std::memset(bytes_.data() + groesse_, 0, position_ - groesse_);
    std::memcpy(bytes_.data() + position_, buffer, n);
    position_ = ende;
    groesse_ = std::max(groesse_, ende);
    return n;
}

bool MemoryFile::seek(int64_t position) { return setzen(position_, position); }

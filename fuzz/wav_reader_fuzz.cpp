// The effect reader must take any bytes: damaged, truncated or hostile WAV files.
#include <cstddef>
#include <cstdint>
#include <span>

#include "sound/wav_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const sound::WavSamples wav = sound::read_wav(std::span<const uint8_t>(data, size));
    // The samples always come from inside the file.
    if (wav.samples.size() > size) __builtin_trap();
    return 0;
}

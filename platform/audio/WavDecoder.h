#pragma once
// RIFF/WAVE files: PCM 8 and 16 bit, 32-bit float, plain or in the extensible header.
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/PcmAudio.h"

namespace engine {

// Nothing, with the reason in error, when the bytes are not a sound this reads.
std::optional<PcmAudio> DecodeWav(std::string_view bytes, std::string& error);

}  // namespace engine

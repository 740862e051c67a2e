#pragma once
// Ogg Vorbis files, decoded whole.
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/PcmAudio.h"

namespace engine {

// Nothing, with the reason in error, when the bytes are not a Vorbis stream that decodes.
std::optional<PcmAudio> DecodeOgg(std::string_view bytes, std::string& error);

}  // namespace engine

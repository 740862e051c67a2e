#pragma once
// Facts read from the headers of image and sound files, without decoding them.
#include <optional>
#include <string_view>

#include "platform/assets/AudioClipAsset.h"

namespace engine {

struct ImageSize {
  int width = 0;
  int height = 0;
};

// Width and height from a PNG's IHDR chunk; nothing when it is no PNG.
std::optional<ImageSize> ReadPngSize(std::string_view png);
// Channels, rate and length of a PCM WAV or an Ogg Vorbis file; nothing when it is neither.
std::optional<AudioInfo> ReadAudioInfo(std::string_view data);

}  // namespace engine

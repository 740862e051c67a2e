#pragma once
// The game's microphone: with --microphone, a fake device saying the WAV file over and over;
// else, with a window, the first capture device SDL lists; else a silent fake.
#include <optional>
#include <string>

namespace vh::app {

inline constexpr const char* kFileMicrophoneName = "file";
inline constexpr const char* kSilentMicrophoneName = "silence";

void SetUpMicrophone(const std::optional<std::string>& wavFile, bool windowed);

}  // namespace vh::app

#pragma once
// Reading, scaling and writing pictures (stb).
#include <filesystem>
#include <string>
#include <variant>

#include "tools/art/ArtEntry.h"
#include "tools/art/Picture.h"

namespace vhtool::art {

std::variant<Picture, std::string> ReadPng(const std::filesystem::path& path);
// The smallest part holding every visible pixel; an error for a wholly transparent picture.
std::variant<Picture, std::string> Trim(const Picture& picture);
// The picture brought to the entry's size by the entry's fit, or why it could not be scaled.
std::variant<Picture, std::string> FitPicture(const Picture& source, Fit fit, int width, int height);
// PNG bytes, the same for the same picture; empty when the encoder fails.
std::string EncodePng(const Picture& picture);

}  // namespace vhtool::art

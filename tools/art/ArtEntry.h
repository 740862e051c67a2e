#pragma once
// One line of a picture list: which picture to make, from where, at what size.
#include <string>
#include <variant>
#include <vector>

namespace vhtool::art {

enum class SourceKind { Emoji, Clipart };

// How a source is brought to the asked size.
enum class Fit {
  Contain,  // the whole picture, centred in WxH, the rest transparent
  Cover,    // fills WxH, the overhang cropped evenly
  Stretch,  // exactly WxH, aspect ignored
  MaxSide,  // the longer side becomes the given length, aspect kept
};

struct ArtEntry {
  int line = 0;  // 1-based line in the list, for messages
  std::string name;  // output file name without ".png": the sprite's asset name
  SourceKind kind = SourceKind::Emoji;
  char32_t codepoint = 0;  // emoji
  std::string path;        // clipart, relative to the clipart root
  bool trim = false;  // crop the source to its visible pixels first
  Fit fit = Fit::Contain;
  int width = 0;  // for MaxSide: the side length; height unused
  int height = 0;
};

struct ListError {
  int line = 0;
  std::string message;
};

// Every entry of the list text, or the first bad line. Lines are JSON objects; blank lines and
// lines starting with '#' are skipped.
std::variant<std::vector<ArtEntry>, ListError> ParseArtList(const std::string& text);

}  // namespace vhtool::art

#pragma once
// A colour emoji font read through FreeType: glyphs of its largest bitmap strike, in colour.
#include <memory>
#include <string>
#include <variant>

#include "tools/art/Picture.h"

namespace vhtool::art {

class EmojiFont {
 public:
  // The font, or why it cannot be used (unreadable, no bitmap strike).
  static std::variant<std::unique_ptr<EmojiFont>, std::string> Open(const std::string& path);
  ~EmojiFont();
  EmojiFont(const EmojiFont&) = delete;
  EmojiFont& operator=(const EmojiFont&) = delete;

  // The glyph of the code point as straight-alpha RGBA, or why there is none.
  std::variant<Picture, std::string> Glyph(char32_t codepoint) const;

 private:
  struct Faces;
  explicit EmojiFont(std::unique_ptr<Faces> faces, std::string path);
  std::unique_ptr<Faces> mFaces;
  std::string mPath;
};

}  // namespace vhtool::art

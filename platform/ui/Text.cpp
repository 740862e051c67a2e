/*
 * Turns a string into measured lines. Markup tags are stripped first, then the text is decoded to
 * code points, split at newlines and, when wrapping, filled line by line from fixed glyph
 * advances. The drawn lines and both preferred sizes come from the same breaker. Nothing is
 * cached, so each call works from the current fields and repeats the whole job.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/object/RectTransform.h"
#include "platform/ui/Utf8.h"

namespace engine {
namespace {

// Besides the advance, this decides where a line may break: BreakLines can split right before a
// wide glyph.
bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// At font size 20 a space takes 6, a Latin letter 11 and a wide glyph 20.
float Advance(char32_t c, int fontSize) {
  float size = static_cast<float>(fontSize);
  if (c == U' ') return 0.3f * size;
  return IsWide(c) ? size : 0.55f * size;
}

// Takes the text between the angle brackets. The match is case-sensitive, and the value after
// "color=" or "size=" is not checked.
bool IsMarkupTag(std::u32string_view tag) {
  for (std::u32string_view name : {U"b", U"/b", U"i", U"/i", U"/color", U"/size"})
    if (tag == name) return true;
  return tag.starts_with(U"color=") || tag.starts_with(U"size=");
}

}  // namespace

float Text::MeasureWidth(std::string_view line, int fontSize) {
  float width = 0;
  for (char32_t c : utf8::Decode(line)) width += Advance(c, fontSize);
  return width;
}

std::string Text::VisibleText() const {
  if (!mRichText || mText.find('<') == std::string::npos) return mText;
  std::u32string in = utf8::Decode(mText), out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == U'<') {
      size_t close = in.find(U'>', i);
      // A '<' that opens no known tag is kept as text and the scan moves on by one, so "<<b>x"
      // gives "<x".
      if (close != std::u32string::npos && IsMarkupTag(std::u32string_view(in).substr(i + 1, close - i - 1))) {
        // The loop's ++i then steps past the '>'.
        i = close;
        continue;
      }
    }
    out.push_back(in[i]);
  }
  return utf8::Encode(out);
}

std::vector<std::string> Text::BreakLines(float width, bool wrap) const {
  std::vector<std::string> lines;
  std::u32string all = utf8::Decode(VisibleText());
  size_t start = 0;
  // The <= gives empty text one empty line, and "a\n" a second, empty one.
  while (start <= all.size()) {
    size_t end = all.find(U'\n', start);
    if (end == std::u32string::npos) end = all.size();
    std::u32string_view paragraph = std::u32string_view(all).substr(start, end - start);
    if (!wrap) {
      lines.push_back(utf8::Encode(paragraph));
    } else {
      // Greedy: fill the line, then break at the last space, or before the glyph that overflows.
      size_t lineStart = 0;
      while (true) {
        float used = 0;
        size_t i = lineStart, lastSpace = std::u32string::npos;
        while (i < paragraph.size()) {
          float advance = Advance(paragraph[i], mFontSize);
          // The first glyph is taken even when it is too wide, so each pass moves forward and a
          // zero width still ends. The small tolerance absorbs float rounding.
          if (used + advance > width + 1e-3f && i > lineStart) break;
          if (paragraph[i] == U' ') lastSpace = i;
          used += advance;
          ++i;
        }
        if (i >= paragraph.size()) {
          lines.push_back(utf8::Encode(paragraph.substr(lineStart)));
          break;
        }
        size_t breakAt = i, next = i;
        // At size 20 and width 40, "ab cd" reaches 39 after 'c' and overflows at 'd', so it breaks
        // at the space into "ab" and "cd".
        if (lastSpace != std::u32string::npos && lastSpace > lineStart && !IsWide(paragraph[i])) {
          breakAt = lastSpace;
          next = lastSpace + 1;
        } else if (paragraph[i] == U' ') {
          // The overflowing space is dropped instead of opening the next line.
          next = i + 1;
        }
        lines.push_back(utf8::Encode(paragraph.substr(lineStart, breakAt - lineStart)));
        lineStart = next;
      }
    }
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> Text::GetLines() const {
  Rect r = rectTransform()->rect();
  auto lines = BreakLines(r.width, mHorizontalOverflow == HorizontalWrapMode::Wrap);
  if (mVerticalOverflow == VerticalWrapMode::Truncate && lineHeight() > 0) {
    // Only whole lines count: height 50 with line height 23 fits 2. The clamp keeps a negative
    // height from being cast to an unsigned type.
    auto fit = static_cast<size_t>(std::max(0.0f, (r.height + 1e-3f) / lineHeight()));
    if (lines.size() > fit) lines.resize(fit);
  }
  return lines;
}

float Text::preferredWidth() const {
  float widest = 0;
  // The width of 0 is ignored without wrapping, so the result doesn't depend on the rect.
  for (const auto& line : BreakLines(0, false)) widest = std::max(widest, MeasureWidth(line, mFontSize));
  return widest;
}

float Text::preferredHeight() const {
  // Without this, empty text would count as one line.
  if (mText.empty()) return 0;
  // Wrapping uses the current width, so the width must be settled before the height is asked for.
  float width = rectTransform()->rect().width;
  auto lines = BreakLines(width, mHorizontalOverflow == HorizontalWrapMode::Wrap);
  return static_cast<float>(lines.size()) * lineHeight();
}

}  // namespace engine

#pragma once
// A text in its rect. Sizes come from a fixed glyph-width model, so layouts and tests are the
// same on every machine: a Latin glyph advances 0.55 of the font size, a space 0.3, a wide
// (CJK, full-width) glyph 1.0; a line is 1.15 font sizes times the line spacing high.
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/TreeVersion.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
 public:
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  static constexpr float kLineHeight = 1.15f;

  unsigned uiRoles() const override { return kUiRoleGraphic | kUiRoleLayoutElement; }

  const std::string& text() const { return mText; }
  void SetText(std::string value) { mText = std::move(value); TreeVersion::LayoutChangedAt(gameObject()); }
  const std::string& font() const { return mFont; }
  void SetFont(std::string name) { mFont = std::move(name); TreeVersion::LayoutChangedAt(gameObject()); }
  int fontSize() const { return mFontSize; }
  void SetFontSize(int value) { mFontSize = value > 0 ? value : 1; TreeVersion::LayoutChangedAt(gameObject()); }
  FontStyle fontStyle() const { return mFontStyle; }
  void SetFontStyle(FontStyle value) { mFontStyle = value; TreeVersion::LayoutChangedAt(gameObject()); }
  TextAnchor alignment() const { return mAlignment; }
  void SetAlignment(TextAnchor value) { mAlignment = value; TreeVersion::LayoutChangedAt(gameObject()); }
  float lineSpacing() const { return mLineSpacing; }
  void SetLineSpacing(float value) { mLineSpacing = value; TreeVersion::LayoutChangedAt(gameObject()); }
  HorizontalWrapMode horizontalOverflow() const { return mHorizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode value) { mHorizontalOverflow = value; TreeVersion::LayoutChangedAt(gameObject()); }
  VerticalWrapMode verticalOverflow() const { return mVerticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode value) { mVerticalOverflow = value; TreeVersion::LayoutChangedAt(gameObject()); }
  // With rich text, markup tags (<b>, <i>, <color=...>, <size=...>) take no room.
  bool supportRichText() const { return mRichText; }
  void SetSupportRichText(bool value) { mRichText = value; TreeVersion::LayoutChangedAt(gameObject()); }

  // Width of one line of text at a font size under the glyph model.
  static float MeasureWidth(std::string_view line, int fontSize);
  // The lines as drawn in the current rect: broken at newlines and, when wrapping, at the
  // last space that fits (a wide glyph may break anywhere); truncated to the rect's height
  // when the vertical overflow truncates.
  std::vector<std::string> GetLines() const;
  float lineHeight() const { return static_cast<float>(mFontSize) * kLineHeight * mLineSpacing; }

  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }

 private:
  std::vector<std::string> BreakLines(float width, bool wrap) const;
  std::string VisibleText() const;

  std::string mText;
  std::string mFont = "Arial";
  int mFontSize = 14;
  FontStyle mFontStyle = FontStyle::Normal;
  TextAnchor mAlignment = TextAnchor::UpperLeft;
  float mLineSpacing = 1.0f;
  HorizontalWrapMode mHorizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode mVerticalOverflow = VerticalWrapMode::Truncate;
  bool mRichText = true;
};

}  // namespace engine

/*
 * Reads colour emoji as pictures from a bitmap font through FreeType. Open loads the face and
 * selects its tallest strike once; Glyph then looks up a code point, loads its bitmap and converts
 * it to straight RGBA. Both return either the result or an error message.
 */
#include "tools/art/EmojiFont.h"

#include <algorithm>
#include <cstdio>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace vhtool::art {

struct EmojiFont::Faces {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The face goes first, because closing the library also frees the faces it still owns. The null
  // checks let Open return early at any stage.
  ~Faces() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

namespace {

std::string CodeName(char32_t codepoint) {
  // Room for "U+", at most eight hex digits and the terminator.
  char text[16];
  std::snprintf(text, sizeof(text), "U+%04X", static_cast<unsigned>(codepoint));
  return text;
}

}  // namespace

EmojiFont::EmojiFont(std::unique_ptr<Faces> faces, std::string path) : mFaces(std::move(faces)), mPath(std::move(path)) {}
EmojiFont::~EmojiFont() = default;

std::variant<std::unique_ptr<EmojiFont>, std::string> EmojiFont::Open(const std::string& path) {
  auto faces = std::make_unique<Faces>();
  if (FT_Init_FreeType(&faces->library) != 0) return std::string("FreeType does not start");
  if (FT_New_Face(faces->library, path.c_str(), 0, &faces->face) != 0) return "cannot read emoji font " + path;
  FT_Face face = faces->face;
  if (face->num_fixed_sizes <= 0) return "emoji font " + path + " has no bitmap strike";
  // The largest strike gives the sharpest pictures to scale from.
  int best = 0;
  // On equal heights the earlier strike stays: 32, 128, 128 selects index 1.
  for (int i = 1; i < face->num_fixed_sizes; ++i)
    if (face->available_sizes[i].height > face->available_sizes[best].height) best = i;
  if (FT_Select_Size(face, best) != 0) return "cannot select the bitmap strike of " + path;
  return std::unique_ptr<EmojiFont>(new EmojiFont(std::move(faces), path));
}

// Each load overwrites the face's single glyph slot, so the pixels are copied out before
// returning. Though const, calls on the same font must not overlap.
std::variant<Picture, std::string> EmojiFont::Glyph(char32_t codepoint) const {
  FT_Face face = mFaces->face;
  const FT_UInt index = FT_Get_Char_Index(face, codepoint);
  if (index == 0) return "no glyph for " + CodeName(codepoint) + " in " + mPath;
  if (FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0) return "cannot load the glyph of " + CodeName(codepoint);
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  // A negative pitch means rows stored bottom up, which the forward walk below cannot read.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.pitch < 0 || bitmap.width == 0 || bitmap.rows == 0)
    return "the glyph of " + CodeName(codepoint) + " is not a colour bitmap";
  Picture picture(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  // FreeType gives premultiplied BGRA.
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    // Rows are found by pitch, not width times four, since they may be padded.
    const unsigned char* row = bitmap.buffer + static_cast<std::size_t>(y) * bitmap.pitch;
    std::uint8_t* out = picture.rgba.data() + static_cast<std::size_t>(y) * picture.stride();
    for (unsigned x = 0; x < bitmap.width; ++x, row += 4, out += 4) {
      const unsigned alpha = row[3];
      // Undoes the premultiplication with rounding: colour 64 at alpha 128 gives (16320 + 64) /
      // 128 = 128. Alpha 0 would divide by zero and gives 0; the min holds a colour larger than
      // its alpha to 255.
      auto straight = [alpha](unsigned c) {
        return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255u, (c * 255 + alpha / 2) / alpha));
      };
      // Swaps blue and red, turning BGRA into RGBA.
      out[0] = straight(row[2]);
      out[1] = straight(row[1]);
      out[2] = straight(row[0]);
      out[3] = static_cast<std::uint8_t>(alpha);
    }
  }
  return picture;
}

}  // namespace vhtool::art

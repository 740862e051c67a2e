/*
 * Pictures are decoded from PNG, cut to their visible part, brought to a wanted size and encoded
 * again, as RGBA bytes in memory with no gap between rows. A step that can fail gives either a
 * Picture or a message, so a caller must look at which one it holds before passing it on.
 * FitPicture works out sizes and offsets for each fit and leaves the scaling itself to Resize. The
 * functions share no state, and the source picture is left unchanged.
 */
#include "tools/art/PictureOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include "platform/io/Files.h"

namespace vhtool::art {
namespace {

// Index of the alpha byte within a pixel's four. The resizer weights the colours by it, and Trim
// reads it to tell visible pixels.
constexpr int kAlphaChannel = 3;

// Resizes a region of rows (stride bytes apart) to width x height; alpha-weighted, in sRGB.
std::variant<Picture, std::string> Resize(const std::uint8_t* pixels, int width, int height, int stride, int toWidth,
                                          int toHeight) {
  Picture out(toWidth, toHeight);
  // The 0 after the alpha index is the flags: the alpha is declared straight, so colours are
  // weighted before filtering and hidden colours do not bleed into soft edges.
  if (!stbir_resize_uint8_generic(pixels, width, height, stride, out.rgba.data(), toWidth, toHeight, out.stride(), 4,
                                  kAlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_SRGB,
                                  nullptr))
    return "cannot scale " + std::to_string(width) + "x" + std::to_string(height) + " to " + std::to_string(toWidth) +
           "x" + std::to_string(toHeight);
  return out;
}

// Rounds to the nearest pixel but never below 1: a side of 1 at scale 0.3 would round to 0, a size
// that holds no picture.
int Scaled(int side, double scale) { return std::max(1, static_cast<int>(std::lround(side * scale))); }

}  // namespace

std::variant<Picture, std::string> ReadPng(const std::filesystem::path& path) {
  auto data = engine::files::ReadAll(path);
  if (!data) return "cannot read " + path.string();
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file stores, so the buffer has the layout and size of a
  // Picture. The file's own channel count is not used.
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(data->data()), static_cast<int>(data->size()),
                                          &width, &height, &channels, 4);
  if (!pixels) return "cannot decode " + path.string() + ": " + stbi_failure_reason();
  Picture picture(width, height);
  // The decoded buffer belongs to stb, so it is copied and then released with stb's own call.
  std::memcpy(picture.rgba.data(), pixels, picture.rgba.size());
  stbi_image_free(pixels);
  return picture;
}

std::variant<Picture, std::string> Trim(const Picture& picture) {
  // The bounds start inside out, so the first visible pixel sets all four. If none is found, right
  // stays -1, which also covers a picture without pixels.
  int left = picture.width, right = -1, top = picture.height, bottom = -1;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4 + kAlphaChannel] != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return std::string("nothing to trim: the picture is transparent");
  // Both bounds are inclusive, hence the + 1: left 3 and right 7 give 5 columns.
  Picture out(right - left + 1, bottom - top + 1);
  // Rows are copied one by one because the cut rows are shorter than the source's.
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * out.stride(),
                picture.rgba.data() + static_cast<std::size_t>(top + y) * picture.stride() + static_cast<std::size_t>(left) * 4,
                out.stride());
  return out;
}

std::variant<Picture, std::string> FitPicture(const Picture& source, Fit fit, int width, int height) {
  const double scaleX = static_cast<double>(width) / source.width;
  const double scaleY = static_cast<double>(height) / source.height;
  switch (fit) {
    case Fit::Stretch:
      return Resize(source.rgba.data(), source.width, source.height, source.stride(), width, height);
    case Fit::MaxSide: {
      // Only width counts here, as the length of the longer side: 200x100 with width 50 gives
      // scale 0.25 and 50x25.
      const double scale = static_cast<double>(width) / std::max(source.width, source.height);
      return Resize(source.rgba.data(), source.width, source.height, source.stride(), Scaled(source.width, scale),
                    Scaled(source.height, scale));
    }
    case Fit::Cover: {
      // The centred part of the source with the target's aspect.
      const double scale = std::max(scaleX, scaleY);
      // The larger scale fills both sides, and its inverse takes the target back to source pixels.
      // For 200x100 into 50x50 the scale is 0.5 and the crop 100x100, starting at column 50. The
      // min keeps rounding from reaching past the source.
      const int cropWidth = std::min(source.width, Scaled(width, 1 / scale));
      const int cropHeight = std::min(source.height, Scaled(height, 1 / scale));
      const std::size_t offset = static_cast<std::size_t>((source.height - cropHeight) / 2) * source.stride() +
                                 static_cast<std::size_t>((source.width - cropWidth) / 2) * 4;
      // The stride stays that of the whole source, so each step down lands in the same column of
      // the next row.
      return Resize(source.rgba.data() + offset, cropWidth, cropHeight, source.stride(), width, height);
    }
    case Fit::Contain:
      break;
  }
  // Contain uses the smaller scale so that nothing is cut: 200x100 into 50x50 becomes 50x25.
  const double scale = std::min(scaleX, scaleY);
  auto scaled = Resize(source.rgba.data(), source.width, source.height, source.stride(),
                       std::min(width, Scaled(source.width, scale)), std::min(height, Scaled(source.height, scale)));
  if (std::holds_alternative<std::string>(scaled)) return scaled;
  const Picture& inner = std::get<Picture>(scaled);
  // A new Picture is all zeros, so what the inner picture does not cover stays transparent. In the
  // 50x25 example top is 12, with 13 clear rows below.
  Picture out(width, height);
  const int left = (width - inner.width) / 2;
  const int top = (height - inner.height) / 2;
  for (int y = 0; y < inner.height; ++y)
    std::memcpy(out.rgba.data() + static_cast<std::size_t>(top + y) * out.stride() + static_cast<std::size_t>(left) * 4,
                inner.rgba.data() + static_cast<std::size_t>(y) * inner.stride(), inner.stride());
  return out;
}

std::string EncodePng(const Picture& picture) {
  std::string png;
  // The encoder may hand over its bytes in several pieces, so each is appended. The lambda
  // captures nothing because stb takes a plain function pointer; the string travels as the
  // context.
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, picture.width, picture.height, 4, picture.rgba.data(), picture.stride()))
    return {};
  return png;
}

}  // namespace vhtool::art

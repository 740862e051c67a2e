#pragma once
// A screenshot read back as RGBA rows from the top-left corner (header only: the window tests
// link stb themselves).
#include <stb_image.h>

#include <cstddef>
#include <filesystem>
#include <memory>

namespace vhtest {

class ScreenshotImage {
 public:
  explicit ScreenshotImage(const std::filesystem::path& file)
      : mPixels(stbi_load(file.c_str(), &mWidth, &mHeight, nullptr, 4), stbi_image_free) {}
  bool loaded() const { return mPixels != nullptr; }
  int width() const { return mWidth; }
  int height() const { return mHeight; }
  // The pixel's red, green, blue and alpha.
  const unsigned char* Pixel(int x, int y) const {
    return mPixels.get() + (static_cast<std::size_t>(y) * mWidth + x) * 4;
  }
  // Pixels of the box [x0, x1) × [y0, y1) that satisfy the test.
  template <class Test>
  int Count(int x0, int y0, int x1, int y1, Test test) const {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) count += test(Pixel(x, y)) ? 1 : 0;
    return count;
  }

 private:
  int mWidth = 0;
  int mHeight = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> mPixels;
};

}  // namespace vhtest

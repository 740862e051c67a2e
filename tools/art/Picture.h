#pragma once
// An RGBA picture with straight (not premultiplied) alpha, rows top to bottom.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vhtool::art {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  Picture() = default;
  Picture(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  int stride() const { return width * 4; }
};

}  // namespace vhtool::art

#pragma once
// A named block of bytes shipped as an asset, read back with a BinaryReader.
#include <string>

#include "core/storage/BinaryReader.h"

namespace vh {

class BytesObject {
 public:
  std::string Name;
  std::string Content;

  // A reader over Content from its start; valid while this object and its Content are unchanged.
  vh::BinaryReader BinaryReader() const { return vh::BinaryReader(Content); }
};

}  // namespace vh

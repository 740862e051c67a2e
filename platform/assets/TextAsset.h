#pragma once
// A text or bytes asset: the entry's content as it is.
#include <string>

#include "platform/assets/Asset.h"

namespace engine {

class TextAsset final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::Text;  // bytes entries load as this class too

  TextAsset(std::string name, AssetType type, std::string content)
      : Asset(std::move(name), type), mContent(std::move(content)) {}

  const std::string& text() const { return mContent; }
  const std::string& bytes() const { return mContent; }

 private:
  std::string mContent;
};

}  // namespace engine

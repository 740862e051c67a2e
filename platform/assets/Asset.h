#pragma once
// Base of everything a bundle hands out.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AssetType { Text, Bytes, Sprite, AudioClip, Template, Data };

// The index's name of a type: "text", "bytes", "sprite", "audio", "template", "data".
std::string_view AssetTypeName(AssetType type);
std::optional<AssetType> ParseAssetType(std::string_view name);

class Asset {
 public:
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  const std::string& name() const { return mName; }
  AssetType type() const { return mType; }

 protected:
  Asset(std::string name, AssetType type) : mName(std::move(name)), mType(type) {}

 private:
  std::string mName;
  AssetType mType;
};

}  // namespace engine

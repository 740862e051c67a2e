#pragma once
// The XML text of one plain value as the serialiser writes it: a root element named after the
// value's type holding the value ("<string>abc</string>", "<int>-5</int>", "<float>4.75</float>",
// "<unsignedInt>7</unsignedInt>", "<boolean>true</boolean>"). Reads give nothing for a text
// that does not parse, has another root element, or holds a value out of range.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class XmlValueForm {
 public:
  static std::string WriteString(std::string_view value);
  static std::string WriteInt(std::int32_t value);
  static std::string WriteUInt(std::uint32_t value);
  static std::string WriteFloat(float value);
  static std::string WriteBool(bool value);

  static std::optional<std::string> ReadString(std::string_view xml);
  static std::optional<std::int32_t> ReadInt(std::string_view xml);
  static std::optional<std::uint32_t> ReadUInt(std::string_view xml);
  static std::optional<float> ReadFloat(std::string_view xml);
  static std::optional<bool> ReadBool(std::string_view xml);
};

}  // namespace engine

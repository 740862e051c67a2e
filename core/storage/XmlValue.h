#pragma once
// The XML text of one stored value: a root element named after the value's type holding the
// value ("<string>abc</string>", "<int>5</int>"). Record types specialise XmlValue themselves.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

template <class T>
struct XmlValue;

template <>
struct XmlValue<std::string> {
  static std::string ToXml(const std::string& value);
  static std::optional<std::string> FromXml(std::string_view xml);
};

template <>
struct XmlValue<std::int32_t> {
  static std::string ToXml(std::int32_t value);
  static std::optional<std::int32_t> FromXml(std::string_view xml);
};

template <>
struct XmlValue<std::uint32_t> {
  static std::string ToXml(std::uint32_t value);
  static std::optional<std::uint32_t> FromXml(std::string_view xml);
};

template <>
struct XmlValue<float> {
  static std::string ToXml(float value);
  static std::optional<float> FromXml(std::string_view xml);
};

template <>
struct XmlValue<bool> {
  static std::string ToXml(bool value);
  static std::optional<bool> FromXml(std::string_view xml);
};

}  // namespace vh

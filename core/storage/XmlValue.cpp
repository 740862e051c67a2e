/*
 * Converts single values to and from a small XML element whose name states the type. Writing goes
 * through Element, with numbers first turned into text by NumberText. Reading goes through
 * ElementText, which checks the element name, and then through ParseNumber or the type's own
 * spellings. A value that cannot be read is logged and comes back as nothing, so callers can tell
 * it from a stored zero or empty string.
 */
#include "core/storage/XmlValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/storage/XmlText.h"
#include "platform/log/Debug.h"
#include "platform/text/AsciiText.h"

namespace vh {
namespace {

std::string Element(const char* name, std::string_view text) {
  pugi::xml_document document;
  document.append_child(name).text().set(std::string(text).c_str());
  return xmltext::Print(document, false);
}

// The text of the value's root element when it is named `name`.
std::optional<std::string> ElementText(const char* name, std::string_view xml) {
  std::optional<pugi::xml_document> document = xmltext::Parse(xml);
  pugi::xml_node root = document ? document->document_element() : pugi::xml_node();
  // The name check stops a value stored as one type from being read as another: an int element
  // holding 5 is refused when a float is asked for.
  if (!root || std::string_view(root.name()) != name) {
    engine::Debug::LogError(std::string("Stored value is not of type ") + name + ": " + std::string(xml));
    return std::nullopt;
  }
  return std::string(root.text().get());
}

template <class T>
std::optional<T> ParseNumber(const char* name, std::string_view xml) {
  std::optional<std::string> text = ElementText(name, xml);
  if (!text) return std::nullopt;
  std::string_view digits = engine::text::Trim(*text);
  // std::from_chars does not accept a leading plus sign, so it is dropped here and "+5" reads as
  // 5.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  T value{};
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Parsing stops at the first character that does not fit, so the end is compared as well:
  // "12abc" stops after 12 and is refused. A number out of range, such as 3000000000 for a 32-bit
  // signed integer, sets the error instead.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    engine::Debug::LogError(std::string("Stored value is not a valid ") + name + ": " + *text);
    return std::nullopt;
  }
  return value;
}

template <class T>
std::string NumberText(T value) {
  // The longest 32-bit integer text, "-2147483648", takes 11 characters and the shortest form of a
  // float also fits, so the error is not checked. That shortest form reads back as the same float.
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, end);
}

// These names are written into stored data and compared on reading, so changing one makes values
// already saved under it unreadable.
constexpr const char* kStringElement = "string";
constexpr const char* kIntElement = "int";
constexpr const char* kUIntElement = "unsignedInt";
constexpr const char* kFloatElement = "float";
constexpr const char* kBoolElement = "boolean";

}  // namespace

std::string XmlValue<std::string>::ToXml(const std::string& value) { return Element(kStringElement, value); }

std::optional<std::string> XmlValue<std::string>::FromXml(std::string_view xml) {
  return ElementText(kStringElement, xml);
}

std::string XmlValue<std::int32_t>::ToXml(std::int32_t value) { return Element(kIntElement, NumberText(value)); }

std::optional<std::int32_t> XmlValue<std::int32_t>::FromXml(std::string_view xml) {
  return ParseNumber<std::int32_t>(kIntElement, xml);
}

std::string XmlValue<std::uint32_t>::ToXml(std::uint32_t value) { return Element(kUIntElement, NumberText(value)); }

std::optional<std::uint32_t> XmlValue<std::uint32_t>::FromXml(std::string_view xml) {
  return ParseNumber<std::uint32_t>(kUIntElement, xml);
}

// XML Schema spells the special values INF, -INF and NaN.
std::string XmlValue<float>::ToXml(float value) {
  // Special values are handled before NumberText because std::to_chars would write them as "nan"
  // and "inf", which are not the schema's spellings.
  if (std::isnan(value)) return Element(kFloatElement, "NaN");
  if (std::isinf(value)) return Element(kFloatElement, value > 0 ? "INF" : "-INF");
  return Element(kFloatElement, NumberText(value));
}

std::optional<float> XmlValue<float>::FromXml(std::string_view xml) {
  std::optional<std::string> text = ElementText(kFloatElement, xml);
  if (!text) return std::nullopt;
  std::string_view trimmed = engine::text::Trim(*text);
  if (trimmed == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (trimmed == "INF") return std::numeric_limits<float>::infinity();
  if (trimmed == "-INF") return -std::numeric_limits<float>::infinity();
  // Gets the whole XML rather than the trimmed text, because ParseNumber does its own element
  // check and trimming.
  return ParseNumber<float>(kFloatElement, xml);
}

std::string XmlValue<bool>::ToXml(bool value) { return Element(kBoolElement, value ? "true" : "false"); }

std::optional<bool> XmlValue<bool>::FromXml(std::string_view xml) {
  std::optional<std::string> text = ElementText(kBoolElement, xml);
  if (!text) return std::nullopt;
  std::string_view trimmed = engine::text::Trim(*text);
  // Reading also takes the digits 1 and 0, though ToXml writes only the words. The comparison is
  // case-sensitive, so "True" is refused.
  if (trimmed == "true" || trimmed == "1") return true;
  if (trimmed == "false" || trimmed == "0") return false;
  engine::Debug::LogError("Stored value is not a valid boolean: " + *text);
  return std::nullopt;
}

}  // namespace vh

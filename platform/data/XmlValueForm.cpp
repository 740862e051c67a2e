/*
 * Converts single values to and from a small XML text whose one element is named after the value's
 * type. The writers make the value's text and wrap it with WriteValue; the readers unwrap it with
 * ReadValue and parse strictly. A reader returns nullopt alike for broken XML, a different element
 * name and text that is no value of its type.
 */
#include "platform/data/XmlValueForm.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/data/XmlDocument.h"
#include "platform/text/AsciiText.h"

namespace engine {

namespace {

constexpr std::string_view kStringElement = "string";
constexpr std::string_view kIntElement = "int";
constexpr std::string_view kUIntElement = "unsignedInt";
constexpr std::string_view kFloatElement = "float";
constexpr std::string_view kBoolElement = "boolean";

std::string WriteValue(std::string_view element, std::string_view text) {
  XmlDocument document;
  // Going through a document leaves the escaping of markup characters to pugixml, and OuterXml on
  // the root leaves out the XML declaration.
  document.CreateRoot(element).SetInnerText(text);
  return document.Root().OuterXml();
}

// The root's text when the XML parses and its root element has the expected name.
std::optional<std::string> ReadValue(std::string_view element, std::string_view xml) {
  XmlDocument document = XmlDocument::Parse(xml);
  XmlElement root = document.Root();
  // A failed parse leaves an empty document, so the invalid root covers that case as well.
  if (!root || root.Name() != element) return std::nullopt;
  return root.InnerText();
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  text = engine::text::Trim(text);  // numbers may be surrounded by XML whitespace
  // from_chars does not accept a leading "+".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters as in "12x"; the error covers numbers out of T's
  // range, and a minus sign when T is unsigned.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class T>
std::string IntegerText(T value) {
  // The longest value written here, -2147483648, takes 11 characters, so to_chars cannot run out
  // of room.
  char buffer[24];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)error;
  return std::string(buffer, end);
}

}  // namespace

std::string XmlValueForm::WriteString(std::string_view value) { return WriteValue(kStringElement, value); }
std::string XmlValueForm::WriteInt(std::int32_t value) { return WriteValue(kIntElement, IntegerText(value)); }
std::string XmlValueForm::WriteUInt(std::uint32_t value) { return WriteValue(kUIntElement, IntegerText(value)); }
std::string XmlValueForm::WriteBool(bool value) { return WriteValue(kBoolElement, value ? "true" : "false"); }

std::string XmlValueForm::WriteFloat(float value) {
  // to_chars would spell these "nan" and "inf", which ReadFloat refuses.
  if (std::isnan(value)) return WriteValue(kFloatElement, "NaN");
  if (std::isinf(value)) return WriteValue(kFloatElement, value > 0 ? "INF" : "-INF");
  char buffer[32];
  // Without a precision, to_chars gives the shortest text that reads back as the same float.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)error;
  std::string text(buffer, end);
  for (char& c : text) {
    // 1e+20 is written as "1E+20"; from_chars reads either case.
    if (c == 'e') c = 'E';
  }
  return WriteValue(kFloatElement, text);
}

std::optional<std::string> XmlValueForm::ReadString(std::string_view xml) { return ReadValue(kStringElement, xml); }

std::optional<std::int32_t> XmlValueForm::ReadInt(std::string_view xml) {
  std::optional<std::string> text = ReadValue(kIntElement, xml);
  return text ? ParseInteger<std::int32_t>(*text) : std::nullopt;
}

std::optional<std::uint32_t> XmlValueForm::ReadUInt(std::string_view xml) {
  std::optional<std::string> text = ReadValue(kUIntElement, xml);
  return text ? ParseInteger<std::uint32_t>(*text) : std::nullopt;
}

std::optional<float> XmlValueForm::ReadFloat(std::string_view xml) {
  std::optional<std::string> raw = ReadValue(kFloatElement, xml);
  if (!raw) return std::nullopt;
  std::string_view text = engine::text::Trim(*raw);
  // The special names are matched exactly and in this case only, before the number check below,
  // which would turn them away.
  if (text == "INF") return std::numeric_limits<float>::infinity();
  if (text == "-INF") return -std::numeric_limits<float>::infinity();
  if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // from_chars would also take "inf" and "nan", which are no XML numbers.
  std::size_t digit = !text.empty() && text.front() == '-' ? 1 : 0;
  // Checks the character after an optional minus: 5 in "-5", i in "-inf". The size test covers an
  // empty text and a lone "-".
  if (digit >= text.size() || !(std::isdigit(static_cast<unsigned char>(text[digit])) || text[digit] == '.')) {
    return std::nullopt;
  }
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number beyond float's range, such as 1E+99, is refused and not turned into infinity.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> XmlValueForm::ReadBool(std::string_view xml) {
  std::optional<std::string> raw = ReadValue(kBoolElement, xml);
  if (!raw) return std::nullopt;
  std::string_view text = engine::text::Trim(*raw);
  // The comparison is case-sensitive, so "True" gives nullopt.
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

}  // namespace engine

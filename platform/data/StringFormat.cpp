/*
 * Expands format strings: plain text is copied, doubled braces become single ones, and each
 * {index,alignment:spec} item is replaced by its argument as ValueFormatter writes it. FormatArgs
 * walks the string once with one position, which the helpers move forward. Errors are logged:
 * FormatArgs then returns the text built so far, while ToString tries again with an empty spec.
 */
#include "platform/data/StringFormat.h"

#include <charconv>
#include <cstdlib>

#include "platform/data/ValueFormatter.h"
#include "platform/log/Debug.h"

namespace engine {

namespace {

constexpr int kMaxAlignment = 1000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void LogFormatError(std::string_view reason, std::string_view format) {
  Debug::LogError("Format error: " + std::string(reason) + " in \"" + std::string(format) + "\"");
}

// Reads a decimal number at the position; false when there is none or it is too large.
bool ReadNumber(std::string_view format, std::size_t& at, int& number) {
  std::size_t start = at;
  while (at < format.size() && IsDigit(format[at])) ++at;
  // At most six digits, leading zeros included, so the value stays within 999999 and from_chars
  // cannot overflow an int.
  if (at == start || at - start > 6) return false;
  std::from_chars(format.data() + start, format.data() + at, number);
  return true;
}

void SkipSpaces(std::string_view format, std::size_t& at) {
  while (at < format.size() && format[at] == ' ') ++at;
}

}  // namespace

std::string StringFormat::FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  std::size_t at = 0;
  auto fail = [&](std::string_view reason) {
    LogFormatError(reason, format);
    return out;
  };
  while (at < format.size()) {
    char c = format[at];
    if (c == '}') {
      if (at + 1 < format.size() && format[at + 1] == '}') {
        out += '}';
        at += 2;
        continue;
      }
      return fail("unmatched closing brace");
    }
    if (c != '{') {
      out += c;
      ++at;
      continue;
    }
    if (at + 1 < format.size() && format[at + 1] == '{') {
      out += '{';
      at += 2;
      continue;
    }
    ++at;
    int index = 0;
    if (!ReadNumber(format, at, index)) return fail("format item without an index");
    SkipSpaces(format, at);
    int alignment = 0;
    if (at < format.size() && format[at] == ',') {
      ++at;
      SkipSpaces(format, at);
      bool left = at < format.size() && format[at] == '-';
      if (left) ++at;
      if (!ReadNumber(format, at, alignment) || alignment > kMaxAlignment) return fail("bad alignment");
      if (left) alignment = -alignment;
      SkipSpaces(format, at);
    }
    std::string_view spec;
    if (at < format.size() && format[at] == ':') {
      std::size_t start = ++at;
      while (at < format.size() && format[at] != '}' && format[at] != '{') ++at;
      // The spec ends at the first brace of either kind, so it cannot contain one; an opening
      // brace fails the check below.
      spec = format.substr(start, at - start);
    }
    if (at >= format.size() || format[at] != '}') return fail("unclosed format item");
    // In "{0}}}" the first closing brace ends the item and the next two give one literal brace.
    ++at;
    if (static_cast<std::size_t>(index) >= args.size()) return fail("index beyond the argument list");

    std::string text;
    std::string error;
    if (!ValueFormatter::Append(args[static_cast<std::size_t>(index)], spec, text, error)) return fail(error);
    std::size_t width = static_cast<std::size_t>(std::abs(alignment));
    // Width counts characters, not UTF-8 bytes.
    std::size_t characters = 0;
    // Continuation bytes have the form 10xxxxxx and are not counted: "é" is two bytes but one
    // character, so width 3 adds two spaces.
    for (unsigned char byte : text) characters += (byte & 0xC0) != 0x80;
    std::string padding(width > characters ? width - characters : 0, ' ');
    // A negative alignment pads on the right: {0,-5} with "ab" gives "ab" and three spaces.
    out += alignment < 0 ? text + padding : padding + text;
  }
  return out;
}

std::string StringFormat::ToString(const FormatArg& value, std::string_view spec) {
  std::string text;
  std::string error;
  if (ValueFormatter::Append(value, spec, text, error)) return text;
  LogFormatError(error, spec);
  // Drops whatever the failed call left before the value is written again.
  text.clear();
  ValueFormatter::Append(value, {}, text, error);
  return text;
}

}  // namespace engine

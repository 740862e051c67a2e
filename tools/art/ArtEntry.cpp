/*
 * Turns the text of a picture list into checked entries, stopping at the first bad line.
 * ParseArtList walks the lines, ReadEntry checks one JSON object, and ReadSource and ReadSize fill
 * in the parts of the entry that depend on the kind of source and the form of the size. The
 * helpers return an error message, or an empty string for success, and the line number is added
 * only at the top. An entry may be half filled when an error comes back, and is then discarded.
 */
#include "tools/art/ArtEntry.h"
#include "platform/text/AsciiText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace vhtool::art {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kEmojiPrefix = "emoji:U+";
constexpr std::string_view kClipartPrefix = "clipart:";
constexpr int kLargestSide = 8192;

// Succeeds only if the whole text is a number; spaces, a plus sign or a "0x" prefix fail. On
// failure out may still have changed: "12x" leaves 12 in it.
bool ParseInt(std::string_view text, int& out, int base = 10) {
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, base);
  return error == std::errc() && end == text.data() + text.size();
}

bool SideOk(int side) { return side >= 1 && side <= kLargestSide; }

// Names become file names in the output folder: nothing that leaves it or hides.
bool NameOk(const std::string& name) {
  // Refusing a leading dot rules out ".", ".." and hidden files in one test.
  if (name.empty() || name.front() == '.') return false;
  // The cast matters because isalnum is undefined for negative char values, which bytes outside
  // ASCII can be.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
  return true;
}

// A clipart path stays below the clipart root.
bool RelativePathOk(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  std::stringstream parts(path);
  std::string part;
  // Checks each part between slashes, so "a//b", "a/./b" and "a/../b" all fail.
  while (std::getline(parts, part, '/'))
    if (part.empty() || part == "." || part == "..") return false;
  return true;
}

std::string ReadSource(const std::string& source, ArtEntry& entry) {
  if (source.starts_with(kEmojiPrefix)) {
    int code = 0;
    std::string_view hex = std::string_view(source).substr(kEmojiPrefix.size());
    // Six hex digits are enough for the highest code point, 10FFFF. "emoji:U+1F600" gives 0x1F600,
    // while zero and a negative such as "-5" parse but are refused by the range check.
    if (hex.size() > 6 || !ParseInt(hex, code, 16) || code <= 0 || code > 0x10FFFF)
      return "bad code point in \"" + source + "\"";
    entry.kind = SourceKind::Emoji;
    entry.codepoint = static_cast<char32_t>(code);
    return {};
  }
  if (source.starts_with(kClipartPrefix)) {
    entry.kind = SourceKind::Clipart;
    entry.path = source.substr(kClipartPrefix.size());
    if (!RelativePathOk(entry.path)) return "bad clipart path in \"" + source + "\"";
    return {};
  }
  return "source must be \"emoji:U+XXXX\" or \"clipart:PATH\", not \"" + source + "\"";
}

std::string ReadSize(const Json& size, const Json* fit, ArtEntry& entry) {
  if (size.is_number_integer()) {
    // A single number already means MaxSide, so a fit mode beside it would contradict it.
    if (fit) return "\"fit\" needs a \"size\" of WxH";
    entry.fit = Fit::MaxSide;
    entry.width = size.get<int>();
    if (!SideOk(entry.width)) return "bad size " + size.dump();
    return {};
  }
  if (!size.is_string()) return "\"size\" must be \"WxH\" or a number";
  const std::string text = size.get<std::string>();
  const std::size_t x = text.find('x');
  // Splits at the first x: "64x32" gives width 64 and height 32. "64x32x1" fails because "32x1" is
  // not wholly a number.
  if (x == std::string::npos || !ParseInt(std::string_view(text).substr(0, x), entry.width) ||
      !ParseInt(std::string_view(text).substr(x + 1), entry.height) || !SideOk(entry.width) || !SideOk(entry.height))
    return "bad size \"" + text + "\"";
  entry.fit = Fit::Contain;
  if (!fit) return {};
  // A fit that is not text is dumped as JSON, so it matches no mode and still appears in the
  // message.
  const std::string mode = fit->is_string() ? fit->get<std::string>() : fit->dump();
  if (mode == "contain") entry.fit = Fit::Contain;
  else if (mode == "cover") entry.fit = Fit::Cover;
  else if (mode == "stretch") entry.fit = Fit::Stretch;
  else return "\"fit\" must be contain, cover or stretch, not " + mode;
  return {};
}

std::string ReadEntry(const std::string& line, ArtEntry& entry) {
  // With exceptions turned off, a syntax error yields a discarded value, which the next line
  // catches.
  Json json = Json::parse(line, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return "not a JSON object";
  // Unknown keys are errors, so a misspelt optional key such as "trimm" is reported instead of
  // quietly leaving the default.
  for (const auto& item : json.items())
    if (item.key() != "name" && item.key() != "source" && item.key() != "size" && item.key() != "fit" &&
        item.key() != "trim")
      return "unknown key \"" + item.key() + "\"";
  const auto name = json.find("name");
  const auto source = json.find("source");
  const auto size = json.find("size");
  if (name == json.end() || !name->is_string()) return "\"name\" missing or not text";
  if (source == json.end() || !source->is_string()) return "\"source\" missing or not text";
  if (size == json.end()) return "\"size\" missing";
  entry.name = name->get<std::string>();
  if (!NameOk(entry.name)) return "bad name \"" + entry.name + "\" (letters, digits, _ - . only)";
  if (std::string error = ReadSource(source->get<std::string>(), entry); !error.empty()) return error;
  if (const auto trim = json.find("trim"); trim != json.end()) {
    if (!trim->is_boolean()) return "\"trim\" must be true or false";
    entry.trim = trim->get<bool>();
  }
  const auto fit = json.find("fit");
  // The pointer refers into the parsed object, which lives until this call returns; null says that
  // the key is absent.
  return ReadSize(*size, fit == json.end() ? nullptr : &*fit, entry);
}

}  // namespace

std::variant<std::vector<ArtEntry>, ListError> ParseArtList(const std::string& text) {
  std::vector<ArtEntry> entries;
  std::set<std::string> names;
  std::stringstream lines(text);
  std::string line;
  // Skipped lines are counted too, so the number in a message matches the line in the list.
  for (int number = 1; std::getline(lines, line); ++number) {
    // getline keeps the carriage return of a CRLF ending.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    ArtEntry entry;
    entry.line = number;
    if (std::string error = ReadEntry(line, entry); !error.empty()) return ListError{number, error};
    std::string key = engine::text::AsciiLower(entry.name);  // bundles find assets without regard to case
    // The lowered name is the key, so "Cat" and "cat" clash; the message shows the spelling of the
    // second.
    if (!names.insert(key).second) return ListError{number, "second picture named \"" + entry.name + "\""};
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace vhtool::art

#include "platform/data/JsonData.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/data/JsonTextWriter.h"
#include "platform/log/Debug.h"

namespace engine {
namespace jsontext {
namespace {

// Non-ASCII is written as \u escapes and broken UTF-8 as U+FFFD, never an exception.
std::string Library(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
}

// Per ASCII byte, its text in a JSON string: itself, a short escape, or \u00xx in lower-case
// hex (other control characters and DEL), as the library writes them; width 0 marks non-ASCII.
struct EscapeTable {
  std::uint8_t width[256] = {};
  char text[256][6] = {};
};

const EscapeTable& Escapes() {
  static const EscapeTable table = [] {
    EscapeTable made;
    constexpr const char* kHex = "0123456789abcdef";
    for (int c = 0; c < 0x80; ++c) {
      char* text = made.text[c];
      if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
        text[0] = static_cast<char>(c);
        made.width[c] = 1;
        continue;
      }
      const char* shortForm = nullptr;
      switch (c) {
        case '"': shortForm = "\\\""; break;
        case '\\': shortForm = "\\\\"; break;
        case '\b': shortForm = "\\b"; break;
        case '\t': shortForm = "\\t"; break;
        case '\n': shortForm = "\\n"; break;
        case '\f': shortForm = "\\f"; break;
        case '\r': shortForm = "\\r"; break;
        default: break;
      }
      if (shortForm) {
        text[0] = shortForm[0];
        text[1] = shortForm[1];
        made.width[c] = 2;
      } else {
        const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        std::memcpy(text, escape, sizeof escape);
        made.width[c] = 6;
      }
    }
    return made;
  }();
  return table;
}

}  // namespace

// ASCII is escaped here, sized in a first pass and written in one piece, which matters for a
// record text nested as a string; text with any non-ASCII byte goes through the library.
void AppendString(std::string_view text, std::string& out) {
  const EscapeTable& table = Escapes();
  std::size_t escaped = 0;
  for (char c : text) {
    const std::uint8_t width = table.width[static_cast<unsigned char>(c)];
    if (width == 0) {
      out += Library(std::string(text));
      return;
    }
    escaped += width;
  }
  std::size_t at = out.size();
  out.resize(at + escaped + 2);
  char* write = out.data() + at;
  *write++ = '"';
  if (escaped == text.size()) {
    if (!text.empty()) std::memcpy(write, text.data(), text.size());
    write += text.size();
  } else {
    for (char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      const std::uint8_t width = table.width[byte];
      std::memcpy(write, table.text[byte], width);
      write += width;
    }
  }
  *write = '"';
}

void AppendInteger(std::int64_t value, std::string& out) {
  char buffer[24];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void AppendNumber(double value, std::string_view member, std::string& out) {
  if (!std::isfinite(value)) {
    // The library would write null, which no number field reads back.
    Debug::LogError("JSON number " + std::to_string(value) + " of member '" + std::string(member) +
                    "' is not finite; written as 0");
    out += '0';
    return;
  }
  out += Library(value);
}

}  // namespace jsontext

// Writes compact text straight from the tree.
class JsonDataWriter {
 public:
  // member is the key of the nearest enclosing member, for the error line of a number JSON
  // cannot hold.
  static void Write(const JsonData& data, std::string& out, std::string_view member = {}) {
    std::visit(
        [&out, member](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
            out += "null";
          } else if constexpr (std::is_same_v<T, JsonData::Object>) {
            out += '{';
            for (std::size_t i = 0; i < value.size(); ++i) {
              if (i > 0) out += ',';
              jsontext::AppendString(value[i].key, out);
              out += ':';
              Write(*value[i].value, out, value[i].key);
            }
            out += '}';
          } else if constexpr (std::is_same_v<T, JsonData::Array>) {
            out += '[';
            for (std::size_t i = 0; i < value.size(); ++i) {
              if (i > 0) out += ',';
              Write(*value[i], out, member);
            }
            out += ']';
          } else if constexpr (std::is_same_v<T, std::string>) {
            jsontext::AppendString(value, out);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            jsontext::AppendInteger(value, out);
          } else if constexpr (std::is_same_v<T, bool>) {
            out += value ? "true" : "false";
          } else {
            jsontext::AppendNumber(value, member, out);
          }
        },
        data.mValue);
  }
};

void JsonData::AppendJson(std::string& out) const { JsonDataWriter::Write(*this, out); }

const std::string& JsonData::ToJson(bool force) const {
  if (force || !mHeldText) {
    std::string text;
    JsonDataWriter::Write(*this, text);
    // Refilled in place, so a text handed out before stays readable.
    if (mHeldText) {
      *mHeldText = std::move(text);
    } else {
      mHeldText = std::make_unique<std::string>(std::move(text));
    }
  }
  return *mHeldText;
}

}  // namespace engine

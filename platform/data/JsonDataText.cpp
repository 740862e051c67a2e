#include "platform/data/JsonData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/log/Debug.h"

namespace engine {

// Writes compact text straight from the tree; texts that need escapes and real numbers go
// through the library's own writer, so the output is what it would write.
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
              WriteString(value[i].key, out);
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
            WriteString(value, out);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            char buffer[24];
            out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
          } else if constexpr (std::is_same_v<T, bool>) {
            out += value ? "true" : "false";
          } else if (!std::isfinite(value)) {
            // The library would write null, which no number field reads back.
            Debug::LogError("JSON number " + std::to_string(value) + " of member '" + std::string(member) +
                            "' is not finite; written as 0");
            out += '0';
          } else {
            out += Library(value);
          }
        },
        data.mValue);
  }

 private:
  // Non-ASCII is written as \u escapes and broken UTF-8 as U+FFFD, never an exception.
  static std::string Library(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
  }

  static void WriteString(const std::string& text, std::string& out) {
    bool plain = std::all_of(text.begin(), text.end(), [](char c) {
      return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
    });
    if (!plain) {
      out += Library(text);
      return;
    }
    out += '"';
    out += text;
    out += '"';
  }
};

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

#pragma once
// One argument of a composite format: an integer, a real number, a text or a bool.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class FormatArg {
 public:
  using Value = std::variant<std::int64_t, std::uint64_t, double, std::string, bool>;

  FormatArg(bool value) : mValue(value) {}
  template <std::signed_integral I>
  FormatArg(I value) : mValue(static_cast<std::int64_t>(value)) {}
  template <std::unsigned_integral U>
    requires(!std::same_as<U, bool>)
  FormatArg(U value) : mValue(static_cast<std::uint64_t>(value)) {}
  // A float keeps its own shortest decimal value, so 0.1f formats as 0.1.
  FormatArg(float value);
  FormatArg(double value) : mValue(value) {}
  FormatArg(std::string value) : mValue(std::move(value)) {}
  FormatArg(std::string_view value) : mValue(std::string(value)) {}
  FormatArg(const char* value) : mValue(std::string(value)) {}

  const Value& GetValue() const { return mValue; }

 private:
  Value mValue;
};

}  // namespace engine

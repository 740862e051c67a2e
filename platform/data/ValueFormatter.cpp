/*
 * Appends the text of one argument to a string. Append sorts the held value: texts and bools are
 * written straight away, numbers are packed into a Numeric, and AppendNumber picks Standard or
 * Custom by the shape of the spec. Both shift and round a DecimalNumber and then work on its
 * digits as text; only G on a double takes its digits from std::to_chars instead. A failure sets
 * error and returns false before anything has been added to out.
 */
#include "platform/data/ValueFormatter.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/data/DecimalNumber.h"

namespace engine {

namespace {

constexpr int kDefaultDecimals = 2;  // the invariant culture's number and percent decimals
constexpr int kMaxPrecision = 99;

// The cast matters because std::isdigit is undefined for negative char values, which bytes outside
// ASCII can have.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Integer digits with "," between groups of three.
std::string Grouped(const std::string& digits) {
  // A comma goes in front of a digit when the number of digits from it to the end is a multiple of
  // three. For "1234567" that is at i = 1 (6 left) and i = 4 (3 left), giving "1,234,567". The i >
  // 0 test keeps "123" from starting with a comma.
  std::string result;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) result += ',';
    result += digits[i];
  }
  return result;
}

// Fixed-point text of a rounded number; a value that rounds to zero shows no sign.
std::string FixedText(DecimalNumber number, int decimals, bool grouped) {
  // Rounding must come before the sign is chosen: -0.004 at two decimals is zero only afterwards,
  // and then loses its "-".
  number.Round(decimals);
  std::string integer = number.IntegerDigits().empty() ? "0" : number.IntegerDigits();
  std::string text = number.IsNegative() && !number.IsZero() ? "-" : "";
  text += grouped ? Grouped(integer) : integer;
  if (decimals > 0) text += "." + number.Decimals();
  return text;
}

// The shortest text that reads back as the same double; scientific from 1E+15 up and below 0.0001.
std::string GeneralDouble(double value) {
  // Catches negative zero too, which to_chars would write with a sign.
  if (value == 0) return "0";
  char buffer[40];
  // Scientific form has one fixed layout that is easy to take apart: 1234.5 arrives as
  // "1.2345e+03" and becomes digits "12345" and exponent 3.
  auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string text(buffer, written.ptr);
  std::size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  int exponent = std::stoi(text.substr(e + 1));
  bool negative = mantissa.front() == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  for (char c : mantissa) {
    if (c != '.') digits += c;
  }
  std::string result = negative ? "-" : "";
  // 1E+15 keeps the exponent form and 0.00001 becomes "1E-05", the power padded to two digits;
  // 0.0001 has exponent -4 and is still written out.
  if (exponent >= 15 || exponent < -4) {
    result += digits.substr(0, 1);
    if (digits.size() > 1) result += "." + digits.substr(1);
    std::string power = std::to_string(std::abs(exponent));
    if (power.size() < 2) power.insert(0, "0");
    return result + "E" + (exponent < 0 ? "-" : "+") + power;
  }
  // 0.0012 has digits "12" and exponent -3, so two zeros follow the point.
  if (exponent < 0) return result + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  std::size_t integerLength = static_cast<std::size_t>(exponent) + 1;
  // Digits that end before the units place are filled with zeros: 1200 has digits "12" and
  // integerLength 4, so two are added. Otherwise the point splits them, as in "1234" and "5" for
  // 1234.5.
  if (digits.size() <= integerLength) return result + digits + std::string(integerLength - digits.size(), '0');
  return result + digits.substr(0, integerLength) + "." + digits.substr(integerLength);
}

// The number in the forms the formats need. real is set for doubles only, and number stays at its
// default when real is not finite, so such values must not reach Standard or Custom.
struct Numeric {
  DecimalNumber number;
  bool isInteger = false;
  double real = 0;
};

// A negative precision means the spec gave none, which differs from an explicit 0: "F" shows two
// decimals and "F0" shows none.
bool Standard(const Numeric& value, char letter, int precision, std::string& out, std::string& error) {
  bool hasPrecision = precision >= 0;
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'G':
      if (hasPrecision) {
        error = "format G takes no precision here";
        return false;
      }
      out += value.isInteger ? FixedText(value.number, 0, false) : GeneralDouble(value.real);
      return true;
    case 'D': {
      if (!value.isInteger) {
        error = "format D takes integers only";
        return false;
      }
      std::string digits = value.number.IntegerDigits().empty() ? "0" : value.number.IntegerDigits();
      // For D the precision is a minimum digit count that leaves out the sign: -5 by "D3" gives
      // "-005".
      if (hasPrecision && digits.size() < static_cast<std::size_t>(precision)) {
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
      }
      out += (value.number.IsNegative() ? "-" : "") + digits;
      return true;
    }
    case 'F':
      out += FixedText(value.number, hasPrecision ? precision : kDefaultDecimals, false);
      return true;
    case 'N':
      out += FixedText(value.number, hasPrecision ? precision : kDefaultDecimals, true);
      return true;
    case 'P': {
      DecimalNumber percent = value.number;
      // Shifting before rounding keeps the digits the percentage needs: 0.125 becomes 12.5 first,
      // so "P1" shows "12.5 %".
      percent.ShiftLeft(2);
      out += FixedText(percent, hasPrecision ? precision : kDefaultDecimals, true) + " %";
      return true;
    }
    default:
      break;
  }
  error = "unknown format specifier";
  return false;
}

// A custom pattern: digit placeholders 0 and #, one decimal point, "," between integer
// placeholders for grouping, "%" to show hundredths, and literals (quoted, escaped or plain).
bool Custom(const Numeric& value, std::string_view pattern, std::string& out, std::string& error) {
  // One piece of the pattern; text is filled for Literal only.
  struct Token {
    enum Kind { Zero, Hash, Point, Percent, Literal } kind;
    std::string text;
  };
  std::vector<Token> tokens;
  bool grouping = false;
  bool seenPoint = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '0' || c == '#') {
      tokens.push_back({c == '0' ? Token::Zero : Token::Hash, {}});
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
      tokens.push_back({Token::Point, {}});
    } else if (c == ',') {
      // Grouping only between integer placeholders; scaling commas are not supported and dropped.
      bool placeholderBefore = !tokens.empty() && (tokens.back().kind == Token::Zero || tokens.back().kind == Token::Hash);
      bool placeholderAfter = i + 1 < pattern.size() && (pattern[i + 1] == '0' || pattern[i + 1] == '#');
      if (!seenPoint && placeholderBefore && placeholderAfter) grouping = true;
    } else if (c == '%') {
      tokens.push_back({Token::Percent, {}});
    } else if (c == '\'' || c == '"') {
      std::size_t end = pattern.find(c, i + 1);
      if (end == std::string_view::npos) {
        error = "unterminated quote in format";
        return false;
      }
      tokens.push_back({Token::Literal, std::string(pattern.substr(i + 1, end - i - 1))});
      // Continues at the closing quote, which the loop's own increment then steps over.
      i = end;
    } else if (c == '\\' && i + 1 < pattern.size()) {
      tokens.push_back({Token::Literal, std::string(1, pattern[++i])});
    } else {
      tokens.push_back({Token::Literal, std::string(1, c)});
    }
  }

  int integerSlots = 0;
  int minInteger = 0;
  int decimalSlots = 0;
  int minDecimals = 0;
  int percents = 0;
  bool afterPoint = false;
  for (const Token& token : tokens) {
    if (token.kind == Token::Point) afterPoint = true;
    if (token.kind == Token::Percent) ++percents;
    if (token.kind != Token::Zero && token.kind != Token::Hash) continue;
    if (afterPoint) {
      ++decimalSlots;
      if (token.kind == Token::Zero) minDecimals = decimalSlots;
    } else {
      ++integerSlots;
      // Positions count from 1, so 0 can stand for no zero seen yet.
      if (token.kind == Token::Zero && minInteger == 0) minInteger = integerSlots;  // first zero, counted below
    }
  }
  // Turns the position of the first zero into a digit count, as each placeholder from there to the
  // point must show a digit. "#,##0" has 4 slots with the zero at 4, giving 1; "0##" gives 3.
  if (minInteger > 0) minInteger = integerSlots - minInteger + 1;

  DecimalNumber number = value.number;
  // Each "%" moves the value two places, and this has to precede the rounding to decimalSlots.
  number.ShiftLeft(2 * percents);
  number.Round(decimalSlots);
  std::string integer = number.IntegerDigits();
  if (integer.size() < static_cast<std::size_t>(minInteger)) {
    integer.insert(0, static_cast<std::size_t>(minInteger) - integer.size(), '0');
  }
  // Rounding may leave zeros that only "#" placeholders cover, and these are cut. With "0.0#",
  // 1.50 keeps "5" because minDecimals is 1.
  std::string decimals = number.Decimals();
  while (decimals.size() > static_cast<std::size_t>(minDecimals) && decimals.back() == '0') decimals.pop_back();

  // The sign goes ahead of the whole pattern, leading literals included: -5 by "$0" gives "-$5".
  std::string text = number.IsNegative() && !number.IsZero() ? "-" : "";
  // Integer digits beyond the placeholders all go at the first one.
  int integerIndex = 0;
  int decimalIndex = 0;
  // For 12345 by "#,##0" this is 5 - 4 + 1 = 2: the first slot writes "12," and the other three
  // write 3, 4 and 5. With fewer digits than slots it is zero or less, and the leading slots stay
  // blank.
  int firstSlotDigits = static_cast<int>(integer.size()) - integerSlots + 1;
  std::size_t nextDigit = 0;
  auto emitDigit = [&] {
    text += integer[nextDigit++];
    std::size_t left = integer.size() - nextDigit;
    if (grouping && left > 0 && left % 3 == 0) text += ',';
  };
  afterPoint = false;
  std::size_t pointAt = std::string::npos;
  for (const Token& token : tokens) {
    switch (token.kind) {
      case Token::Zero:
      case Token::Hash:
        if (afterPoint) {
          if (static_cast<std::size_t>(decimalIndex) < decimals.size()) text += decimals[static_cast<std::size_t>(decimalIndex)];
          ++decimalIndex;
        } else {
          int digits = integerIndex == 0 ? firstSlotDigits : 1;
          // Aligns the digits to the right: with one digit and four slots, only the slot at index
          // 3 passes.
          bool hasDigit = integerIndex + static_cast<int>(integer.size()) >= integerSlots;
          for (int d = 0; d < digits && hasDigit && nextDigit < integer.size(); ++d) emitDigit();
          ++integerIndex;
        }
        break;
      case Token::Point:
        afterPoint = true;
        // Remembered even when no "." is written, since the integer digits are inserted here if
        // the pattern has no slot for them.
        pointAt = text.size();
        if (!decimals.empty()) text += '.';
        break;
      case Token::Percent:
        text += '%';
        break;
      case Token::Literal:
        text += token.text;
        break;
    }
  }
  // A pattern with a point but no integer placeholders still shows the integer digits.
  if (integerSlots == 0 && pointAt != std::string::npos) text.insert(pointAt, integer);
  out += text;
  return true;
}

bool AppendNumber(const Numeric& value, std::string_view spec, std::string& out, std::string& error) {
  // Has to come first: NaN and the infinities have no digits to format, so they ignore the spec.
  if (!value.isInteger && !std::isfinite(value.real)) {
    out += std::isnan(value.real) ? "NaN" : (value.real > 0 ? "Infinity" : "-Infinity");
    return true;
  }
  if (spec.empty()) return Standard(value, 'G', -1, out, error);
  // A letter followed by digits alone is standard, such as "F2" or a bare "N"; "0.0" or a longer
  // word goes to Custom.
  bool standard = std::isalpha(static_cast<unsigned char>(spec.front())) &&
                  std::all_of(spec.begin() + 1, spec.end(), IsDigit);
  if (!standard) return Custom(value, spec, out, error);
  int precision = -1;
  if (spec.size() > 1) {
    std::from_chars(spec.data() + 1, spec.data() + spec.size(), precision);
    // The length test is needed as well: on a number too big for int, from_chars leaves precision
    // at -1, which would pass for no precision.
    if (spec.size() > 3 || precision > kMaxPrecision) {
      error = "format precision too large";
      return false;
    }
  }
  return Standard(value, spec.front(), precision, out, error);
}

}  // namespace

bool ValueFormatter::Append(const FormatArg& value, std::string_view spec, std::string& out, std::string& error) {
  const FormatArg::Value& held = value.GetValue();
  if (const auto* text = std::get_if<std::string>(&held)) {
    out += *text;
    return true;
  }
  if (const bool* flag = std::get_if<bool>(&held)) {
    out += *flag ? "True" : "False";
    return true;
  }
  Numeric numeric;
  if (const auto* integer = std::get_if<std::int64_t>(&held)) {
    numeric.number = DecimalNumber::FromInteger(*integer);
    numeric.isInteger = true;
  } else if (const auto* unsignedInteger = std::get_if<std::uint64_t>(&held)) {
    numeric.number = DecimalNumber::FromUnsigned(*unsignedInteger);
    numeric.isInteger = true;
  } else {
    // Double has to be the one alternative left here, as std::get throws on another.
    numeric.real = std::get<double>(held);
    if (std::isfinite(numeric.real)) numeric.number = DecimalNumber::FromDouble(numeric.real);
  }
  return AppendNumber(numeric, spec, out, error);
}

}  // namespace engine

/*
 * Checks the formatter's composite format strings against tables of exact results, covering
 * numeric specifiers, custom patterns, alignment and escaped braces. A fixture routes log output
 * into a capturing handler, so tests can check both the returned text and the number of errors
 * logged. Well-formed input must log nothing; a malformed format must log one error and return the
 * text built before the fault. The last test covers the variadic and single-value entry points.
 */
#include "platform/data/StringFormat.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/log/Debug.h"

namespace {

using engine::FormatArg;
using engine::StringFormat;

// Counts the error lines the formatter writes.
class CapturingHandler final : public engine::ILogHandler {
 public:
  void LogFormat(engine::LogType type, std::string_view message) override {
    if (type == engine::LogType::Error) errors.emplace_back(message);
  }
  std::vector<std::string> errors;
};

// GoogleTest builds a new fixture object for each test, so the handler starts with an empty error
// list. SetUp must save the old handler before replacing it, since TearDown puts that one back.
class StringFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mPrevious = engine::Debug::GetLogHandler();
    engine::Debug::SetLogHandler(handler);
  }
  void TearDown() override { engine::Debug::SetLogHandler(mPrevious); }
  std::shared_ptr<CapturingHandler> handler = std::make_shared<CapturingHandler>();

 private:
  std::shared_ptr<engine::ILogHandler> mPrevious;
};

struct Case {
  const char* format;
  std::vector<FormatArg> args;
  const char* expected;
};

TEST_F(StringFormatTest, FormatsEachForm) {
  // Halves round away from zero, judged on the stored binary value: 0.125 is exact and gives 0.13
  // under F2, while 2.675 is stored slightly below the half and gives 2.67. A negative number that
  // rounds to zero loses its sign, so -0.04 gives 0.0. P multiplies by 100 before rounding.
  // Positive alignment pads on the left, negative on the right, and text longer than the width is
  // not cut.
  const Case cases[] = {
      // plain items
      {"{0}", {5}, "5"},
      {"{0}", {-5}, "-5"},
      {"{0}/{1}", {std::uint32_t{4000000000u}, std::int64_t{-9223372036854775807 - 1}}, "4000000000/-9223372036854775808"},
      {"{0} {1}", {"abc", true}, "abc True"},
      {"{0}", {0.1}, "0.1"},
      {"{0}", {0.1f}, "0.1"},
      {"{0}", {123.456}, "123.456"},
      {"{0}", {-0.0001}, "-0.0001"},
      {"{0}", {1e15}, "1E+15"},
      {"{0}", {1e14}, "100000000000000"},
      {"{0}", {1e-5}, "1E-05"},
      {"{0}", {1.0 / 0.0}, "Infinity"},
      {"{1}{0}", {1, 2}, "21"},
      {"{0}{0}", {7}, "77"},
      // D
      {"{0:D2}", {5}, "05"},
      {"{0:D2}", {123}, "123"},
      {"{0:D2}", {-5}, "-05"},
      {"{0:D2}:{1:D2}:{2:D2}", {1, 0, 59}, "01:00:59"},
      // custom patterns
      {"{1:0.}({0:0.0}ms)", {16.666666, 60.0}, "60(16.7ms)"},
      {"{0:0.}", {59.5}, "60"},
      {"{0:0.}", {58.5}, "59"},
      {"{0:0.}", {-2.5}, "-3"},
      {"{0:0.}", {0.4}, "0"},
      {"{0:0.0}", {0.25}, "0.3"},
      {"{0:0.0}", {0.35}, "0.3"},
      {"{0:0.0}", {1.05}, "1.1"},
      {"{0:0.0}", {-0.04}, "0.0"},
      {"{0:0.0}", {7}, "7.0"},
      {"{0:#,##0.00}", {1234.5}, "1,234.50"},
      {"{0:#,##0}", {-1234567}, "-1,234,567"},
      {"{0:0%}", {0.5}, "50%"},
      {"{0:00.#}", {3.04}, "03"},
      {"{0:00.#}", {3.06}, "03.1"},
      {"{0:#.00}", {0.5}, ".50"},
      {"{0:0'x'}", {5}, "5x"},
      {"{0:0}", {123456}, "123456"},
      {"{0:00}", {5}, "05"},
      {"{0:00}", {123}, "123"},
      // F
      {"{0:F2}", {61.5}, "61.50"},
      {"{0:F2}", {2.675}, "2.67"},
      {"{0:F2}", {1.005}, "1.00"},
      {"{0:F2}", {0.125}, "0.13"},
      {"{0:F2}", {-0.125}, "-0.13"},
      {"{0:F2}", {0.375}, "0.38"},
      {"{0:F0}", {2.5}, "3"},
      {"{0:F0}", {-1.5}, "-2"},
      {"{0:F}", {1.0}, "1.00"},
      {"{0:F2}", {5}, "5.00"},
      {"{0:F2}", {-0.001}, "0.00"},
      {"{0:F2}", {1e20}, "100000000000000000000.00"},
      {"{0:F3}", {0.9995}, "1.000"},
      {"{0:F3}", {9.9995}, "9.999"},
      {"{0:f1}", {0.05}, "0.1"},
      // P
      {"{0:P0}", {0.5}, "50 %"},
      {"{0:P0}", {0.125}, "13 %"},
      {"{0:P0}", {0.995}, "99 %"},
      {"{0:P0}", {1}, "100 %"},
      {"{0:P1}", {-0.25}, "-25.0 %"},
      {"{0:P}", {12.345}, "1,234.50 %"},
      // N
      {"{0:N0}", {1234567}, "1,234,567"},
      {"{0:N0}", {-1234.5}, "-1,235"},
      {"{0:N0}", {999.5}, "1,000"},
      {"{0:N0}", {0}, "0"},
      {"{0:N}", {1234.5678}, "1,234.57"},
      {"{0:N1}", {123}, "123.0"},
      // alignment and braces
      {"{0,5}", {42}, "   42"},
      {"{0,-5}|", {42}, "42   |"},
      {"{0,5:F1}", {1.25}, "  1.3"},
      {"{0,2}", {"long"}, "long"},
      {"{0 ,3}", {1}, "  1"},
      {"{{{0}}}", {7}, "{7}"},
      {"a}}b{{", {}, "a}b{"},
      {"no items", {}, "no items"},
      {"{0:F2}", {"text ignores specs"}, "text ignores specs"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringFormat::FormatArgs(c.format, c.args), c.expected) << c.format;
  }
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(handler->errors.empty()) << handler->errors.front();
}

TEST_F(StringFormatTest, MalformedFormatLogsOneErrorAndKeepsTheTextSoFar) {
  // Output stops at the first fault: a{5}b with one argument gives "a", without the trailing b,
  // and {0}{1} keeps the 1 already written for the first item.
  const Case cases[] = {
      {"{", {1}, ""},
      {"ab{", {1}, "ab"},
      {"{x}", {1}, ""},
      {"{0:", {1}, ""},
      {"{0", {1}, ""},
      {"{-1}", {1}, ""},
      {"{0,}", {1}, ""},
      {"a{5}b", {1}, "a"},
      {"{0}{1}", {1}, "1"},
      {"x}y", {1}, "x"},
      {"{0:D2}", {1.5}, ""},
      {"{0:Q}", {1}, ""},
      {"{0:F1000}", {1}, ""},
      {"{0:0'x}", {1}, ""},
      {"{0:{}", {1}, ""},
      {"{99999999}", {1}, ""},
  };
  for (const Case& c : cases) {
    // The cases share one handler, so without clearing it the counts would add up.
    handler->errors.clear();
    EXPECT_EQ(StringFormat::FormatArgs(c.format, c.args), c.expected) << c.format;
    EXPECT_EQ(handler->errors.size(), 1u) << c.format;
  }
}

TEST_F(StringFormatTest, VariadicFormAndSingleValues) {
  EXPECT_EQ(StringFormat::Format("{0}, Screen:{1}x{2}", "60", 1080, 1920), "60, Screen:1080x1920");
  EXPECT_EQ(StringFormat::Format("{0} / {1}", std::uint8_t{3}, 10L), "3 / 10");
  EXPECT_EQ(StringFormat::Format("plain"), "plain");
  EXPECT_EQ(StringFormat::ToString(61.5f, "F2"), "61.50");
  EXPECT_EQ(StringFormat::ToString(0.5, "P0"), "50 %");
  // Confirms that the calls above logged nothing, so the single error counted at the end belongs
  // to the D2 call.
  EXPECT_TRUE(handler->errors.empty());
  // D takes integers only. Unlike FormatArgs, which gives empty text for {0:D2} with 1.5, ToString
  // falls back to the plain form of the value and still logs the error.
  EXPECT_EQ(StringFormat::ToString(1.5, "D2"), "1.5");
  EXPECT_EQ(handler->errors.size(), 1u);
}

}  // namespace

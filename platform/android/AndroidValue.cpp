/*
 * Turns a boxed argument into a type word and its value.
 */
#include "platform/android/AndroidValue.h"

namespace engine {

std::string DescribeAndroidValue(const AndroidValue& value) {
  if (const int* i = std::get_if<int>(&value)) return "int " + std::to_string(*i);
  if (const std::int64_t* l = std::get_if<std::int64_t>(&value)) return "long " + std::to_string(*l);
  // Only the string alternative remains; a fourth type would throw here.
  return "string \"" + std::get<std::string>(value) + "\"";
}

}  // namespace engine

/*
 * Upper-cases the first byte only; other bytes keep their case.
 */
#include "core/util/LangUtil.h"

#include <cctype>

namespace vh {

std::string LangUtil::UpperFirstWord(const std::string& word) {
  if (word.empty()) return word;
  std::string result = word;
  // toupper needs an unsigned char value; a negative char is undefined behaviour.
  result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
  return result;
}

}  // namespace vh

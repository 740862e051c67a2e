#pragma once
#include <string>

namespace vh {

class LangUtil {
 public:
  // The word with its first character upper-cased; the empty text unchanged.
  static std::string UpperFirstWord(const std::string& word);
};

}  // namespace vh

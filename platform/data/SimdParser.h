#pragma once
// The SIMD reader's parsers of this thread, lent for one document at a time: a read begun
// while the others are lent gets one of its own. Their buffers grow to the largest text read
// and are kept for the run.
#include <string_view>

#include <simdjson.h>

#include <nlohmann/json_fwd.hpp>

#include "platform/data/JsonNesting.h"

namespace engine {

class SimdParser {
 public:
  explicit SimdParser(int maxDepth = kMaxJsonNesting);
  ~SimdParser();
  SimdParser(const SimdParser&) = delete;
  SimdParser& operator=(const SimdParser&) = delete;

  // False when the reader refuses the text (numbers past 64 bits or the double range, a
  // byte-order mark, nesting past maxDepth, anything malformed). The root stays valid while
  // this parser lives.
  [[nodiscard]] bool Parse(std::string_view text, simdjson::dom::element& root);

  struct Slot;

 private:
  Slot* mSlot;
};

// The library's ordered tree of one value of a document the reader accepted: non-negative
// integers as unsigned and a repeated key's last value in its first place, as the library reads.
void BuildLibraryTree(simdjson::dom::element element, nlohmann::ordered_json& out);

}  // namespace engine

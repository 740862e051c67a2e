/*
 * Lends parsers from a per-thread list: the constructor takes a free slot of equal depth or adds
 * one, Parse runs on it, and the destructor makes it free again.
 */
#include "platform/data/SimdParser.h"

#include <memory>
#include <vector>

namespace engine {

struct SimdParser::Slot {
  simdjson::dom::parser parser;
  int maxDepth = 0;
  bool lent = false;
};

namespace {
std::vector<std::unique_ptr<SimdParser::Slot>>& Slots() {
  static thread_local std::vector<std::unique_ptr<SimdParser::Slot>> slots;
  return slots;
}
}  // namespace

SimdParser::SimdParser(int maxDepth) : mSlot(nullptr) {
  for (auto& slot : Slots())
    if (!slot->lent && slot->maxDepth == maxDepth) mSlot = slot.get();
  if (!mSlot) {
    auto slot = std::make_unique<Slot>();
    slot->maxDepth = maxDepth;
    // Without its buffers the parser refuses every text, which then takes the library's way.
    [[maybe_unused]] const simdjson::error_code sized =
        slot->parser.allocate(64 * 1024, static_cast<std::size_t>(maxDepth));
    // The slot stays where it is on the heap when its unique_ptr moves, so this pointer holds
    // while the list grows.
    mSlot = slot.get();
    Slots().push_back(std::move(slot));
  }
  mSlot->lent = true;
}

// The slot's next user overwrites the buffers, so no element may be read after this.
SimdParser::~SimdParser() { mSlot->lent = false; }

bool SimdParser::Parse(std::string_view text, simdjson::dom::element& root) {
  return mSlot->parser.parse(text.data(), text.size()).get(root) == simdjson::SUCCESS;
}

}  // namespace engine

// The forbidden-word list: the input's first part is the list (words split by line ends or
// the ideographic comma), the second a text checked against it. A word of the list checked
// alone must be found.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/util/StringFilter.h"
#include "platform/object/World.h"
#include "tests/fuzz/support/FuzzGame.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vhfuzz::FuzzInput input(data, size);
  std::string_view list = input.TakePart();
  std::string_view text = input.TakePart();
  engine::GameObject* holder = engine::GameObject::Create("StringFilter", vhfuzz::FuzzGame::Get().root());
  auto* filter = holder->AddComponent<vh::StringFilter>();
  filter->FilterFile = std::string(list);
  filter->Initial();
  filter->HasBadWord(text);
  // The first word of a list with no separator in it is the whole list.
  if (list.find_first_of("\r\n") == std::string_view::npos && list.find("\xE3\x80\x81") == std::string_view::npos &&
      !list.empty() && !filter->HasBadWord(list))
    std::abort();
  engine::DestroyImmediate(holder);
  return 0;
}

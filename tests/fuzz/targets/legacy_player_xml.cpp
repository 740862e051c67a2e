// The legacy player record as the settings store holds it: XML of the earlier game's
// serialiser. Nothing crashes; a refusal always says why; reading is the same every time.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "player/legacy/OldPlayerDataXml.h"
#include "tests/fuzz/support/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vhfuzz::FuzzGame::Get();
  std::string_view xml(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto record = vh::ReadOldPlayerData(xml, error);
  if (!record) {
    if (error.empty()) std::abort();
    return 0;
  }
  auto again = vh::ReadOldPlayerData(xml, error);
  if (!again || again->Gold != record->Gold || again->SceneDataMap.size() != record->SceneDataMap.size()) std::abort();
  return 0;
}

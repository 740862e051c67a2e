#pragma once
// The game server's summary of its copy of the player data, from the login reply.
#include <cstdint>
#include <string>

#include "platform/data/JsonData.h"

namespace vh {

struct ServerVerData {
  std::uint32_t Level = 0;
  std::uint32_t Exp = 0;
  std::uint32_t Gold = 0;
  // The device id of the device that last wrote the server copy.
  std::string DataVersion;

  // Reads "dataVersion" as text and "level", "exp", "gold" when the reply has them as integers
  // (kept as their low 32 bits).
  void Initial(const engine::JsonData& reply);
  bool VerIsEmpty() const { return DataVersion.empty(); }
};

}  // namespace vh

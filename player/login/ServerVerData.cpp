/*
 * Fills the login summary from a reply whose members may be missing or of the wrong type.
 */
#include "player/login/ServerVerData.h"

namespace vh {
namespace {

void ReadUnsigned(const engine::JsonData& reply, const char* name, std::uint32_t& out) {
  const engine::JsonData* member = reply.Find(name);
  if (member && member->IsInteger()) out = static_cast<std::uint32_t>(member->GetLong());
}

}  // namespace

// A missing number keeps its previous value, while a missing or non-text version empties
// DataVersion.
void ServerVerData::Initial(const engine::JsonData& reply) {
  const engine::JsonData* version = reply.Find("dataVersion");
  DataVersion = version && version->IsString() ? version->GetString() : std::string();
  ReadUnsigned(reply, "level", Level);
  ReadUnsigned(reply, "exp", Exp);
  ReadUnsigned(reply, "gold", Gold);
}

}  // namespace vh

/*
 * Keeps one entry per window class in a process-wide map and picks who answers a rank refresh
 * request.
 */
#include "selection/modeentry/RankRefreshCache.h"

#include <map>

#include "core/net/GameServer.h"
#include "core/switch/ServiceProvider.h"

namespace vh {

namespace {

std::map<std::string, RankRefreshCache::Entry>& Entries() {
  static std::map<std::string, RankRefreshCache::Entry> entries;
  return entries;
}

}  // namespace

// A std::map reference stays valid while other classes are added, but Clear invalidates it, so no
// Entry reference may be kept across Clear.
RankRefreshCache::Entry& RankRefreshCache::Of(const std::string& windowClass) { return Entries()[windowClass]; }

void RankRefreshCache::Clear() { Entries().clear(); }

GameSvrCallbackPtr RankRefreshCache::Request() {
  if (IRankRefreshInfoSource* source = ServiceProvider<IRankRefreshInfoSource>::Get()) return source->GetRankRefreshInfo();
  GameServer* server = GameServer::GetSingleton();
  return server ? server->GetRankRefreshInfo() : nullptr;
}

}  // namespace vh

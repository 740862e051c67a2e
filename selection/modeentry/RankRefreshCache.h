#pragma once
// The rank refresh time of each mode entry window class, kept for the whole process (never
// saved), and the seam through which the windows ask the game server for it.
#include <cstdint>
#include <string>

#include "core/net/GameSvrCallback.h"

namespace vh {

class IRankRefreshInfoSource {
 public:
  virtual ~IRankRefreshInfoSource() = default;
  // Sends "GetRankRefreshInfoReq"; null when no request could be made.
  virtual GameSvrCallbackPtr GetRankRefreshInfo() = 0;
};

class RankRefreshCache {
 public:
  struct Entry {
    std::int64_t gsRankRefreshTime = 0;
    std::int64_t gsRankRefreshTimeOfRefreshTime = 0;
  };

  // The entry of one window class, made empty on first use.
  static Entry& Of(const std::string& windowClass);
  // Forgets every class (a fresh process, for tests).
  static void Clear();
  // The installed source, else the game server.
  static GameSvrCallbackPtr Request();
};

}  // namespace vh

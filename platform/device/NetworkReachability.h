/*
 * Tells whether a network is reachable and over which link.
 */
#pragma once

namespace engine {

enum class NetworkReachability : int {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

}  // namespace engine

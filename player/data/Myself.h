/*
 * Holds the one Player by value, so it lives as long as the singleton.
 */
#pragma once
// The current player.
#include "core/base/Singleton.h"
#include "player/data/Player.h"

namespace vh {

class Myself : public Singleton<Myself> {
 public:
  bool Online = false;

  vh::Player& Player() { return mPlayer; }

 private:
  vh::Player mPlayer;
};

}  // namespace vh

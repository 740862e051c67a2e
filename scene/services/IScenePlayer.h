#pragma once
// What the scene core reads and changes of the current player's record. The player data sits
// above the scene core and installs it with ServiceProvider<IScenePlayer>; until then callers
// find none and change nothing.
#include <cstdint>
#include <string>

#include "core/events/ResChangeLocation.h"
#include "core/switch/ServiceProvider.h"
#include "scene/data/MoonSceneType.h"
#include "scene/services/SaveHold.h"

namespace vh {

class SceneData;

class IScenePlayer {
 public:
  virtual ~IScenePlayer() = default;

  // The saved or unsaved record of the scene, made (unmarked, linked, with its row) when
  // missing; null without a player record or without a catalogue row of that name.
  virtual SceneData* GetOrNewScene(const std::string& sceneName) = 0;
  // The record of the scene when there is one; never makes one.
  virtual SceneData* GetScene(const std::string& sceneName) = 0;

  virtual void SetLastSceneId(int id) = 0;
  virtual void SetLastNoramlSceneId(int id) = 0;
  virtual void SetLastMasterSceneId(int id) = 0;
  virtual void SetLastPlayerMakerSceneId(int id) = 0;

  // Moons earned over the saved records, of one colour or of all (MST_ALL).
  virtual int GetPlayerMoonCount(MoonSceneType type) = 0;

  // Stored hints (hintFindout) and their change.
  virtual int HintFindout() = 0;
  virtual void AddHintFindout(int count) = 0;
  // Advert tickets held (adTicket) and the infinite ticket right (infiniteAdTicket).
  virtual int AdTicket() = 0;
  virtual bool InfiniteAdTicket() = 0;

  // 2 with the double-gold right, else 1.
  virtual int GetDoubleGold() = 0;
  // Gold and experience booked inside a scene, with their game events.
  virtual void SceneAddGold(const std::string& sceneName, int count, ResChangeLocation place) = 0;
  // Answers the levels gained.
  virtual std::uint32_t AddExpDelay(const std::string& sceneName, std::uint32_t amount, ResChangeLocation place) = 0;
  // Holds the player's saves from a play's completing find until its award is booked; without
  // a player the hold holds nothing.
  virtual SaveHold HoldSaves() = 0;
};

// The installed player, or null.
inline IScenePlayer* ScenePlayer() { return ServiceProvider<IScenePlayer>::Get(); }

}  // namespace vh

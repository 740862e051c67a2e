#pragma once
// A sound group bound to the bundle group from which clips named by string are loaded.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace vh {

class SoundGroup;

class SoundHelper {
 public:
  SoundHelper(std::shared_ptr<SoundGroup> group, std::string groupName)
      : mSoundGroup(std::move(group)), mGroupName(std::move(groupName)) {}

  void Play(std::shared_ptr<engine::AudioClip> clip);
  void Play(const std::string& clipName);
  int PlayLoop(std::shared_ptr<engine::AudioClip> clip);
  int PlayLoop(const std::string& clipName);
  void StopLoop(int id);
  void StopLoop(int id, float time);

  SoundGroup* soundGroup() const { return mSoundGroup.get(); }
  const std::string& groupName() const { return mGroupName; }

 private:
  std::shared_ptr<SoundGroup> mSoundGroup;
  std::string mGroupName;
};

}  // namespace vh

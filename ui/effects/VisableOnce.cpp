/*
 * Hides the object if its key was marked by an earlier start. An empty key leaves the object as it
 * is.
 */
#include "ui/effects/VisableOnce.h"

#include "platform/device/PlayerPrefs.h"
#include "platform/object/GameObject.h"

namespace vh {

void VisableOnce::Start() {
  if (VisableKey.empty()) return;
  const std::string key = kKeyPrefix + VisableKey;
  bool firstTime = engine::PlayerPrefs::GetInt(key, 0) == 0;
  // The old mark must be read before this overwrites it.
  engine::PlayerPrefs::SetInt(key, 1);
  engine::PlayerPrefs::Save();
  if (!firstTime) gameObject()->SetActive(false);
}

}  // namespace vh

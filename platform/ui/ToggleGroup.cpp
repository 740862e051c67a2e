/*
 * Keeps a list of toggles and switches the others off when one comes on. The toggles call in to
 * join, leave and announce themselves, and the group calls back into their setters, which may ask
 * it again whether any is on.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  // Null references are dropped here, and a second registration adds nothing.
  std::erase_if(mToggles, [](const Ref<Toggle>& t) { return !t; });
  if (std::find(mToggles.begin(), mToggles.end(), toggle) == mToggles.end()) mToggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(mToggles, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Iterates over a copy, since callbacks may register or unregister toggles.
  auto toggles = mToggles;
  for (const auto& ref : toggles) {
    Toggle* t = ref.get();
    if (!t || t == toggle) continue;
    if (sendCallback) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(mToggles.begin(), mToggles.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const auto& t : mToggles)
    if (t && t->isOn()) on.push_back(t.get());
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = mAllowSwitchOff;
  // Otherwise the last toggle would turn itself back on.
  mAllowSwitchOff = true;
  auto toggles = mToggles;
  for (const auto& ref : toggles)
    if (Toggle* t = ref.get()) sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
  mAllowSwitchOff = old;
}

}  // namespace engine

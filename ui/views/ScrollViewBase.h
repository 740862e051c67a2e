#pragma once
// The scroll view of the UI layer: the toolkit's scroll rect (drag, wheel, inertia, elastic
// edges, scrollbars) plus a notification raised as the very last step of each late update,
// after the content has moved, the value-changed event has run and the scrollbars are set.
#include "platform/object/Delegate.h"
#include "platform/ui/ScrollRect.h"

namespace vh {

class ScrollViewBase : public engine::ScrollRect {
 public:
  using LateUpdateFinishedHandler = engine::Callback<void()>;

  engine::Delegate<void()> LateUpdateFinished;

  // Runs the scroll rect's late update; raised only while a content rect is assigned.
  void LateUpdate() override;
};

}  // namespace vh

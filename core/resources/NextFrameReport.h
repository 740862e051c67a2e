#pragma once
// Reports a ready result one frame later, so a caller sees the same order as for a real load.
#include <string>

#include "core/async/ProgressCallback.h"
#include "platform/log/Debug.h"
#include "platform/loop/Task.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/Component.h"

namespace vh {

namespace detail {
template <class T>
engine::Task FinishNextFrame(ProgressCallbackPtr<T> cb, T result) {
  co_await engine::NextFrame{};
  cb->TouchFinish(result);
}
}  // namespace detail

// Tasks need an active host; without one the caller's error handlers hear of it at once.
inline bool CanHostTasks(engine::Component* host) { return host && host->isActiveAndEnabled(); }

inline constexpr const char* kNoTaskHost = "Resource tasks have no active host: ";

template <class T>
void ReportFinishNextFrame(engine::Component* host, ProgressCallbackPtr<T> cb, T result, const std::string& what) {
  if (!CanHostTasks(host)) {
    engine::Debug::LogError(kNoTaskHost + what);
    cb->TouchError(MakeAsyncError(kNoTaskHost + what));
    return;
  }
  engine::StartCoroutine(host, detail::FinishNextFrame<T>(std::move(cb), std::move(result)));
}

}  // namespace vh

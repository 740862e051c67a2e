#pragma once
// Record of one asynchronous operation: the caller's token and the begin, progress, finish and
// error handlers, each run in the order they were added. It keeps no state of its own.
#include <any>
#include <memory>

#include "core/async/AsyncError.h"
#include "platform/object/Delegate.h"

namespace vh {

template <class T>
class ProgressCallback {
 public:
  std::any UserData;
  engine::Delegate<void(const std::any& operation)> OnBegin;
  engine::Delegate<void(float progress, const std::any& userData)> OnProgress;
  engine::Delegate<void(const T& result, const std::any& userData)> OnFinish;
  engine::Delegate<void(const AsyncError& error, const std::any& userData)> OnError;

  // A handler that throws is not caught here: the exception reaches the caller.
  void TouchBegin(const std::any& operation) { OnBegin.Invoke(operation); }
  void TouchProgress(float progress) { OnProgress.Invoke(progress, UserData); }
  void TouchFinish(const T& result) { OnFinish.Invoke(result, UserData); }
  void TouchError(const AsyncError& error) { OnError.Invoke(error, UserData); }
};

template <class T>
using ProgressCallbackPtr = std::shared_ptr<ProgressCallback<T>>;

}  // namespace vh

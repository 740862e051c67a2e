#pragma once
// Runs a clean-up when the scope ends, however it ends: each global install of a run is paired
// with its removal at the place it is made.
#include <utility>

namespace vh::app {

template <class F>
class ScopeExit {
 public:
  explicit ScopeExit(F undo) : mUndo(std::move(undo)) {}
  ~ScopeExit() { mUndo(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  F mUndo;
};

}  // namespace vh::app

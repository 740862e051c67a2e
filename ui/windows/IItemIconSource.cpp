/*
 * Keeps one process-wide pointer without owning it; a later Register replaces it, and registering
 * null clears it.
 */
#include "ui/windows/IItemIconSource.h"

namespace vh {

namespace {
IItemIconSource*& Slot() {
  static IItemIconSource* source = nullptr;
  return source;
}
}  // namespace

void IItemIconSource::Register(IItemIconSource* source) { Slot() = source; }

IItemIconSource* IItemIconSource::Get() { return Slot(); }

}  // namespace vh

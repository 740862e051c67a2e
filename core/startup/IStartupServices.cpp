/*
 * Keeps one process-wide pointer, unowned and null at first; each Register call replaces the
 * previous one.
 */
#include "core/startup/IStartupServices.h"

namespace vh {
namespace {
IStartupServices* gServices = nullptr;
}

void IStartupServices::Register(IStartupServices* services) { gServices = services; }
IStartupServices* IStartupServices::Get() { return gServices; }

}  // namespace vh

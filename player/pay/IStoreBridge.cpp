/*
 * Looks the bridge up on each call; callers must handle null.
 */
#include "player/pay/IStoreBridge.h"

#include "core/switch/ServiceProvider.h"

namespace vh {

IStoreBridge* IStoreBridge::Current() { return ServiceProvider<IStoreBridge>::Get(); }

}  // namespace vh

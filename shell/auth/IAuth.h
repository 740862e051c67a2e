#pragma once
// The account, store and analytics bridge over the maker's SDK; so far its start-up, log-out
// and account steps.
#include "core/net/IAuthBridge.h"
#include "core/switch/IAuthSteps.h"

namespace vh {

class IAuth : public IAuthSteps, public IAuthBridge {};

}  // namespace vh

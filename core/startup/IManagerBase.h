#pragma once
// Moved to core/base; kept while work in progress still names the old place.
#include "core/base/IManagerBase.h"

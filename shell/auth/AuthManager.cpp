#include "shell/auth/AuthManager.h"

#include "shell/auth/LocalAuth.h"

namespace vh {

void AuthManager::Initial() {
  if (!mAuth) mAuth = std::make_unique<LocalAuth>();
}

}  // namespace vh

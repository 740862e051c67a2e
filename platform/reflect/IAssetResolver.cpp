/*
 * Holds the installed resolver by plain pointer, without owning or freeing it.
 */
#include "platform/reflect/IAssetResolver.h"

namespace engine {
namespace {
IAssetResolver* gResolver = nullptr;
}

IAssetResolver* GetAssetResolver() { return gResolver; }
void SetAssetResolver(IAssetResolver* resolver) { gResolver = resolver; }

}  // namespace engine

/*
 * Gives each object its instance number and an alive flag cleared on destruction.
 */
#include "platform/object/Object.h"

namespace engine {
namespace {
int gNextInstanceId = 1;
}

Object::Object() : mAlive(std::allocate_shared<bool>(ObjectPoolAllocator<bool>(), true)), mInstanceId(gNextInstanceId++) {}

Object::~Object() { *mAlive = false; }

}  // namespace engine

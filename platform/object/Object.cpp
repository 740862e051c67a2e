#include "platform/object/Object.h"

namespace engine {
namespace {
int gNextInstanceId = 1;
}

Object::Object() : mAlive(std::make_shared<bool>(true)), mInstanceId(gNextInstanceId++) {}

Object::~Object() { *mAlive = false; }

}  // namespace engine

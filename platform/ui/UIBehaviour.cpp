/*
 * Finds the RectTransform through the owner's transform on each call, without caching.
 */
#include "platform/ui/UIBehaviour.h"

#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const { return RectTransform::Of(gameObject()->transform()); }

}  // namespace engine

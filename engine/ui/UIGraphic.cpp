/*
 * Finds the graphic's RectTransform afresh on each call; null without an object or that component.
 */
#include "engine/ui/UIGraphic.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIGraphic::rectTransform() const { return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr; }

}  // namespace engine

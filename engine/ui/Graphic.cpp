/*
 * Finds a graphic's rectangle, canvas and visible alpha through its object, anew at each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(true); }

// A colour alpha of 0.5 under one group at 0.5 gives 0.25.
float Graphic::visibleAlpha() const { return color_.a * CanvasGroup::EffectiveAlpha(transform()); }

}  // namespace engine

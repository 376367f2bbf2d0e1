/*
 * Fits an image's rectangle to its sprite.
 */
#include "engine/ui/Image.h"

#include "engine/core/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    // Joins the anchors first, so that the size delta is the whole size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({static_cast<float>(sprite_.width()), static_cast<float>(sprite_.height())});
}

}  // namespace engine

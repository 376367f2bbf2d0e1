/*
 * Sizes a raw image's rectangle to the texture pixels its uv rectangle selects.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    // Equal anchors make the size delta the full size: 256 pixels at uv width 0.5 give 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({texture_.width() * uvRect_.width, texture_.height() * uvRect_.height});
}

}  // namespace engine

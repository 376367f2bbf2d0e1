/*
 * Builds a volume tween from a getter and a setter that capture the raw source pointer; a failed
 * target check gives a default Tween.
 */
#include "engine/tween/AudioTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenCore.h"

namespace engine::Tweens {

Tween Fade(AudioSource* source, float endVolume, float duration) {
    if (!detail::HasTarget(source, "Fade")) return {};
    return detail::MakeValue<float>(
        source, [source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }, endVolume,
        duration);
}

}  // namespace engine::Tweens

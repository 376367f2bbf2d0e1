#pragma once
// Tween shortcuts for audio sources.
#include "engine/tween/Tween.h"

namespace engine {

class AudioSource;

namespace Tweens {

// The source's volume.
Tween Fade(AudioSource* target, float endVolume, float duration);

}  // namespace Tweens
}  // namespace engine

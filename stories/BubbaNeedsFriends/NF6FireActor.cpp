/*
 * Pulses the object endlessly around the scale it starts with: the width shrinks and recovers
 * first, then the height.
 */
#include "stories/BubbaNeedsFriends/NF6FireActor.h"

#include "engine/tween/Tweens.h"

namespace game {

void NF6FireActor::Start() {
    // Read before any tween changes it: a width of 1.5 pulses between 1.2 and 1.5.
    const Vector3 scale = transform()->localScale();
    bigSizeX = scale.x;
    bigSizeY = scale.y;
    smallSizeX = bigSizeX * 0.8f;
    smallSizeY = bigSizeY * 0.8f;
    Sequence pulse = Tweens::NewSequence();
    pulse.Append(Tweens::ScaleX(transform(), smallSizeX, frequency));
    pulse.Append(Tweens::ScaleX(transform(), bigSizeX, frequency));
    pulse.Append(Tweens::ScaleY(transform(), smallSizeY, frequency));
    pulse.Append(Tweens::ScaleY(transform(), bigSizeY, frequency));
    pulse.SetLoops(-1);
}

}  // namespace game

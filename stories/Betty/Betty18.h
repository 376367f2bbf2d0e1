#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}

namespace game {

class TriggerEmitter;

// Betty on a floe: the sun melts the ice blocks, and once the water has risen twice a flying
// saucer comes and beams her up.
class Betty18 : public LevelBase {
public:
    AudioClip ufoLeaveAudio;
    AudioClip bettyTeleportAudio;
    AudioClip ufoComeAudio;
    AudioClip meltAudio;
    // The water's anchored Y after the first, second, ... melt: one entry per ice block.
    std::vector<int> waterLevels;
    Ref<TriggerEmitter> sun;
    Ref<RectTransform> water;
    std::vector<Ref<RectTransform>> animItems;
    Ref<RectTransform> ufo;
    Ref<RectTransform> ufoTarget;
    Ref<RectTransform> ufoTarget2;
    Ref<Image> light;
    Ref<RectTransform> betty;

protected:
    void Start() override;

private:
    void OnSun(Collider2D& other);
    void OnRiseEnded();
    void UfoComes();
    void OnUfoArrived();

    int count = 0;
};

}  // namespace game

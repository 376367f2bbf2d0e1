#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class FollowRectTransform;

// Pull-ups: hold her over the bar for eight seconds in all, but never three at a stretch, or
// her arms give way.
class Fitness19 : public LevelBase {
public:
    AudioClip swishAudio;
    AudioClip convertAudio;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<GameObject> girl1;
    Ref<GameObject> girl2;
    Ref<GameObject> exp;
    std::vector<Ref<GameObject>> hands;
    Ref<FollowRectTransform> horBar;
    Ref<Image> bar;
    float totalTimer = 0.0f;
    float timer = 0.0f;
    float maxY = 15.0f;
    Ref<RectTransform> girl;
    bool isUp = false;

protected:
    void Update() override;
};

}  // namespace game

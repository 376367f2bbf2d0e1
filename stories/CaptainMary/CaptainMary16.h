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

// Three of the crew walk through the tunnel on their own. A stone holds them where it stands;
// the spots on the floor drop a rock on the spider and bring the cracked ceiling down. All three
// must reach the way out.
class CaptainMary16 : public LevelBase {
public:
    AudioClip blipAudio;
    AudioClip batAudio;
    AudioClip spiderFallAudio;
    AudioClip guyFallAudio;
    AudioClip rocksFallAudio;
    std::vector<Ref<RectTransform>> guys;
    std::vector<bool> finished = std::vector<bool>(3, false);
    Ref<RectTransform> fallingRock, fallingRockTarget;
    Ref<GameObject> spider1;
    std::vector<Ref<Image>> spider2;
    std::vector<bool> isTouching = std::vector<bool>(3, false);
    std::vector<Ref<RectTransform>> rocks;
    Ref<GameObject> crack, broken;
    float speed = 100.0f;
    float bottom = -450.0f;
    Ref<RectTransform> guy2;

protected:
    void Start() override;
    void Update() override;

private:
    void OnEnter(int i, Collider2D& other);
    void OnExit(int i, Collider2D& other);
    void DropRockOnSpider();
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

// The baby crawls to the nearest toy block to swallow it: all three go into the box first.
class Family3 : public Behaviour {
public:
    AudioClip yutAudio;
    AudioClip boxAudio;
    Ref<Image> momHead;
    Ref<Image> momBody;
    Sprite momHeadHappy;
    Sprite momBodyHappy;
    Ref<Transform> babyMouth;
    float babySpeed = 250.0f;
    Ref<RectTransform> baby;
    // The blocks still in play.
    std::vector<Ref<RectTransform>> blocks;
    Ref<RectTransform> closestBlock;
    int count = 0;
    bool over = false;
    bool resetted = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Boxed(RectTransform* block, Collider2D& other);
    void Caught(Collider2D& other);
};

}  // namespace game

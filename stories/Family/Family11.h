#pragma once
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class AnimationEventEmitter;
class TriggerEmitter;

// The piggy bank: the hammer breaks it, the magnet pulls the coins out of the sand, and eight
// coins tapped fill the kid's pocket.
class Family11 : public Behaviour {
public:
    AudioClip collectAudio;
    AudioClip breakAudio;
    AudioClip coinFindAudio;
    Ref<TriggerEmitter> hammer;
    Ref<AnimationEventEmitter> hammerAnim;
    Ref<GameObject> piggy;
    Ref<GameObject> piggyBroken;
    std::vector<Ref<Image>> coinsInPiggy;
    Ref<TriggerEmitter> magnet;
    std::vector<Ref<Transform>> magnetPoses;
    std::vector<Ref<Image>> coinsInSand;
    Ref<GameObject> sad;
    Ref<GameObject> happy;
    int count = 0;
    Vector2 hammerPos;

protected:
    void Start() override;

private:
    void OnHammer(Collider2D& other);
    void OnHammerEvent(const std::string& name);
    void OnMagnet(Collider2D& other);
    void Collect(Image* coin, bool fromPiggy);
};

}  // namespace game

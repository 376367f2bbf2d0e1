#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class SwipeableItem;
class TriggerEmitter;

// A six-armed virus: a swiped arm tears off and grows back a second later unless an antidote
// covers its place. Every place covered, the virus dies.
class Virus10 : public Behaviour {
public:
    AudioClip armRipOffAudio;
    AudioClip dieAudio;
    Ref<Image> body;
    Sprite scaredSprite;
    float dist = 150.0f;
    float dur = 1.0f;
    // In order; each arm's first child carries its picture.
    std::vector<Ref<SwipeableItem>> arms;
    // The place an antidote must cover, one per arm, in the same order.
    std::vector<Ref<TriggerEmitter>> armTriggers;
    std::vector<int> touches;
    std::vector<bool> isWaitingToSpawn;
    std::vector<Vector2> startPos;
    int count = 0;
    bool over = false;

protected:
    void Start() override;

private:
    void RipOff(size_t i);
    void CheckRegrowth(size_t i);
    void GrowBack(size_t i);
    void Die();
    bool AllCovered() const;
    Image* ArmImage(size_t i) const;
    static bool IsAntidote(const Collider2D& other);

    static constexpr int kArms = 6;
};

}  // namespace game

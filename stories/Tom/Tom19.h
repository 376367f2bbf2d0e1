#pragma once
#include <array>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider2D;
class Image;
}  // namespace engine

namespace game {

class TriggerEmitter;

// The shake brings the bush into reach; Tom and Mick must get into it while the lions look
// away. Outside the safe area when they look, or leaving it while they look, fails the attempt.
class Tom19 : public Behaviour {
public:
    AudioClip leafAudio, disappearAudio;
    Ref<TriggerEmitter> tom, mick;
    std::vector<Ref<Image>> lionHeads;
    Sprite lionHeadLeftSprite, lionHeadMidSprite;
    Ref<BoxCollider2D> leaves;  // off until the bush is in reach
    Ref<Transform> leavesTargetPos;

protected:
    void Start() override;

private:
    struct Character {
        bool safe = true;
        bool over = false;
    };
    void OnEnter(int who, Collider2D& other);
    void OnExit(int who, Collider2D& other);
    void Res();
    void StartLions();
    Routine DoIt();
    bool LionsLook() const;
    Ref<TriggerEmitter> RelayOf(int who) const { return who == 0 ? tom : mick; }
    std::array<Character, 2> characters;  // Tom, Mick
    std::array<Vector2, 2> startPos;
    Coroutine lions;
};

}  // namespace game

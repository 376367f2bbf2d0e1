#pragma once
#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Two agents past two guards: one agent throws the switch that opens the door, then both slip
// through it while the guards look the other way.
class SmithJoe30 : public LevelBase {
public:
    Ref<TriggerEmitter> agent, agent2;
    Ref<RectTransform> guard1, guard2;
    Ref<RectTransform> guard1Target, guard2Target;
    Vector2 guard1Pos, guard2Pos;
    float guardDur = 1.0f;
    Ref<Transform> radar1, radar2;
    Ref<RectTransform> handle;
    Ref<RectTransform> handleTarget;
    bool isDoorOpen = false;
    Ref<Image> door;
    Sprite door2;
    Ref<RectTransform> rock1, rock2;
    int count = 0;
    AudioClip salterAudio, doorAudio, windowAudio;

    // Both agents let go and the patrol ends.
    void Stop();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void OnAgentEnter(TriggerEmitter* who, Collider2D& other);
    // The rocks before the door rise and fade away and stop blocking it.
    void ClearRocks(float seconds);
};

}  // namespace game

#pragma once
#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// Two guards patrol with searchlights; the agent is dragged past them to the door. Slipping into
// a barrel hides him until the next drag starts, and a hidden agent passes the lights unseen.
class Agent12 : public LevelBase {
public:
    AudioClip windowAudio;
    AudioClip inVarilAudio;
    float guardDur = 1.0f;
    Ref<RectTransform> guard1;
    Ref<RectTransform> guard2;
    Ref<RectTransform> guard1Target;
    Ref<RectTransform> guard2Target;
    Ref<TriggerEmitter> agent;
    Ref<Transform> radar1;
    Ref<Transform> radar2;

    // Caught: the agent's drag ends and the patrol stops.
    void Stop();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Seen();
    void Contact(Collider2D& other);

    Vector2 guard1Pos;
    Vector2 guard2Pos;
};

}  // namespace game

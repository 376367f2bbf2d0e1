#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The roof's edge: open the umbrella, take it, and jump; with it the agent glides to safety,
// without it he falls.
class Agent19 : public LevelBase {
public:
    AudioClip umbOpenAudio;
    AudioClip flyAudio;
    AudioClip fallAudio;
    Ref<TriggerEmitter> agent;
    bool isFlying = false;
    Sprite agentWithUmbrella;
    Ref<RectTransform> agentTarget;
    Ref<ButtonExtended> umbClosed;
    Ref<GameObject> umbOpen;
    bool isUmbrealld = false;

protected:
    void Start() override;

private:
    void OnUmbrella();
    void OnEnter(Collider2D& other);
    void OnDragEnded();
};

}  // namespace game

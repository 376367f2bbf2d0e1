#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class ButtonExtended;

// A race: the villain runs for his goal and the agent for his. Under the lid is the button that
// sends the car after the villain; the car must run him over before the agent arrives, whose
// arrival loses the level.
class Agent9 : public LevelBase {
public:
    AudioClip hitAudio;
    Ref<AudioSource> carAudio;
    AudioClip pushAudio;
    AudioClip kapakOpenAudio;
    Ref<AudioSource> runAudio;
    float guySpeed = 150.0f;
    float carSpeed = 250.0f;
    Ref<RectTransform> agent;
    Ref<RectTransform> badguy;
    Ref<RectTransform> car;
    Ref<RectTransform> agentTarget;
    Ref<RectTransform> badguyTarget;
    Ref<RectTransform> carTarget;
    Ref<GameObject> red;
    Ref<GameObject> green;
    Ref<ButtonExtended> closed;
    Ref<ButtonExtended> open;

protected:
    void Start() override;

private:
    void Breathe(RectTransform* who, float delay);
    void Arrived();
    void Lid();
    void Push();
    void Hit(Collider2D& other);
};

}  // namespace game

#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The chase: the agent and two villains run to their cars and drive off. A nail in the villains'
// tyre stops them, and the gate must be open when the agent's car reaches it.
class Agent16 : public LevelBase {
public:
    AudioClip tekerAudio;
    AudioClip doorOpenAudio;
    AudioClip crashAudio;
    Ref<AudioSource> carAudio;
    Ref<AudioSource> runAudio;
    float runDur = 2.0f;
    float carSpeed = 200.0f;
    Ref<RectTransform> agent;
    Ref<RectTransform> agentTarget;
    Ref<RectTransform> badguy1;
    Ref<RectTransform> badguy2;
    Ref<RectTransform> badguytarget;
    Ref<TriggerEmitter> nail;
    Ref<Image> carWhite;
    Sprite carWhite2;
    Ref<ButtonExtended> button;
    Ref<GameObject> doorClosed;
    Ref<GameObject> doorOpen1;
    Ref<GameObject> doorOpen2;
    Ref<GameObject> exp;
    Ref<TriggerEmitter> carAgent;
    Ref<RectTransform> carBad;

protected:
    void Start() override;

private:
    void Board();
    bool TyreFlat() const;
    void OnNail(Collider2D& other);
    void OnGate();
    void OnCar(Collider2D& other);
    void StopCars();
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The last run across the yard: walk and stop the group with one button so that neither the
// searchlight nor the guard on the wall catches them walking.
class Prison20 : public LevelBase {
public:
    Ref<AudioSource> moveAS;
    AudioClip appearAudio;
    Ref<TriggerEmitter> light;
    Ref<ButtonExtended> btn;
    Ref<RectTransform> guys;
    Ref<GameObject> walking;
    Ref<GameObject> stopped;
    Ref<GameObject> won;
    std::vector<Ref<Transform>> moves;
    std::vector<Ref<Transform>> movesTargets;
    float speed = 100.0f;
    Ref<RectTransform> guard;
    Ref<RectTransform> guardDisc;
    Ref<RectTransform> guardTarget;
    float guardSpeed = 200.0f;
    float guardMaxX = -237.0f;
    float winX = 115.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void Toggle();
    void Lose();
    void Escaped();

    Vector2 guardPos;
};

}  // namespace game

#pragma once
#include <functional>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class TriggerEmitter;

// The vacuum cleaner: eight pieces of dirt, one under the sofa, the full container emptied into
// the basket after every four, and never the toy.
class Family13 : public Behaviour {
public:
    AudioClip emptyAudio;
    Ref<AudioSource> wacoomAudio;
    AudioClip tozYutAudio;
    int hazneCount = 0;
    int count = 0;
    Ref<TriggerEmitter> vacum;
    Ref<Transform> point;
    Ref<TriggerEmitter> hazne;
    Sprite hazneEmptySprite;
    Sprite hazneFullSprite;
    Ref<RectTransform> sofa;
    Ref<Collider2D> hiddenDirt;
    float hiddenDirtAppearYSofa = -93.0f;
    bool over = false;
    Ref<GameObject> sad;
    Ref<GameObject> happy;
    Vector3 hazneOffset;
    bool hazneAnimin = false;
    bool isHazneEmpty = true;
    bool isHiddenDirtCollected = false;
    bool resetted = false;

    // The cross, then the scene again (not while a skip runs).
    void Res();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OnVacuum(Collider2D& other);
    // The thing flies into the nozzle and shrinks away; `done` runs when it has gone.
    void Suck(Collider2D& other, std::function<void()> done);
    void OnHazne(Collider2D& other);
    bool HazneFull() const;
};

}  // namespace game

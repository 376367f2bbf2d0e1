#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RawImage;
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// The shark and the helicopter: Smith, hanging below the bad guys' helicopter, cuts his hand on
// the cliff; his blood in the water sends the shark up to bite the helicopter's skid.
class SmithJoe11 : public LevelBase {
public:
    Ref<RectTransform> smith;
    float minX = -266.0f;
    Ref<GameObject> blood;
    Ref<GameObject> shark;
    Ref<GameObject> sharkWater;
    Ref<GameObject> copterLeg;
    AudioClip bloodAudio, jumpAudio;

protected:
    void Start() override;
    void Update() override;

private:
    void OnBloodEnter(Collider2D& other);
};

// The sea scrolling past under the helicopter.
class SmithJoe11Sea : public Behaviour {
public:
    float speed = 10.0f;
    Ref<RawImage> im;

protected:
    void Update() override;
};

}  // namespace game

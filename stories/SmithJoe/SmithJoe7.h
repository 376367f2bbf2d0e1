#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class RotateableItem;
class TriggerEmitter;

// The pose: both arms turned into the statue's pose before the bad guys arrive, ten seconds in.
class SmithJoe7 : public LevelBase {
public:
    Ref<RotateableItem> armR, armL;
    Ref<TriggerEmitter> smith;
    Ref<GameObject> smithSnapped;
    std::vector<Ref<RectTransform>> badGuys, badGuysTargets;
    AudioClip snapAudio, guysComeAudio;

protected:
    void Start() override;
    void Update() override;

private:
    void OnSmithStay(Collider2D& other);
    void GuysCome();
};

}  // namespace game

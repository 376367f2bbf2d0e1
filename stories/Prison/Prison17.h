#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// The two guards at the gate: knock the first with the toy gun and, before he has shaken it off,
// the second; while they brawl the prisoners walk out.
class Prison17 : public LevelBase {
public:
    AudioClip fightAudio;
    AudioClip yellAudio;
    AudioClip hitAudio;
    std::vector<Ref<GameObject>> faces1;
    std::vector<Ref<GameObject>> faces2;
    float speed = 150.0f;
    Ref<TriggerEmitter> gun;
    Ref<GameObject> gun2;
    std::vector<Ref<GameObject>> copFaces;
    std::vector<Ref<GameObject>> cops;
    Ref<GameObject> fight;
    int stage = 0;
    std::vector<Ref<RectTransform>> guys;
    std::vector<Ref<RectTransform>> poses;

protected:
    void Start() override;

private:
    void OnGun(Collider2D& other);
    void FollowUp(Transform* hit);
    void Fight();
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Soldiers, boss and trapdoor: the agent shoots the soldiers that walk at him; the boss takes no
// bullet and goes down the trapdoor, opened while he stands on it.
class SmithJoe34 : public LevelBase {
public:
    std::vector<Ref<ButtonExtended>> enemies;
    float enemySpeed = 100.0f;
    Ref<TriggerEmitter> agent;
    Prefab bulletPrefab;
    Ref<RectTransform> bulletPOs;
    Ref<RectTransform> boss2;
    Ref<TriggerEmitter> hole;
    bool isBossOn = false;
    Ref<ButtonExtended> btn;
    Ref<RectTransform> lid;
    AudioClip laughAudio, bulletAudio, dieAyudio, lidOpenAudio, bossDieAudio;

protected:
    void Start() override;

private:
    void Shoot(int index);
    void OnAgentEnter(Collider2D& other);
    void OnLidButton();

    std::vector<Tween> walks_;
};

}  // namespace game

#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class ExplosionFX;
class TriggerEmitter;

// The captain on the deck at night: spiders crawl and bats fly at her from both sides, four waves
// of ten. Her legs kick; the gun dragged to her hand makes her turn and fire the way she then
// faces. The tenth kill wins; an enemy reaching her loses.
class CaptainMary17 : public LevelBase {
public:
    AudioClip legAudio;
    AudioClip expAudio;
    AudioClip bulletAudio;
    PrefabOf<ExplosionFX> expPrefab;
    PrefabOf<TriggerEmitter> batPrefab;
    PrefabOf<TriggerEmitter> spiderPrefab;
    Prefab bulletPrefab;
    Ref<Transform> bulletPos;
    float maxX = 1022.0f;
    float batY = -108.0f;
    float spiderY = -319.0f;
    Ref<ButtonExtended> legL, legR;
    float timer = 0.0f;
    int wave = 0;
    float spiderSpeed = 50.0f;
    float batSpeed = 75.0f;
    float bulletSpeed = 250.0f;
    Ref<TriggerEmitter> gun;
    Vector2 gunPos;
    Ref<Transform> mary;
    int count = 0;
    bool b = false;

protected:
    void Start() override;
    void Update() override;

private:
    void StartWave();
    void Spawn(const PrefabOf<TriggerEmitter>& prefab, bool fromLeft);
    void Kick(ButtonExtended* leg, float angle);
    void OnGun(Collider2D& other);
    void OnEnemy(TriggerEmitter& enemy, Collider2D& other);

    Ref<DraggableItem> gunDrag_;
    Ref<RectTransform> gunRect_;
};

}  // namespace game

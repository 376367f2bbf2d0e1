#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The last chest: a gun on a swinging arm fires at each press. The hat and the neck piece are
// shot down from the rigging and put on the captain with the eye patch; dressed like the old
// captain, the ghost from the chest takes her for one of its own and flies off.
class CaptainMary20 : public LevelBase {
public:
    AudioClip ghostAudio;
    AudioClip openAudio;
    AudioClip fallAudio;
    AudioClip bulletAudio;
    Prefab bulletPrefab;
    float bulletSpeed = 250.0f;
    Ref<RectTransform> arm;
    float armZMax = 62.0f;
    float floorY = -303.0f;
    Ref<TriggerEmitter> hat, eyePatch, neck;
    Ref<TriggerEmitter> chestClosed;
    Ref<GameObject> chestOpen;
    Ref<RectTransform> ghost;
    Ref<RectTransform> maryBody;
    float armMoveDur = 1.0f;
    Ref<ButtonExtended> button;
    Ref<GameObject> face1, face2, face3;
    Ref<Transform> bulletPos;

protected:
    void Start() override;

private:
    void Fire();
    // An item meets something: its place on the captain, or (the hat and the neck piece) a bullet.
    void OnItem(const Ref<TriggerEmitter>& item, const char* placeName, bool shootable, Collider2D& other);
    void OnChest(Collider2D& other);
};

}  // namespace game

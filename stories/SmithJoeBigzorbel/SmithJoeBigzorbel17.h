#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// Bullets bounce off the arachno; the sword loaded into Smith's gun and shot does not.
class SmithJoeBigzorbel17 : public LevelBase {
public:
    AudioClip agDolama, pickup, kursunCikis, swordSound, crash, monsterNo;
    Ref<ButtonExtended> smith;
    Ref<GameObject> bullet, arachno;
    Ref<TriggerEmitter> gun;
    Ref<GameObject> sword;
    Ref<DraggableItem> swordDrag;
    Ref<GameObject> swordPos;
    std::vector<Ref<GameObject>> arachnoArms, arachnoFaces;
    Ref<GameObject> joe, joePos;

    // Run-time state.
    bool bulletReady = true;
    bool swordDone = false;  // the gun holds the sword
    Vector3 bulletSp;

protected:
    void Start() override;

private:
    void OnGun(Collider2D& other);
    base::Task<> OnSmith();
};

}  // namespace game

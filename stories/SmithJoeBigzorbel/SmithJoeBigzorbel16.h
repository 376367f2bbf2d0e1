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

// Joe's sword cuts Smith out of the web; Smith aims his arm and shoots the arachno that walks to
// and fro.
class SmithJoeBigzorbel16 : public LevelBase {
public:
    AudioClip pickup, sword, smithEgilirken, kursunCikis, aslaninDusme, dogsFight, monsterNo;
    Ref<TriggerEmitter> smithWeb;
    Ref<DraggableItem> joeSword;
    Ref<TriggerEmitter> arachno;
    Ref<GameObject> arachnoPos;
    Ref<ButtonExtended> smith;
    Ref<GameObject> bullet;
    std::vector<Ref<GameObject>> arachnoFaces;
    Ref<GameObject> smithArm, smithHead;
    Ref<ButtonExtended> armBack;

    // Run-time state.
    Ref<GameObject> bulletCopy;  // the flying bullet
    float startTime = 0.0f;      // game time of the last shot

protected:
    void Start() override;
    void Update() override;

private:
    base::Task<> OnWeb(Collider2D& other);
    void OnSmith();
    void OnArachno(Collider2D& other);
};

}  // namespace game

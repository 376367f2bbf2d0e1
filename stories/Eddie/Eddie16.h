#pragma once
#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// The spider pinched big scares the people off and brings Joe, who shoots arrows at it; the
// barrel put into an arrow's flight blows up, and only close to Joe does it blow him away.
class Eddie16 : public LevelBase {
public:
    AudioClip bulutAppear;
    AudioClip scream;
    AudioClip okuSalma;
    AudioClip okVurma;
    AudioClip bombaPatlama;
    Ref<Transform> spider;
    Ref<TriggerEmitter> arrow;
    Ref<GameObject> explosion;
    Ref<Transform> people;
    Ref<Transform> joe;
    Ref<Transform> joePos;

    bool spiderDone = false;
    bool pinchSoundPlayed = false;
    Vector3 arrowSp;

protected:
    void Start() override;
    void Update() override;

private:
    base::Task<> Fire();
    void OnArrow(Collider2D& other);
};

}  // namespace game

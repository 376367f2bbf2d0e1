#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// Bigzorbel throws fireballs at Smith every two seconds; the fire blobs of the misses, merged
// into one big blob, are thrown back at him.
class SmithJoeBigzorbel22 : public LevelBase {
public:
    AudioClip elektrik, alevTopu, dogsFight, birlesme, bombaPatlama, disappear, evilNo;
    Ref<TriggerEmitter> smith;
    Ref<GameObject> fireball;
    std::vector<Ref<TriggerEmitter>> fbs;
    Ref<TriggerEmitter> bigzorbel;
    std::vector<Ref<GameObject>> bigzorbelHeads;
    Ref<GameObject> exp;

    // Run-time state.
    Vector3 fireballSp;
    int cnt = 0;  // fireballs thrown so far

protected:
    void Start() override;

private:
    base::Task<> Throws();
    base::Task<> OnSmith(Collider2D& other);
    base::Task<> OnBigzorbel(Collider2D& other);
    void OnBlob(int blob, Collider2D& other);
};

}  // namespace game

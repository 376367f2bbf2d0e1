#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class PinchableItem;
class TriggerEmitter;

// The last fight: Joe's sword cuts the two pipes that feed Bigzorbel's dome; out he comes and
// walks at Smith, and his head pinched until it is too big brings him down.
class SmithJoeBigzorbel30 : public LevelBase {
public:
    AudioClip elektrik, pickup, sword, ziplama, evilLaugh, dogFight, peynirFall, evilOhNo, yereDusme;
    Ref<TriggerEmitter> pipe1, pipe2;
    Ref<GameObject> pipe1broken, pipe2broken, magic;
    Ref<TriggerEmitter> bigzorbel;
    Ref<PinchableItem> biggerHead;
    Ref<GameObject> biggestHead, fanusFront, bbPos, smith;
    std::vector<Ref<GameObject>> smithFaces, joeFaces;
    Ref<DraggableItem> joeSword;

    // Run-time state.
    bool peynirPlayed = false;

    // Both pipes cut: Bigzorbel out of his dome and after Smith.
    base::Task<> BigzorbelMove();

protected:
    void Start() override;
    void Update() override;

private:
    void Cut(Collider2D& other, TriggerEmitter& pipe, GameObject* broken, const Ref<GameObject>& otherBroken);
    base::Task<> OnBigzorbel(Collider2D& other);
    base::Task<> Finale();
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class DraggableItem;

// Smith asleep under a closet: slide the closet over him, then rattle it until the clock on top
// falls on his head.
class SmithJoeBigzorbel1 : public LevelBase {
public:
    Ref<DraggableItem> closet;
    Ref<Transform> closetRef;
    Ref<ButtonExtended> closetBE;
    bool closetDone = false;
    int cnt = 0;
    Ref<Transform> clock, clockLastPos, smithHead;
    std::vector<Ref<GameObject>> smiths;
    AudioClip manSnore, isimlerKayma, shakeMetal, yereDusme, kursunMetaleCarpma, smithAngry;

protected:
    void Start() override;
    void Update() override;

private:
    void OnClosetPressed();
};

}  // namespace game

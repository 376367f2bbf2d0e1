#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"
#include "stories/Family/FamilyKit.h"

namespace game {

class TriggerEmitter;

// The family photo cut into five strips and shuffled: strips dragged onto each other swap places
// until each stands in its slot; a tick over every slot that is right.
class Family1 : public LevelBase {
public:
    AudioClip correctAudio;
    // Tick k belongs to slot k.
    std::vector<Ref<GameObject>> ticks;
    AudioClip slideAudio;
    // Slot j is where items[j] stands when the level starts.
    std::vector<Vector2> positions;
    std::vector<Ref<TriggerEmitter>> items;
    family::SlotMap poses;

protected:
    void Start() override;

private:
    void CheckWin();
};

}  // namespace game

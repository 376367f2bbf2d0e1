#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "stories/Family/FamilyKit.h"

namespace game {

class TriggerEmitter;

// The holiday photo cut into six squares and shuffled: squares dragged onto each other swap places
// until the picture is whole.
class Family9 : public Behaviour {
public:
    AudioClip swipeAudio;
    // Slot j is where items[j] stands when the level starts.
    std::vector<Vector2> positions;
    std::vector<Ref<TriggerEmitter>> items;
    family::SlotMap poses;
    bool over = false;

protected:
    void Start() override;

private:
    void CheckWin();
};

}  // namespace game

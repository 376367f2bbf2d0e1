#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class InteractibleObjectActor;
class LevelActor;
class SmithJoeVWho6_EddieBaddieActor;

// The door: it opens once all six buttons are green, and then no button takes a press.
class SmithJoeVWho6_DoorActor : public Behaviour {
public:
    Ref<GameObject> doorOpen;
    Ref<GameObject> doorClosed;
    Ref<SmithJoeVWho6_EddieBaddieActor> eddieActor;
    std::vector<Ref<InteractibleObjectActor>> buttons;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> doorOpenSound;
    int successfulButtonCount = 0;

    void GetInformedAboutButtonSuccess();
    bool IsOpen() const { return successfulButtonCount >= 6; }

private:
    void Open();
};

}  // namespace game

#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// Bubba hiding in the corner: with guard and robots down, he tiptoes to the door.
class AgentBubba13_BubbaActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> runRef1, runRef2, runRotate1, runRotate2;
    Ref<GameObject> bubba1, bubba2;
    Ref<AudioSource> tipToe;
    std::optional<Sequence> runRotateSequence;

    void Run();
    // The waddle of the run; the scene's animations may start it.
    void RunRotates();
    bool ReferencesSet() const;
};

}  // namespace game

#pragma once
// Writes the level's question into its task balloon at the first frame.
#include <string>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class LevelActor;

class LevelPreperationOfficer : public Behaviour {
public:
    LevelPreperationOfficer() = default;
    LevelPreperationOfficer(const LevelPreperationOfficer&) = default;

    Ref<LevelActor> levelActor;
    Ref<Text> taskBalloonText;
    Ref<Text> hint1Text;
    Ref<Text> hint2Text;
    Ref<Text> endText;
    // Keys of the text table.
    std::string question;
    std::string tip1;
    std::string tip2;
    std::string end;

    void Start() override;
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class AgentBubba2_PuzzleSolveActor;
class LevelActor;

// The package: cut open it becomes a bag with a map of turning parts, solved one after another
// (part 0 is never asked for); after the last one the bag opens ("openThePackage").
class AgentBubba2_PackageActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<AgentBubba2_PuzzleSolveActor> puzzleSolver;
    Ref<GameObject> package, bagClose, bagOpen, map;
    std::vector<Ref<Image>> puzzlePartImageBGs;
    std::vector<Ref<Transform>> puzzleParts;
    std::vector<Ref<Transform>> puzzlePartRefs;
    Color green, red, defaultColor;
    int currentPuzzlePart = 1;
    float colorLoopFrequency = 0.2f;
    Ref<AudioSource> bubbaSurprised, openPackage;
    Sequence colorSequence;

    void Start() override;
    void OpenThePackage();
    // Only the number of entries is read.
    void PuzzleStatus(const std::vector<int>& states);
    Routine PuzzlePartComplete();
    void OpenTheBag();
    bool ReferencesSet() const;

private:
    // A part the scene lists in all three lists.
    bool HasPart(int index) const;
    int PartCount() const;
};

}  // namespace game

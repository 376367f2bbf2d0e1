#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class NF13BubbaActor;

// The party's TV: its circles change colour three times, each change calling for one of Bubba's
// arms; a wrong arm, an arm before the first call or no arm between two calls ends the party.
class NF13TVActor : public InteractableObjectsActorAbstract {
public:
    std::vector<Ref<Image>> tVCircles;
    Ref<NF13BubbaActor> bubbaActor;
    // Each dancer: child 0 while all goes well, child 1 once the party is over.
    std::vector<Ref<Transform>> humanList;
    Color red{0.9f, 0.15f, 0.15f, 1.0f}, yellow{0.95f, 0.85f, 0.1f, 1.0f}, blue{0.15f, 0.35f, 0.95f, 1.0f};
    // "leftArm" or "rightArm": the arm called for now.
    std::string currentMove;
    bool moveIsDone = false;
    bool levelFailed = false;
    bool levelWin = false;

    // The TV is never touched: its own start binds no hooks (the scene sets its links).
    void Start() override;
    void MakeMove(const std::string& move);

private:
    void TVCircleColoring();
    void Cue(Sequence& s, const Color& color, const char* move, bool check);
    void MoveCheck();
    void WinCheck();
    void Lose();
    void FailProcess();

    Sequence coloringSequence;
};

}  // namespace game

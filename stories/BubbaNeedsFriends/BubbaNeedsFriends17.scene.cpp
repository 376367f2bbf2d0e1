// A hillside: Bubba stands at the bottom left, the vampire hovers at the top right, the crossbow
// lies in the grass at the bottom and three arrows lie beside Bubba.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF17ArrowActor.h"
#include "stories/BubbaNeedsFriends/NF17BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF17CrossbowActor.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the hillside level and wires its actors by direct pointers. The vampire comes first,
// because Bubba and the arrows are handed a pointer to him, and his own pointer back to Bubba is
// set once both exist. The crossbow in the grass and the arrows then get Bubba. Aiming limits,
// flight ends and the fall's turn are passed as invisible reference points, so tuning the level
// mostly means moving or turning those.
void BuildBubbaNeedsFriends17() {
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 17, "nf17_hill", {"VampireShot"});
    Transform* root = a.root;

    GameObject* vampireObject = Picture(root, "Vampire", {300, 400}, {180, 240}, false);
    auto* vampire = vampireObject->AddComponent<game::NF17VampireActor>();
    Transform* v = vampireObject->transform();
    vampire->body = Picture(v, "VampireBody", {}, {180, 240}, false);
    vampire->deadBody = Hidden(Picture(v, "VampireDead", {}, {180, 240}, false));
    vampire->arrow = Hidden(Picture(v, "VampireStuckArrow", {-60, -20}, {110, 20}, false));
    vampire->arrowTip = Hidden(Picture(v, "VampireArrowTip", {0, -10}, {30, 30}, false));
    // Only the turn matters in what is set here: -90 degrees, with the position left at its
    // default.
    vampire->fallRef = Point(root, "VampireFallRef", {}, -90.0f);
    vampire->fallDuration = 0.6f;

    GameObject* bubbaObject = Picture(root, "Bubba", {-320, -480}, {200, 320});
    Touchable(bubbaObject, Kind::Slide, false, "VampireShot");
    auto* bubba = nf::AddActor<game::NF17BubbaActor>(bubbaObject, a);
    Transform* b = bubbaObject->transform();
    Picture(b, "BubbaHead", {0, 190}, {150, 130}, false);
    // The arm turns about Bubba's shoulder; the crossbow and the arrow's place on it turn with it.
    GameObject* arm = Group(b, "BubbaArm", {40, 60}, {20, 20});
    Picture(arm->transform(), "BubbaArmPicture", {70, 0}, {150, 44}, false);
    bubba->arm = arm->transform();
    // There are two crossbows: this one on the arm starts hidden, while the one lying in the grass
    // is a separate object that the player taps.
    GameObject* crossbow = Hidden(Picture(arm->transform(), "BubbaCrossbow", {150, 0}, {110, 90}, false));
    bubba->crossBow = crossbow;
    Transform* arrowPlace = Point(arm->transform(), "CrossbowArrowRef", {160, 0});
    // These four points carry an angle in their last argument and no position. The arm may turn
    // between 10 and 80 degrees, and the narrower range from 50 to 64 is the one for a successful
    // shot.
    bubba->armRightEulerRef = Point(root, "ArmLowLimit", {}, 10.0f);
    bubba->armLeftEulerRef = Point(root, "ArmHighLimit", {}, 80.0f);
    bubba->SuccessfulShootRightBorder = Point(root, "AimRangeLow", {}, 50.0f);
    bubba->SuccessfulShootLeftBorder = Point(root, "AimRangeHigh", {}, 64.0f);
    // Same coordinates as the vampire's own picture, so moving him means moving this point too.
    bubba->hitVampirePos = Point(root, "ArrowHitRef", {300, 400});
    bubba->arrowTargetPos = Point(root, "ArrowMissRef", {560, 80});
    // Degrees of aim for each pixel of slide: 150 px gives 45, which from the low limit of 10
    // makes 55, inside the 50 to 64 range.
    bubba->rotationSpeed = 0.3f;
    bubba->vampireActor = vampire;
    vampire->bubbaActor = bubba;

    GameObject* crossbowObject = Picture(root, "Crossbow", {150, -800}, {180, 120});
    Touchable(crossbowObject, Kind::Touch);
    nf::AddActor<game::NF17CrossbowActor>(crossbowObject, a)->bubbaActor = bubba;

    for (int i = 0; i < 3; ++i) {
        // The arrows lie in a column 60 px apart, at y -720, -780 and -840.
        GameObject* arrowObject =
            Picture(root, "Arrow" + std::to_string(i + 1), {-380, -720.0f - 60.0f * static_cast<float>(i)}, {170, 34});
        auto* drag = Touchable(arrowObject, Kind::DragAndDrop);
        // The drop target is the crossbow on the arm, not the one in the grass, so it shifts as
        // the arm turns.
        drag->targetObject = crossbow;
        drag->getBackToStartPoint = true;
        drag->targetPointAcceptableDistance = 150.0f;
        auto* arrow = nf::AddActor<game::NF17ArrowActor>(arrowObject, a);
        arrow->bubbaActor = bubba;
        arrow->gunArrowPos = arrowPlace;
        arrow->arrowFlyDuration = 0.6f;
        arrow->arrowHitFlyDuration = 0.4f;
        arrow->vampireActor = vampire;
    }
}

}  // namespace

// The solution script finds objects by the names given in the builder, so renaming Crossbow,
// Bubba, Arrow1 or BubbaCrossbow there means changing it here as well.
void RegisterBubbaNeedsFriends17(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends17", BuildBubbaNeedsFriends17);
    // Taken, the crossbow points low; the finger slid 150 px to the left raises the aim by 45°.
    content::RegisterSolution("BubbaNeedsFriends17", "tap Crossbow\ndrag Bubba " + ScreenPoint({-470, -480}) +
                                                         "\ndrag Arrow1 BubbaCrossbow\n");
}

}  // namespace stories

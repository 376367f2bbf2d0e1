// A gym: Bubba sits on a bench on the left, Cindy stands on the right, her two dumbbells lie on
// the mat between them. Her arms take the taps for the lifts once she holds both.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF2BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF2CindyActor.h"
#include "stories/BubbaNeedsFriends/NF2CindyDumbbellSideActor.h"
#include "stories/BubbaNeedsFriends/NF2DumbbellActor.h"
#include "stories/BubbaNeedsFriends/NF2ZzzAnchor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;
using stories::nf::AddActor;
using stories::nf::Limb;

// Builds the level from back to front and wires the actors as it goes. Bubba comes before Cindy
// because her actor is given his, and Cindy comes before the arm areas and the dumbbells because
// each of those is given hers. Everything the player does to the dumbbells or the arm areas
// therefore leads to the one Cindy actor, which holds the heads, arms and reference points to
// switch between.
void BuildBubbaNeedsFriends2() {
    // The code in this list is the one Cindy's Touchable carries below, so the two spellings must
    // stay equal.
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 2, "nf2_gym", {"CindyTrained"});
    Transform* root = a.root;

    // Bubba on his bench; he slides along it toward Cindy.
    Picture(root, "Bench", {-200, -640}, {640, 90}, false);
    GameObject* bubba = Picture(root, "Bubba", {-340, -440}, {280, 340});
    GameObject* head1 = Picture(bubba->transform(), "BubbaHead1", {0, 250}, {200, 180}, false);
    GameObject* head2 = Hidden(Picture(bubba->transform(), "BubbaHead2", {0, 250}, {200, 180}, false));
    GameObject* head3 = Hidden(Picture(bubba->transform(), "BubbaHead3", {0, 250}, {200, 180}, false));
    auto* bubbaObject = Touchable(bubba, Kind::Slide);
    // The slide end shares his height of -440, so the slide is level: from x -340 to -140, 200 to
    // the right.
    bubbaObject->targetObject = Point(root, "BubbaSlideEnd", {-140, -440})->gameObject();
    auto* bubbaActor = AddActor<game::NF2BubbaActor>(bubba, a);
    bubbaActor->objectToMove = bubba->transform();
    bubbaActor->bubbaHead1 = head1;
    bubbaActor->bubbaHead2 = head2;
    bubbaActor->bubbaHead3 = head3;
    // The fall reference repeats his starting place, not the end of his slide, and adds a turn of
    // 75.
    bubbaActor->bubbaFallRef = Point(root, "BubbaFallRef", {-340, -440}, 75);
    bubbaActor->fallDuration = 0.6f;
    // This point is a child of Bubba and moves with him, while the sleep sign's group hangs on the
    // root and does not inherit his slide or his turn.
    bubbaActor->zzzRef = Point(bubba->transform(), "ZzzRef", {-40, 260});
    // The sleep sign drifts up from where it comes out.
    GameObject* zzz = Hidden(Group(root, "Zzz", {-340, -100}, {10, 10}));
    auto* drift = zzz->AddComponent<game::NF2ZzzAnchor>();
    // The sign and both its reference points are children of the group, so the drift of 60 right
    // and 200 up starts from wherever the group is put.
    drift->zzz = Picture(zzz->transform(), "ZzzSign", {}, {120, 110}, false)->transform();
    drift->zzzRef1 = Point(zzz->transform(), "ZzzRef1", {});
    drift->zzzRef2 = Point(zzz->transform(), "ZzzRef2", {60, 200});
    bubbaActor->zzz = zzz;

    // Cindy, with each arm empty and holding a dumbbell.
    GameObject* cindy = Picture(root, "Cindy", {260, -280}, {300, 640});
    Touchable(cindy, Kind::Touch, true, "CindyTrained");
    auto* cindyActor = AddActor<game::NF2CindyActor>(cindy, a);
    cindyActor->bubbaActor = bubbaActor;
    // The three heads share one place and size, and only the first starts visible. Keep them
    // aligned, or her face would jump when one is exchanged for another.
    cindyActor->cindyHead1 = Picture(cindy->transform(), "CindyHead1", {0, 380}, {180, 170}, false);
    cindyActor->cindyHead2 = Hidden(Picture(cindy->transform(), "CindyHead2", {0, 380}, {180, 170}, false));
    cindyActor->cindyHead3 = Hidden(Picture(cindy->transform(), "CindyHead3", {0, 380}, {180, 170}, false));
    // Each arm exists twice at the same shoulder, empty and with a dumbbell, and only the empty
    // ones start visible.
    cindyActor->frontNormalArm = Limb(cindy->transform(), "FrontNormalArm", {-120, 260}, {80, 300});
    cindyActor->frontDumbArm = Hidden(Limb(cindy->transform(), "FrontDumbArm", {-120, 260}, {80, 300}));
    cindyActor->backNormalArm = Limb(cindy->transform(), "BackNormalArm", {120, 260}, {80, 300});
    cindyActor->backDumbArm = Hidden(Limb(cindy->transform(), "BackDumbArm", {120, 260}, {80, 300}));
    // Both points of an arm sit on its shoulder and differ only in their turn. The numbering does
    // not mean the same for both arms: the front goes from 0 to -150, the back from 150 to 0.
    cindyActor->frontRef1 = Point(cindy->transform(), "FrontRef1", {-120, 260}, 0);
    cindyActor->frontRef2 = Point(cindy->transform(), "FrontRef2", {-120, 260}, -150);
    cindyActor->backRef1 = Point(cindy->transform(), "BackRef1", {120, 260}, 150);
    cindyActor->backRef2 = Point(cindy->transform(), "BackRef2", {120, 260}, 0);
    cindyActor->dumbbellMoveDuration = 0.3f;

    // Her arms take the taps for the lifts, over her own.
    const struct {
        const char* name;
        // Given in root coordinates, unlike the arms, which are placed relative to Cindy. Her x of
        // 260 with the shoulders at -120 and 120 gives 140 and 380, so moving her means moving
        // these too.
        Vector2 at;
        bool front;
    } sides[] = {{"FrontTrigger", {140, -110}, true}, {"BackTrigger", {380, -110}, false}};
    for (const auto& side : sides) {
        GameObject* go = stories::nf::HitArea(root, side.name, side.at, {200, 380});
        Touchable(go, Kind::Touch, false);
        auto* actor = AddActor<game::NF2CindyDumbbellSideActor>(go, a);
        actor->cindyActor = cindyActor;
        // One actor class serves both arms, and this flag tells it which one it is. The link back
        // is made next: both trigger members can stand in one conditional expression as the target
        // of the assignment.
        actor->frontArm = side.front;
        (side.front ? cindyActor->dumbbellTriggerFront : cindyActor->dumbbellTriggerBack) = actor;
    }

    // The index picks the spot and, plus one, the name, so Dumbbell1 lies at (-120, -800) and
    // Dumbbell2 at (60, -820).
    const Vector2 spots[] = {{-120, -800}, {60, -820}};
    for (int i = 0; i < 2; ++i) {
        GameObject* go = Picture(root, "Dumbbell" + std::to_string(i + 1), spots[i], {150, 70});
        auto* object = Touchable(go, Kind::DragAndDrop);
        // Cindy as a whole is the target rather than one arm, so both dumbbells are dropped on the
        // same object.
        object->targetObject = cindy;
        object->getBackToStartPoint = true;
        AddActor<game::NF2DumbbellActor>(go, a)->cindyActor = cindyActor;
    }
}

}  // namespace

void RegisterBubbaNeedsFriends2(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends2", BuildBubbaNeedsFriends2);
    // Six lifts, back and front in turn, each once the one before has ended.
    std::string solution = "drag Dumbbell1 Cindy\nwaitfor CindyHead2\ndrag Dumbbell2 Cindy\nwaitfor BackDumbArm\n";
    // Even lifts tap the back and odd ones the front, three each. Both waits are needed:
    // CindyHead2 is still showing from before the tap, so waiting for it alone would pass at once,
    // before the lift had begun.
    for (int lift = 0; lift < 6; ++lift)
        solution += std::string("tap ") + (lift % 2 == 0 ? "BackTrigger" : "FrontTrigger") +
                    "\nwaitfor CindyHead3\nwaitfor CindyHead2\n";
    content::RegisterSolution("BubbaNeedsFriends2", solution);
}

}  // namespace stories

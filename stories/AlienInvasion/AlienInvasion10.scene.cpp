// An orchard: the captured alien sits on a crate, hungry and sulking; a basket holds three green
// and three red apples, and Agent Smith holds up a balloon with a question mark: where is the
// ship?
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion10_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion10_AppleActor.h"
#include "stories/AlienInvasion/AlienInvasion10_BalloonActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// The alien is made first because the apples and the balloon all point to him. He holds the count
// of green apples that decides the balloon's answer.
void BuildAlienInvasion10() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 10, "alien10_orchard", {"MapShown"});
    Transform* root = a.root;

    GameObject* alienObject = Picture(root, "Alien", {120, 260}, {340, 520}, false);
    auto* alien = alienObject->AddComponent<game::AlienInvasion10_AlienActor>();
    Transform* al = alienObject->transform();
    // The looks are read back by index, so the order of the names decides which one becomes `eye1`
    // or `mouth1`, the looks he has before he eats.
    std::vector<Ref<GameObject>> eyes = Looks(al, {"AlienEye1", "AlienEye2"}, {0, 170}, {180, 70});
    std::vector<Ref<GameObject>> mouths = Looks(al, {"AlienMouth1", "AlienMouth2", "AlienMouth3"}, {0, 90}, {120, 60});
    alien->levelActor = a.level;
    alien->eye1 = eyes[0];
    alien->eye2 = eyes[1];
    alien->mouth1 = mouths[0]->transform();
    alien->mouth2 = mouths[1]->transform();
    alien->mouth3 = mouths[2]->transform();
    alien->eatAppleSound = Source(a, "alien10_eat_apple", 1.5f);
    alien->happySound = Source(a, "alien10_happy");
    // The drop point lies on the drawn mouths: alien (120, 260) plus their offset (0, 90) gives
    // (120, 350).
    Transform* mouth = Point(root, "AlienMouth", {120, 350});

    Picture(root, "Basket", {200, -640}, {560, 220}, false);
    // `spots` and `green` are read with the same index and need six entries each. Three are green,
    // just as many as the alien must eat, so there is none to spare.
    const Vector2 spots[] = {{-20, -560}, {110, -540}, {240, -560}, {370, -540}, {60, -650}, {300, -650}};
    const bool green[] = {false, true, false, true, true, false};
    int greens = 0, reds = 0;
    for (int i = 0; i < 6; ++i) {
        // Each colour has its own counter, raised before use, so numbers start at 1. Indexes 1, 3
        // and 4 become GreenApple1 to GreenApple3, the names used by the solution; 0, 2 and 5
        // become the red ones.
        const std::string name = green[i] ? "GreenApple" + std::to_string(++greens) : "RedApple" + std::to_string(++reds);
        GameObject* appleObject = Picture(root, name, spots[i], {110, 110});
        auto* input = Touchable(appleObject, Kind::DragAndDrop);
        // Red apples have the same target as green ones: the alien takes them too, but they don't
        // count.
        input->targetObject = mouth->gameObject();
        input->getBackToStartPoint = true;
        auto* apple = appleObject->AddComponent<game::AlienInvasion10_AppleActor>();
        apple->greenApple = green[i];
        apple->alienActor = alien;
    }

    GameObject* smith = Picture(root, "Smith", {-340, -300}, {260, 500}, false);
    std::vector<Ref<GameObject>> faces = Looks(smith->transform(), {"SmithFace1", "SmithFace2"}, {0, 180}, {130, 130});
    GameObject* balloonObject = Picture(root, "Balloon", {-320, 120}, {220, 200});
    // The code has to equal the entry in the level's task list above, since completing this
    // touchable is what fulfils it.
    auto* input = Touchable(balloonObject, Kind::DragAndDrop, true, "MapShown");
    // The finger's target and the resting place are two points: dropped near (-60, 420), the
    // balloon then glides to BalloonRef at (-90, 440) and tilts by -12 degrees.
    input->targetObject = Point(root, "BalloonSpot", {-60, 420})->gameObject();
    input->getBackToStartPoint = true;
    auto* balloon = balloonObject->AddComponent<game::AlienInvasion10_BalloonActor>();
    balloon->alienActor = alien;
    Transform* b = balloonObject->transform();
    balloon->questionMark = Picture(b, "QuestionMark", {}, {90, 120}, false);
    balloon->attentionMark = Hidden(Picture(b, "AttentionMark", {}, {60, 120}, false));
    balloon->map = Hidden(Picture(b, "Map", {}, {200, 160}, false));
    balloon->smithFace1 = faces[0];
    balloon->smithFace2 = faces[1];
    balloon->balloonRef = Point(root, "BalloonRef", {-90, 440}, -12);
    balloon->rejectedSound = Source(a, "alien10_rejected");
}

}  // namespace

void RegisterAlienInvasion10(SceneRegistry& registry) {
    registry.Register("AlienInvasion10", BuildAlienInvasion10);
    // No wait is needed before the balloon, because a green apple counts at its drop and not after
    // the chewing.
    content::RegisterSolution("AlienInvasion10",
                              "drag GreenApple1 AlienMouth\ndrag GreenApple2 AlienMouth\ndrag GreenApple3 AlienMouth\n"
                              "drag Balloon BalloonSpot\n");
}

}  // namespace stories

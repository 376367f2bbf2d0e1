// A farm at night: a UFO hovers over an empty field, the barn stands on rails to the left, and
// Agent Smith hides behind the fence with a remote whose button calls the UFO down.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion5_BarnActor.h"
#include "stories/AlienInvasion/AlienInvasion5_ButtonActor.h"
#include "stories/AlienInvasion/AlienInvasion5_UfoActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildAlienInvasion5() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 5, "alien5_farm", {"landed"});
    Transform* root = a.root;

    Picture(root, "Rails", {0, -720}, {1000, 40}, false);
    GameObject* barnObject = Picture(root, "Barn", {-250, -520}, {380, 420});
    auto* barnInput = Touchable(barnObject, Kind::Slide);
    // The end of the rails, 500 right of the start and at the same x as the UFO's path.
    barnInput->targetObject = Point(root, "BarnRight", {250, -520})->gameObject();
    auto* barn = barnObject->AddComponent<game::AlienInvasion5_BarnActor>();
    barn->slideCoefficient = 1.0f;
    barn->barnMoveSound = Source(a, "alien5_barn_move");
    // No Touchable here is given the "landed" task, so the barn's actor holds the task list
    // itself.
    barn->relatedLevelTaskOfficer = a.tasks;

    GameObject* ufoObject = Picture(root, "Ufo", {250, 600}, {360, 200}, false);
    auto* ufo = ufoObject->AddComponent<game::AlienInvasion5_UfoActor>();
    ufo->relatedLevelActor = a.level;
    ufo->topRef = Point(root, "UfoTopRef", {250, 600});
    ufo->bottomRef = Point(root, "UfoBottomRef", {250, -260});
    // The barn's live transform, not a copied number, as it may move during the descent. It starts
    // at -250 and the mark is at 180, so it must go more than 430 of its 500 units.
    ufo->barnPosition = barnObject->transform();
    // Over the roof once the barn's middle has passed this mark.
    ufo->barnXTreshold = Point(root, "BarnXTreshold", {180, -520});
    // The marks are 860 apart, so the UFO averages 430 units a second.
    ufo->moveDuration = 2.0f;
    ufo->barnActor = barn;
    ufo->ufoUpSound = Source(a, "alien5_ufo_up", 2.0f);
    ufo->ufoDownSound = Source(a, "alien5_ufo_down", 2.0f);

    Picture(root, "Fence", {-300, -860}, {480, 160}, false);
    Picture(root, "Remote", {-380, -790}, {180, 260}, false);
    GameObject* buttonObject = Picture(root, "Button", {-380, -730}, {130, 130});
    Touchable(buttonObject, Kind::Touch);
    auto* button = buttonObject->AddComponent<game::AlienInvasion5_ButtonActor>();
    button->button = Picture(buttonObject->transform(), "ButtonCap", {0, 10}, {110, 60}, false)->transform();
    // 20 below the cap's own place; both are children of the button, so the press is local to it.
    button->buttonRef = Point(buttonObject->transform(), "ButtonCapRef", {0, -10});
    GameObject* signal = Picture(root, "Signal", {-380, -640}, {120, 120}, false);
    // Zero scale keeps the signal unseen until it is sent.
    signal->transform()->SetLocalScale({0, 0, 0});
    button->signal = signal->transform();
    Transform* signalRef = Point(root, "SignalRef", {-100, 100});
    // The mark carries a size as well as a place, so the signal can grow on its way.
    signalRef->SetLocalScale({2.5f, 2.5f, 1});
    button->signalRef = signalRef;
    button->ufoActor = ufo;
    // The UFO and the button refer to each other, so this link has to wait until both exist.
    ufo->buttonActor = button;
}

}  // namespace

void RegisterAlienInvasion5(SceneRegistry& registry) {
    registry.Register("AlienInvasion5", BuildAlienInvasion5);
    // Pressed before the barn is moved, the button brings the UFO down on the empty field; it then
    // takes one press to lift it and another to land it.
    content::RegisterSolution("AlienInvasion5", "drag Barn BarnRight\ntap Button\n");
}

}  // namespace stories

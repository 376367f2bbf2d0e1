// At the airport gate: a lady in a big hat, a closed suitcase, a security man blocking the way
// and Tom in disguise-to-be. The mouse at the lady's feet makes her hat jump, the suitcase holds a
// jacket, and a bucket of water knocks the security man over.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/Tom/Tom11.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Creates the objects first, then hands them to Tom11. The names miceTrig, jacketTrig and security
// are compared as text in Tom11's handlers and used again in the solution script, so a rename must
// be made in all of these places.
void BuildTom11() {
    LevelScreen s = BeginLevel("tom11_airport");
    GameObject* woman = Picture(s.root, "Woman", {-300, 300}, {300, 700}, false);
    GameObject* shocked = Picture(woman->transform(), "WomanShockedMouth", {0, 200}, {70, 60}, false);
    shocked->SetActive(false);
    Zone(s.root, "miceTrig", {-300, -20}, {260, 120});
    GameObject* hat = Picture(s.root, "Hat", {-300, 680}, {260, 120});
    // The drag helper exists from the start but is disabled; Tom11::OnMice looks it up and enables
    // it once the hat has jumped.
    Draggable(hat)->SetEnabled(false);
    GameObject* security = Picture(s.root, "security", {320, 300}, {300, 700}, false);
    Hitbox(security);
    auto* fallEnd = security->AddComponent<game::AnimationEventEmitter>();
    auto fall = std::make_shared<AnimatorController>("Tom11Security");
    fall->AddState("stand", {"tom11_security_stand", 2.0f, true});
    AnimationClip falling("tom11_security_fall", 1.2f);
    // The event time equals the clip length of 1.2 seconds, so it fires as the fall finishes. Its
    // name must match the one bound to the animator below.
    falling.AddEvent(1.2f, "_AnimationEnded");
    fall->AddState("fall", falling);
    auto* animator = security->AddComponent<Animator>();
    animator->SetController(fall);
    animator->BindEvent("_AnimationEnded", fallEnd, &game::AnimationEventEmitter::_AnimationEnded);

    GameObject* cat = Picture(s.root, "Tom", {0, -420}, {260, 420}, false);
    // Position and size match the plain Tom picture, so swapping the two doesn't shift him.
    GameObject* catWithJacket = Picture(s.root, "TomWithJacket", {0, -420}, {260, 420}, false);
    catWithJacket->SetActive(false);
    // One zone serves two items: OnHat checks for this name, and the jacket is dropped here as
    // well.
    Zone(s.root, "jacketTrig", {0, -420}, {200, 360});
    GameObject* hatOnCat = Picture(s.root, "HatOnTom", {0, -170}, {200, 90}, false);
    hatOnCat->SetActive(false);
    GameObject* bag = Picture(s.root, "BagClosed", {-330, -780}, {300, 200});
    GameObject* bagOpen = Picture(s.root, "BagOpen", {-330, -780}, {300, 220}, false);
    bagOpen->SetActive(false);
    GameObject* tshirt = Picture(s.root, "TShirt", {-400, -700}, {140, 120}, false);
    tshirt->SetActive(false);
    GameObject* jacket = Picture(s.root, "Jacket", {-260, -640}, {170, 150});
    Draggable(jacket);
    auto* jacketRelay = Emitter(jacket);
    // The jacket stays hidden until Tom11::OnBag activates it.
    jacket->SetActive(false);
    GameObject* bucket = Picture(s.root, "Bucket", {330, -780}, {170, 170});
    Draggable(bucket);
    GameObject* mouse = Picture(s.root, "Mouse", {80, -820}, {110, 80});
    Draggable(mouse);

    // Tom11::Start subscribes through these fields and skips a null one without a message, so a
    // forgotten assignment shows up as an item that doesn't react.
    auto* level = s.level->AddComponent<game::Tom11>();
    level->waterPourAudio = Sound("tom11_water_pour", 1.0f);
    level->openLuggageAudio = Sound("tom11_bag_open", 0.6f);
    level->screamAudio = Sound("tom11_scream", 1.0f);
    level->mice = Emitter(mouse);
    level->hat = Emitter(hat);
    level->hatOnCat = hatOnCat;
    level->womanShockedMouth = shocked;
    level->bagClosed = bag->AddComponent<game::ButtonExtended>();
    level->bagOpen = bagOpen;
    level->tshirt = tshirt;
    level->jacket = jacketRelay;
    level->catNormal = cat;
    level->catWithJacket = catWithJacket;
    level->bucket = Emitter(bucket);
    // Tom11 finds the Animator through this emitter's own object, so both components have to sit
    // on the security picture.
    level->security = fallEnd;
}

}  // namespace

void RegisterTom11(SceneRegistry& registry) {
    registry.Register("Tom11", BuildTom11);
    // The wait of 0.9 seconds outlasts the hat's 0.75 second jump, after which it can be dragged.
    content::RegisterSolution("Tom11",
                              "drag Mouse miceTrig\nwaitfor WomanShockedMouth\nwait 0.9\ndrag Hat jacketTrig\n"
                              "tap BagClosed\nwaitfor Jacket\ndrag Jacket jacketTrig\n"
                              "drag Bucket security\n");
}

}  // namespace stories

// The school hallway: Brown stands on a stool at the left, blocking the way; a boy with neat hair
// stands at the right; the closet is at the top right. Jack waits at the bottom left, Tiffany is
// just off the screen beyond him, and a comb lies on the floor.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates5.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using promdates::Look;
using promdates::Part;

void BuildPromDates5() {
    LevelScreen s = BeginLevel("promdates5_hallway");
    auto* level = s.level->AddComponent<game::PromDates5>();

    GameObject* closet = Picture(s.root, "Closet", {350, 560}, {260, 500});
    level->closet = closet->AddComponent<game::ButtonExtended>();
    // Has the closet's place and size, so it appears on the same spot once the closet is released.
    level->openCloset = Part(s.root, "OpenCloset", {350, 560}, {260, 500}, false);

    level->brownStanding = Part(s.root, "BrownStanding", {-300, 270}, {200, 400}, true);
    // Lies at the stool's own starting point, 260 below the standing figure: SlideStool shows it
    // only after the stool has slid off.
    level->brownFallen = Part(s.root, "BrownFallen", {-300, 10}, {400, 170}, false);
    GameObject* stool = Picture(s.root, "Stool", {-300, 10}, {220, 130});
    // The angles run from 135 to 225, centred on 180, so the stool answers a swipe to the left.
    level->swipableStool = Swipes(stool, 135.0f, 225.0f, 120.0f);
    level->stoolTargetPosition = Group(s.root, "StoolTargetPosition", {-680, 10})->transform();

    GameObject* boy = Picture(s.root, "Boy", {280, -250}, {200, 400}, false);
    level->boy = boy;
    // A child of the boy, so the trigger area moves with him and {0, 160} is measured from him,
    // not from the screen root. The two heads hang on him the same way and go along when he is
    // mirrored and walks off.
    GameObject* hair = Group(boy->transform(), "BoyHair", {0, 160}, {170, 100});
    level->boyHairEmitter = Emitter(hair);
    level->boyGoodHead = Part(boy->transform(), "BoyGoodHead", {0, 150}, {150, 130}, true);
    level->boySpoiledHead = Part(boy->transform(), "BoySpoiledHead", {0, 150}, {150, 130}, false);
    level->boyTargetPosition = Group(s.root, "BoyTargetPosition", {820, -250})->transform();

    GameObject* jack = Picture(s.root, "Jack", {-180, -640}, {200, 380}, false);
    level->jackSadFace = Look(jack->transform(), "JackSadFace", {0, 130}, {100, 100}, true);
    level->jackHappyFace = Look(jack->transform(), "JackHappyFace", {0, 130}, {100, 100}, false);
    level->tiffany = Picture(s.root, "Tiffany", {-820, -640}, {200, 380}, false);
    // Keeps Tiffany's y of -640, so she walks level for 880 units from x -820, past Jack at -180,
    // and stops 240 to his right.
    level->tiffanyTargetPosition = Group(s.root, "TiffanyTargetPosition", {60, -640})->transform();

    // The object name is also what OnHair compares against, so renaming it here alone would leave
    // the comb without effect.
    level->draggables.emplace_back(Draggable(Hitbox(Picture(s.root, "draggableComb", {80, -790}, {160, 60}))));

    level->metal_locker = Sound("promdates5_metal_locker", 0.8f);
    level->pickUp = Sound("promdates5_pick_up", 0.3f);
    level->kayma = Sound("promdates5_kayma", 0.4f);
    level->crash = Sound("promdates5_crash", 0.9f);
    level->sasirma = Sound("promdates5_sasirma", 0.7f);
    level->ekranDisi = Sound("promdates5_ekran_disi", 0.6f);
    level->appear_uzun = Sound("promdates5_appear_uzun", 1.2f);
    level->jack_wow = Sound("promdates5_jack_wow", 0.8f);
}

}  // namespace

// Builder and solution are registered under the same scene name, and the solution's steps use the
// object names given in BuildPromDates5, so a rename has to reach all of them.
void RegisterPromDates5(SceneRegistry& registry) {
    registry.Register("PromDates5", BuildPromDates5);
    content::RegisterSolution("PromDates5", "swipe Stool left 250\ndrag draggableComb BoyHair\n");
}

}  // namespace stories

// The prom hall's entrance: the clock over the door, Derek chatting to Regina on the left,
// Tiffany clinging to Jack on the right, and a glass of water on the table in front.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates12.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::promdates;


void BuildPromDates12() {
    LevelScreen s = BeginLevel("promdates12_entrance");
    auto* level = s.level->AddComponent<game::PromDates12>();
    Picture(s.root, "Clock", {0, 700}, {300, 300}, false);
    GameObject* hand = Picture(s.root, "ClockLongarm", {0, 700}, {40, 260});
    // The hand starts at 120 degrees and ClockSwiped turns it to 0, so this angle is the whole
    // turn the player sees.
    hand->transform()->SetLocalEulerAngles({0.0f, 0.0f, 120.0f});
    // Pushed on towards twelve: a swipe to the right.
    level->clockLongarm = Swipes(hand, -60.0f, 60.0f, 120.0f);

    GameObject* derek = Group(s.root, "Derek", {-380, 0}, {240, 620});
    // The result follows the order of the names, so index 0 is the happy head and 1 the sad one.
    // Swapping the names would reverse the change made by ReplaceWith.
    auto heads = Looks(derek->transform(), {"DerekHappyHead", "DerekSadHead"}, {0, 220}, {160, 170});
    level->derek = derek, level->derekHappyHead = heads[0], level->derekSadHead = heads[1];
    Picture(derek->transform(), "DerekBody", {0, -80}, {220, 440}, false);
    // An empty group that only marks a place. Derek walks from x -380 to -900, and Regina's target
    // below takes her from -150 to 100.
    level->derekTarget = Group(s.root, "DerekTarget", {-900, 0})->transform();

    GameObject* regina = Group(s.root, "Regina", {-150, 0}, {240, 620});
    Picture(regina->transform(), "ReginaBody", {0, -80}, {220, 440}, false);
    level->regina = regina;
    level->reginaNormalFace = ImageOf(Picture(regina->transform(), "ReginaNormalFace", {0, 220}, {150, 160}, false));
    level->reginaSadFace = ImageOf(Picture(regina->transform(), "ReginaSadFace", {0, 220}, {150, 160}, false));
    level->reginaNormalArm = ImageOf(Picture(regina->transform(), "ReginaNormalArm", {100, 0}, {80, 240}, false));
    level->reginaHelpingArm = ImageOf(Picture(regina->transform(), "ReginaHelpingArm", {130, 60}, {140, 200}, false));
    // The sad face and the helping arm start off because ClockSwiped flips each pair by its Image,
    // not by its object; both pictures of a pair stay active under Regina.
    level->reginaSadFace->SetEnabled(false);
    level->reginaHelpingArm->SetEnabled(false);
    level->reginaTarget = Group(s.root, "ReginaTarget", {100, 0})->transform();

    GameObject* tiffany = Picture(s.root, "Tiffany", {160, 0}, {240, 620}, false);
    // Same place and size as the calm picture, so ReplaceWith changes the look without a jump.
    // Only this one walks away to TiffanyTarget.
    GameObject* shocked = Picture(s.root, "TiffanyShocked", {160, 0}, {240, 620}, false);
    shocked->SetActive(false);
    level->tiffany = tiffany, level->tiffanyShocked = shocked;
    // The trigger hangs on the root, not on Tiffany, so it neither moves nor switches off with her
    // pictures. Its name is also the drop target in the solution below.
    level->tiffanyHead = Emitter(Zone(s.root, "TiffanyHead", {160, 230}, {170, 170}));
    level->tiffanyTarget = Group(s.root, "TiffanyTarget", {900, 0});
    GameObject* glass = Picture(s.root, "FilingGlass", {160, 380}, {90, 130}, false);
    // Hidden until the dragged glass reaches the trigger; the handler then switches that one off
    // and this one on, so just one glass is seen.
    glass->SetActive(false);
    level->filingGlass = glass->transform();
    GameObject* water = Picture(s.root, "WaterDropping", {160, 300}, {120, 160}, false);
    level->waterDropping = Faded(water);

    GameObject* jack = Group(s.root, "Jack", {400, 0}, {240, 620});
    level->jack = jack;
    auto bodies = Looks(jack->transform(), {"JackNormalBody", "JackHelpingBody"}, {0, -80}, {240, 440});
    level->jackNormalBody = bodies[0], level->jackHelpingBody = bodies[1];
    // The faces are kept apart from the bodies because they change at different moments: the face
    // when Tiffany reaches her target, the body when Jack has walked from x 400 to 330.
    level->jackHappyFace = ImageOf(Picture(jack->transform(), "JackHappyFace", {0, 220}, {150, 160}, false));
    level->jackSadFace = ImageOf(Picture(jack->transform(), "JackSadFace", {0, 220}, {150, 160}, false));
    level->jackSadFace->SetEnabled(false);
    level->jackTarget = Group(s.root, "JackTarget", {330, 0});

    Picture(s.root, "Table", {0, -640}, {700, 220}, false);
    // The handler accepts a collider by this name and the solution drags it by the same name, so a
    // rename has to be made in all three places.
    GameObject* full = Picture(s.root, "draggableGlass", {-100, -560}, {90, 130});
    Hitbox(full);
    Draggable(full);
}

}  // namespace

void RegisterPromDates12(SceneRegistry& registry) {
    registry.Register("PromDates12", BuildPromDates12);
    // The two steps feed independent chains, so the drag need not wait for the swipe's animation
    // to finish.
    content::RegisterSolution("PromDates12",
                              "swipe ClockLongarm right 250\n"
                              "drag draggableGlass TiffanyHead\n");
}

}  // namespace stories

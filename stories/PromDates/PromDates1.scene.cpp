// A classroom: the board across the top, the teacher standing before it at the left and her chair
// at the right; Jack at his desk lower left, the other student lower right. A pin lies on the
// floor at the bottom left, Jack's pencil at the bottom right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates1.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using promdates::Look;
using promdates::Part;

// Creates each object and stores it in the level's field straight away. Several objects are found
// by name later, by the level's trigger checks or the solution, so names count as much as
// positions.
void BuildPromDates1() {
    LevelScreen s = BeginLevel("promdates1_classroom");
    Picture(s.root, "Board", {0, 720}, {820, 320}, false);
    auto* level = s.level->AddComponent<game::PromDates1>();

    GameObject* chair = Picture(s.root, "Chair", {320, 260}, {180, 220}, false);
    level->chairEmitter = Emitter(chair);
    // A child of the chair, hidden until the level shows it in place of the dragged pin, which is
    // switched off.
    level->placedPin = Part(chair->transform(), "PlacedPin", {0, 60}, {60, 40}, false);
    // An empty marker at the same height as the teacher, so she slides level from x -300 to 320,
    // which is 620 units in 1.5 s.
    level->teacherSittingPosition = Group(s.root, "TeacherSittingPosition", {320, 380})->transform();

    GameObject* teacher = Picture(s.root, "Teacher", {-300, 380}, {200, 420}, false);
    Transform* t = teacher->transform();
    level->teacher = t;
    // Both faces hang under this group, so flipping its x scale to -1 when she sits turns
    // whichever one is showing.
    GameObject* head = Group(t, "TeacherHead", {0, 170}, {120, 120});
    level->head = head->transform();
    level->teacherNormalFace = Look(head->transform(), "TeacherNormalFace", {}, {110, 110}, true);
    level->teacherPainFace = Look(head->transform(), "TeacherPainFace", {}, {110, 110}, false);
    // Three sets of limbs share the teacher as parent and travel with her. Only the standing set
    // starts shown; the level swaps in the others, so a new limb needs the right starting flag
    // here.
    level->leftArmStanding = Part(t, "LeftArmStanding", {-90, 40}, {50, 180}, true);
    level->rightArmStanding = Part(t, "RightArmStanding", {90, 40}, {50, 180}, true);
    level->legStanding = Part(t, "LegStanding", {0, -160}, {140, 120}, true);
    level->leftArmSitting = Part(t, "LeftArmSitting", {-90, 20}, {50, 140}, false);
    level->rightArmSitting = Part(t, "RightArmSitting", {90, 20}, {50, 140}, false);
    level->legSitting = Part(t, "LegSitting", {0, -130}, {180, 80}, false);
    level->leftArmSuprised = Part(t, "LeftArmSuprised", {-100, 120}, {50, 180}, false);
    level->rightArmSuprised = Part(t, "RightArmSuprised", {100, 120}, {50, 180}, false);

    GameObject* jack = Picture(s.root, "Jack", {-220, -300}, {200, 300}, false);
    level->jack = jack->transform();
    level->jackEmitter = Emitter(jack);
    // Standing Jack is a separate figure, inactive until the level puts him in place of the seated
    // one. Both of Jack's faces belong to him, so neither is seen before he stands.
    GameObject* standing = Picture(s.root, "JackStanding", {-220, -260}, {200, 380}, false);
    standing->SetActive(false);
    level->jackStanding = standing->transform();
    // The walking arm starts on show and is replaced by the raised one when he arrives.
    level->jackWalkingArm = Picture(standing->transform(), "JackWalkingArm", {90, 0}, {50, 160}, false);
    level->jackOnBoardArm = Part(standing->transform(), "JackOnBoardArm", {90, 120}, {50, 160}, false);
    level->jackNormalFace = Look(standing->transform(), "JackNormalFace", {0, 140}, {100, 100}, true);
    level->jackHappyFace = Look(standing->transform(), "JackHappyFace", {0, 140}, {100, 100}, false);
    // From (-220, -260) Jack goes 100 units right and 680 up to reach this marker.
    level->jackStandingPosition = Group(s.root, "JackStandingPosition", {-120, 420})->transform();

    GameObject* student = Picture(s.root, "Student", {260, -300}, {200, 300}, false);
    level->studentNormalFace = Look(student->transform(), "StudentNormalFace", {0, 100}, {100, 100}, true);
    level->studentHappyFace = Look(student->transform(), "StudentHappyFace", {0, 100}, {100, 100}, false);

    // The level compares the names "pin" and "pencil" when something touches the chair or Jack, so
    // renaming either object here would leave its drop without effect.
    level->draggables.emplace_back(Draggable(Hitbox(Picture(s.root, "pin", {-420, -760}, {80, 80}))));
    level->draggablePen = Draggable(Hitbox(Picture(s.root, "pencil", {380, -760}, {170, 50})));

    level->pickUp = Sound("promdates1_pick_up", 0.3f);
    level->kayma = Sound("promdates1_kayma", 0.4f);
    level->yerlesme = Sound("promdates1_yerlesme", 0.5f);
    level->kaydirak = Sound("promdates1_kaydirak", 0.8f);
    level->appear_uzun = Sound("promdates1_appear_uzun", 1.2f);
    level->jack_yes = Sound("promdates1_jack_yes", 0.9f);
    level->igne_batma = Sound("promdates1_igne_batma", 0.6f);
    level->man_angry_hey = Sound("promdates1_man_angry_hey", 1.0f);
}

}  // namespace

void RegisterPromDates1(SceneRegistry& registry) {
    // Scene and solution are filed under the same name, and the solution's steps use the object
    // names given in the builder: pin, Chair, pencil and Jack.
    registry.Register("PromDates1", BuildPromDates1);
    // The pin on her chair first: she sits down 1.5 s after Jack has his pencil.
    content::RegisterSolution("PromDates1", "drag pin Chair\ndrag pencil Jack\n");
}

}  // namespace stories

// A classroom seen from the front: the window at the top right, the teacher at the left and the
// principal beside her; the door at the bottom left and Jack by it, wanting out. The newspaper
// lies on a desk at the bottom right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates2.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using promdates::Look;
using promdates::Part;

void BuildPromDates2() {
    LevelScreen s = BeginLevel("promdates2_classroom");
    auto* level = s.level->AddComponent<game::PromDates2>();

    GameObject* window = Picture(s.root, "Window", {300, 650}, {320, 320});
    // The range -135 to -45 is centred on -90, straight down when 0 points right, which agrees
    // with the solution's downward swipe.
    level->swippableWindow = Swipes(window, -135.0f, -45.0f, 120.0f);
    // The closed pane has to start enabled, because OpenWindow ignores the swipe otherwise.
    level->glassClosed = Look(window->transform(), "GlassClosed", {}, {300, 300}, true);
    level->glassOpened = Look(window->transform(), "GlassOpened", {}, {300, 300}, false);

    GameObject* teacher = Picture(s.root, "Teacher", {-300, 100}, {220, 440}, false);
    level->teacher = Emitter(teacher);
    // The three faces share one spot on this head, so the level must keep a single one enabled:
    // idle first, the fly face from OpenWindow on, the end face from Swat on.
    GameObject* teacherHead = Group(teacher->transform(), "TeacherHead", {0, 170}, {120, 120});
    level->teacherFaceIdle = Look(teacherHead->transform(), "TeacherFaceIdle", {}, {110, 110}, true);
    level->teacherFaceFly = Look(teacherHead->transform(), "TeacherFaceFly", {}, {110, 110}, false);
    level->teacherFaceEnd = Look(teacherHead->transform(), "TeacherFaceEnd", {}, {110, 110}, false);
    // Both arm pictures hang from this joint, so OnTeacher's rotation carries the paper arm with
    // it. The idle arm lies 70 below the joint and the paper arm 70 above. They are built with
    // Part because the level shows and hides whole objects here, not images.
    GameObject* upperArm = Group(teacher->transform(), "UpperArm", {100, 90}, {60, 60});
    level->upperArm = upperArm->transform();
    level->idleArm = Part(upperArm->transform(), "IdleArm", {0, -70}, {50, 160}, true);
    level->armWithPaper = Part(upperArm->transform(), "ArmWithPaper", {0, 70}, {90, 180}, false);
    // An empty marker on the root, not under the teacher, so it stays put while she walks from
    // (-300, 100), which is 220 to the right and 50 up.
    level->teacherTargetPosition = Group(s.root, "TeacherTargetPosition", {-80, 150})->transform();

    GameObject* principal = Picture(s.root, "Principal", {260, 60}, {200, 420}, false);
    GameObject* principalHead = Picture(principal->transform(), "PrincipleHead", {0, 170}, {130, 130}, false);
    level->principleHead = principalHead->rectTransform();
    level->principleAngryTeeth = Look(principalHead->transform(), "PrincipleAngryTeeth", {0, -30}, {60, 24}, false);
    level->principleHand = Picture(principal->transform(), "PrincipleHand", {110, 40}, {50, 150}, false)->rectTransform();
    // The head's centre is at 60 + 170 = 230 on the root, so the swatted fly comes down 30 above
    // it, at the same x as the principal.
    level->flyTarget = Group(s.root, "FlyTarget", {260, 260})->transform();

    std::vector<Ref<GameObject>> door = Looks(s.root, {"DoorClosed", "DoorOpen"}, {-380, -500}, {240, 400});
    level->doorClosed = door[0]->GetComponent<Image>();
    level->doorOpen = door[1]->GetComponent<Image>();
    // Both door pictures stay up; the level switches their images.
    door[1]->SetActive(true);
    // Swat turns on just the image, which would show nothing on an inactive object. Hence the
    // object is up from the start and its image has to be off, or the open door would cover the
    // closed one.
    level->doorOpen->SetEnabled(false);
    GameObject* jack = Picture(s.root, "Jack", {0, -560}, {200, 320}, false);
    level->jack = jack->transform();
    // The 6 degree lean is what Swat straightens to 0 when the door opens.
    level->jack->SetLocalEulerAngles({0.0f, 0.0f, 6.0f});
    GameObject* jackHead = Group(jack->transform(), "JackHead", {0, 130}, {110, 110});
    level->jackHead = jackHead->rectTransform();
    level->jackFaceSad = Look(jackHead->transform(), "JackFaceSad", {}, {100, 100}, true);
    level->jackFaceHappy = Look(jackHead->transform(), "JackFaceHappy", {}, {100, 100}, false);
    // Same x as the door, so Jack walks 380 to the left and ends in the doorway, where Swat
    // deactivates him.
    level->jackTarget = Group(s.root, "JackTarget", {-380, -520})->transform();

    level->fly = Look(s.root, "Fly", {420, 700}, {50, 40}, false);
    // Points are local to the root, the fly's parent. The first equals the fly's own place, so the
    // flight starts without a jump. The window covers x 140 to 460 and y 490 to 810: the first two
    // points lie inside it, the last two in the room.
    level->flyTargets = {{420, 700, 0}, {250, 600, 0}, {80, 470, 0}, {-60, 380, 0}};

    // Dropped anywhere but on the teacher, the newspaper goes back to the desk.
    game::DraggableItem* newspaper = Draggable(Hitbox(Picture(s.root, "newspaper", {340, -800}, {200, 120})));
    // The name matters too, since OnTeacher accepts the collider called newspaper and no other.
    // Going back to the desk also takes the paper off the teacher, so a later drag enters her
    // trigger anew.
    newspaper->autoResetPosOnRelease = true;
    level->draggables.emplace_back(newspaper);

    level->principal = Sound("promdates2_principal", 1.5f);
    level->pickUp = Sound("promdates2_pick_up", 0.3f);
    level->kayma = Sound("promdates2_kayma", 0.4f);
    level->pencere_kapama = Sound("promdates2_pencere_kapama", 0.7f);
    level->ari_ucma = Sound("promdates2_ari_ucma", 1.5f);
    level->birlesme = Sound("promdates2_birlesme", 0.5f);
    level->principal_shout = Sound("promdates2_principal_shout", 1.2f);
}

}  // namespace

// The flight lasts 1.5 s and the teacher does not listen before it ends, so the first drags may
// have no effect; the loop repeats them for as long as the scene is up.
void RegisterPromDates2(SceneRegistry& registry) {
    registry.Register("PromDates2", BuildPromDates2);
    // The window open; the newspaper to the teacher until the fly hovers and she takes it.
    content::RegisterSolution("PromDates2",
                              "swipe Window down 200\n"
                              "while PromDates2\n"
                              "drag newspaper Teacher\n"
                              "wait 0.3\n"
                              "end\n");
}

}  // namespace stories

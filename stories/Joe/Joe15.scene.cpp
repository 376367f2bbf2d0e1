// The mummy in its tomb, wrapped tight; arrows glance off the bandage. Its loose end hangs at
// the mummy's side: pull it to the winch and the mummy spins out of its wrapping, then shoot.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe15.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildJoe15() {
    LevelScreen s = BeginLevel("joe15_tomb");
    Picture(s.root, "Sarcophagus", {0, 260}, {420, 760}, false);
    GameObject* mummy = Picture(s.root, "Mummy", {0, 250}, {300, 620}, false);
    GameObject* bare = Picture(s.root, "MummyBare", {0, 250}, {300, 620}, false);
    // It shares the wrapped mummy's place and size and stays hidden until Unwrap swaps the two.
    bare->SetActive(false);
    // An empty point for the arrow to fly to. OnShoot tweens the arrow's anchored position to this
    // one's, so both hang directly under s.root; an arrow parented to Joe would measure from
    // another origin.
    GameObject* arrowTarget = Group(s.root, "ArrowTarget", {0, 230});

    Picture(s.root, "Winch", {370, -380}, {220, 220}, false);
    GameObject* pullSpot = Zone(s.root, "PullSpot", {370, -380}, {200, 200});
    auto* spot = pullSpot->AddComponent<game::TriggerEmitter>();

    // The strip grows from the mummy's side to its loose end.
    GameObject* strip = Picture(s.root, "Bandage", {140, 250}, {60, 50}, false);
    // Pivoting on the middle of the left edge keeps that side at the mummy while Update changes
    // width and rotation. The built numbers agree: from x 140 to the end at x 200 is 60, the
    // strip's own width.
    strip->rectTransform()->SetPivot({0.0f, 0.5f});
    GameObject* end = Picture(s.root, "BandageEnd", {200, 250}, {120, 120});
    end->AddComponent<BoxCollider2D>()->SetSizeToRect(true);
    // As a trigger the end reports overlaps without pushing anything, and the kinematic body below
    // keeps gravity and forces from moving it.
    end->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    end->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Draggable(end);

    GameObject* joe = Picture(s.root, "Joe", {-320, -560}, {240, 380}, false);
    GameObject* face = Picture(joe->transform(), "JoeFace", {0, 120}, {110, 110}, false);
    GameObject* arrow = Picture(s.root, "Arrow", {-200, -450}, {160, 40}, false);
    // From (-200, -450) to the target at (0, 230) the offset is (200, 680), an angle of about 73.6
    // degrees. Joe15 never turns the arrow, so moving either point means working this out again.
    arrow->transform()->SetLocalEulerAngles({0, 0, 73});  // aimed at the mummy

    GameObject* shoot = Picture(s.root, "Shoot", {250, -780}, {320, 170});
    auto* button = shoot->AddComponent<game::ButtonExtended>();

    auto* level = s.level->AddComponent<game::Joe15>();
    level->paper = strip->rectTransform();
    // This must be the object that carries the DraggableItem, because OnPulled looks for it here
    // to stop the drag.
    level->paperTarget = end->rectTransform();
    level->trigEmitter = spot;
    level->mummy = mummy;
    level->mummy2 = bare;
    level->btn = button;
    level->arrow = arrow->rectTransform();
    level->arrowTarget = arrowTarget->rectTransform();
    level->joeFace = face->GetComponent<Image>();
    level->joeHappy = Sprite::Named("joe15_joe_happy", 110, 110);
    level->arrowAudio = Sound("joe15_bow_release", 0.4f);
    level->arrowHitAudio = Sound("joe15_arrow_hit", 0.3f);
    level->mummyAudio = Sound("joe15_mummy_spin", 4.0f);
}

}  // namespace

void RegisterJoe15(SceneRegistry& registry) {
    registry.Register("Joe15", BuildJoe15);
    // The wait matters: the bare mummy appears about 4.2 s after the pull, 0.2 s of delay and 4 s
    // of spin, and an arrow that lands sooner comes back.
    content::RegisterSolution("Joe15", "drag BandageEnd Winch\nwaitfor MummyBare\ntap Shoot\n");
}

}  // namespace stories

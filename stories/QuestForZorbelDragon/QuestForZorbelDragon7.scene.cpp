// Brant has brought a fire dragon: it glares down at Arya and Ned from the rocks and will spit a
// fireball at her. Her shield lies out of reach on the ground; in her hand it sends the fire back.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_BrantActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_FireActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_FireDragonActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_ShieldActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// A face of three mouths and two brows; the first of each shown.
struct Face {
    // The actors swap these by number: mouth2 for fright or burns, mouth3 for joy.
    Ref<GameObject> eyeBrow1, eyeBrow2, mouth1, mouth2, mouth3;
};
// Hides the second brows and the second and third mouths, so an actor starts with its face at
// rest. The names get the owner's prefix, as in "AryaMouth1", which keeps the three faces apart.
Face MakeFace(Transform* head, const std::string& who) {
    Face f;
    f.eyeBrow1 = Picture(head, who + "EyeBrow1", {0, 60}, {90, 18}, false);
    f.eyeBrow2 = Hidden(Picture(head, who + "EyeBrow2", {0, 66}, {90, 18}, false));
    f.mouth1 = Picture(head, who + "Mouth1", {0, 0}, {60, 24}, false);
    f.mouth2 = Hidden(Picture(head, who + "Mouth2", {0, 0}, {60, 30}, false));
    f.mouth3 = Hidden(Picture(head, who + "Mouth3", {0, 0}, {60, 24}, false));
    return f;
}
// Gives an actor with a face's five fields that face.
template <class Actor>
void Wear(Actor* actor, const Face& f) {
    // The three actors share no base class for faces, so the template relies on the same five
    // field names in each.
    actor->eyeBrow1 = f.eyeBrow1;
    actor->eyeBrow2 = f.eyeBrow2;
    actor->mouth1 = f.mouth1;
    actor->mouth2 = f.mouth2;
    actor->mouth3 = f.mouth3;
}

// Builds the scene in order of need: Arya, Ned and Brant come first, since the dragon, fireball
// and shield point at them. The dragon also needs the fireball and the fireball needs the shield,
// so those two links are filled in once the later object exists.
void BuildQuestForZorbelDragon7() {
    // The task name "burned" must match the one BrantActor completes at the end of his run; a
    // different spelling would leave the task open.
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 7, "quest7_rocks", {"burned"});
    Transform* root = a.root;

    GameObject* aryaObject = Picture(root, "Arya", {-300, -380}, {220, 460}, false);
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon7_AryaActor>();
    Wear(arya, MakeFace(aryaObject->transform(), "Arya"));
    arya->rightArm = Picture(aryaObject->transform(), "AryaRightArm", {120, 40}, {50, 200}, false);
    arya->rightShieldArm = Hidden(Picture(aryaObject->transform(), "AryaRightShieldArm", {130, 90}, {60, 160}, false));
    // As a child of Arya at {-300, -380} this point lies at {-300 + 150, -380 + 100} = {-150,
    // -280}, the same spot as TargetAryaRef, so the fireball comes in right at the shield.
    Transform* hand = Point(aryaObject->transform(), "ShieldPlace", {150, 100});

    GameObject* nedObject = Picture(root, "Ned", {-50, -420}, {200, 400}, false);
    auto* ned = nedObject->AddComponent<game::QuestForZorbelDragon7_NedActor>();
    Wear(ned, MakeFace(nedObject->transform(), "Ned"));

    GameObject* brantObject = Picture(root, "Brant", {330, 200}, {220, 440}, false);
    Transform* b = brantObject->transform();
    auto* brant = brantObject->AddComponent<game::QuestForZorbelDragon7_BrantActor>();
    brant->levelActor = a.level;
    brant->flame = Hidden(Picture(b, "BrantFlame", {0, 120}, {240, 300}, false))->transform();
    // Both lie on Brant's own position and differ in the last value, 8 and -8: BrantActor takes
    // just the rotation from them, to rock him as he runs.
    brant->brantRunRef1 = Point(root, "BrantRunRef1", {330, 200}, 8);
    brant->brantRunRef2 = Point(root, "BrantRunRef2", {330, 200}, -8);
    brant->runTargetPos = Point(root, "BrantRunTargetPos", {760, 200});
    brant->oldArm1 = Picture(b, "BrantOldArm1", {-120, 20}, {50, 200}, false)->transform();
    brant->oldArm2 = Picture(b, "BrantOldArm2", {120, 20}, {50, 200}, false)->transform();
    brant->arm1 = Hidden(Picture(b, "BrantArm1", {-120, 100}, {50, 200}, false))->transform();
    brant->arm2 = Hidden(Picture(b, "BrantArm2", {120, 100}, {50, 200}, false))->transform();
    brant->arm1Ref = Point(b, "BrantArm1Ref", {-120, 100}, 40);
    brant->arm2Ref = Point(b, "BrantArm2Ref", {120, 100}, -40);
    Wear(brant, MakeFace(b, "Brant"));
    brant->brantBurn = Source(a, "quest7_brant_burn");

    GameObject* dragonObject = Picture(root, "FireDragon", {-220, 560}, {460, 340}, false);
    auto* dragon = dragonObject->AddComponent<game::QuestForZorbelDragon7_FireDragonActor>();
    dragon->levelActor = a.level;
    dragon->dragonChin = Picture(dragonObject->transform(), "DragonChin", {-160, -80}, {160, 60}, false)->transform();
    dragon->chinFireRef = Point(dragonObject->transform(), "ChinFireRef", {-160, -80}, -30);
    dragon->brantActor = brant;
    dragon->aryaActor = arya;
    dragon->nedActor = ned;
    dragon->fireBallSound = Source(a, "quest7_fireball");

    // Hidden until the dragon spits it; at {-380, 470} it lies 10 below the jaw, which is at {-220
    // - 160, 560 - 80} = {-380, 480}.
    GameObject* fireObject = Hidden(Group(root, "FireBall", {-380, 470}, {120, 120}));
    // Must stay the first child: FireActor puts the ball out by disabling the Image on child 0.
    Picture(fireObject->transform(), "FireBallFlame", {}, {120, 120}, false);
    auto* fire = fireObject->AddComponent<game::QuestForZorbelDragon7_FireActor>();
    fire->levelActor = a.level;
    fire->brantActor = brant;
    fire->aryaActor = arya;
    fire->nedActor = ned;
    fire->targetAryaRef = Point(root, "TargetAryaRef", {-150, -280});
    fire->targetBrantRef = Point(root, "TargetBrantRef", {330, 260}, 40);
    // Replaces the default of 1 s. The way on to Brant takes 0.6 of it, 1.2 * 0.6 = 0.72 s.
    fire->flyDuration = 1.2f;
    dragon->fire = fireObject;

    GameObject* shieldObject = Picture(root, "Shield", {280, -760}, {160, 180});
    auto* shieldTouch = Touchable(shieldObject, Kind::DragAndDrop);
    // ShieldActor reads this same targetObject to fix the shield in place, so the drop target and
    // the hand are one point.
    shieldTouch->targetObject = hand->gameObject();
    shieldTouch->targetPointAcceptableDistance = 150.0f;
    shieldTouch->getBackToStartPoint = true;
    auto* shield = shieldObject->AddComponent<game::QuestForZorbelDragon7_ShieldActor>();
    shield->fireActor = fire;
    shield->shieldDoneRef = Point(root, "ShieldDoneRef", {-160, -760}, 80);
    shield->aryaActor = arya;
    shield->shieldReflectSound = Source(a, "quest7_shield_reflect");
    shield->placementSound = Source(a, "quest7_shield_place");
    fire->shieldActor = shield;
}

}  // namespace

void RegisterQuestForZorbelDragon7(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon7", BuildQuestForZorbelDragon7);
    // The words name scene objects, so renaming "Shield" or "ShieldPlace" above means changing
    // this line too.
    content::RegisterSolution("QuestForZorbelDragon7", "drag Shield ShieldPlace\n");
}

}  // namespace stories

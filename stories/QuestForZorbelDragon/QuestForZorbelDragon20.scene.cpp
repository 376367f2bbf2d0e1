// The zorbel dragon sulks in its cave, flapping and shaking its head; lumps of debris stick to its
// claws. Ned stands by its belly, Arya further off, her sword in its holder on the floor. Worms
// wriggle in a hole in the ceiling. Fed, rubbed and freed of the debris, in any order, the dragon
// cheers up.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_HoleActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_SwordActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_WormsActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_ZorbelDragonActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// The dragon's actor is made first, since Ned, Arya, the worms and the sword all point to it. Two
// of Ned's pictures are handed back to it later, once they exist.
void BuildQuestForZorbelDragon20() {
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 20, "quest20_dragon_cave", {"WormEaten", "BellyRub", "Debris"});
    Transform* root = a.root;

    GameObject* dragonObject = Group(root, "ZorbelDragon", {40, 150}, {700, 700});
    Transform* d = dragonObject->transform();
    auto* dragon = dragonObject->AddComponent<game::QuestForZorbelDragon20_ZorbelDragonActor>();
    // The dragon is given the task officer itself, whereas Ned and Arya get the level actor.
    dragon->_relatedLevelTaskOfficer = a.tasks;
    Picture(d, "DragonBody", {}, {520, 560}, false);
    dragon->wing1 = Picture(d, "DragonWing1", {-300, 150}, {280, 200}, false)->transform();
    dragon->wing2 = Picture(d, "DragonWing2", {300, 150}, {280, 200}, false)->transform();
    // Each pair of wing references shares the wing's own spot and differs only in angle, 0 against
    // 25 for the first and 0 against -25 for the second, so the wings can turn in mirror image
    // without shifting.
    dragon->wing1Ref = Point(d, "DragonWing1Ref", {-300, 150}, 0);
    dragon->wing1Ref2 = Point(d, "DragonWing1Ref2", {-300, 150}, 25);
    dragon->wing2Ref = Point(d, "DragonWing2Ref", {300, 150}, 0);
    dragon->wing2Ref2 = Point(d, "DragonWing2Ref2", {300, 150}, -25);
    // Both faces and the mouth hang under the head, so they follow whatever turn it makes between
    // the reference angles 0 and -10.
    Transform* head = Group(d, "DragonHead", {0, 330}, {260, 220})->transform();
    dragon->head = head;
    dragon->headRef1 = Point(d, "DragonHeadRef1", {0, 330}, 0);
    dragon->headRef2 = Point(d, "DragonHeadRef2", {0, 330}, -10);
    dragon->_headAngry = Picture(head, "DragonHeadAngry", {}, {260, 220}, false);
    dragon->_headHappy = Hidden(Picture(head, "DragonHeadHappy", {}, {260, 220}, false));
    dragon->_mouthAnchor = Group(head, "DragonMouthAnchor", {0, -70}, {160, 60})->transform();
    // Made here but used further down as the worms' drop target. With the head upright it lies at
    // (40, 410) on the root: 150 + 330 - 70 for the height.
    GameObject* mouth = Picture(dragon->_mouthAnchor.get(), "DragonMouth", {}, {160, 60}, false);
    dragon->aryaHappySound = Source(a, "quest20_arya_happy");
    dragon->dragonHappySound = Source(a, "quest20_dragon_happy");

    // Ned by the belly, with his rubbing and happy looks.
    GameObject* nedObject = Picture(root, "Ned", {360, -330}, {200, 400});
    Touchable(nedObject, Kind::Touch);
    auto* ned = nedObject->AddComponent<game::QuestForZorbelDragon20_NedActor>();
    ned->levelActor = a.level;
    ned->nedVisual = Picture(nedObject->transform(), "NedVisual", {}, {200, 400}, false);
    ned->_nedRubbing = Hidden(Picture(nedObject->transform(), "NedRubbing", {-20, 0}, {220, 400}, false));
    // Both actors hold the same rubbing picture, so hiding or showing it from either one affects
    // the other.
    dragon->_nedRubbing = ned->_nedRubbing;
    dragon->_nedHappy = Hidden(Picture(nedObject->transform(), "NedHappy", {}, {200, 400}, false));
    ned->_zorbelDragonActor = dragon;
    ned->pettingSound = Source(a, "quest20_petting", 5.0f, true);

    GameObject* aryaObject = Group(root, "Arya", {-420, -460}, {180, 380});
    Transform* at = aryaObject->transform();
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon20_AryaActor>();
    arya->levelActor = a.level;
    arya->_zorbelDragonActor = dragon;
    Picture(at, "AryaBody", {}, {180, 380}, false);
    // Eyes, eyebrows and mouth come in pairs, the opening look visible and the other hidden; a
    // pair with both visible would draw two looks over each other.
    arya->_eyesNormal = Picture(at, "AryaEyesNormal", {0, 140}, {80, 22}, false);
    arya->_eyesHappy = Hidden(Picture(at, "AryaEyesHappy", {0, 140}, {80, 22}, false));
    arya->_eyeBrowsSurprised = Picture(at, "AryaEyeBrowsSurprised", {0, 172}, {90, 18}, false);
    arya->_eyesBrowsNormal = Hidden(Picture(at, "AryaEyeBrowsNormal", {0, 166}, {90, 18}, false));
    arya->_mouthSad = Picture(at, "AryaMouthSad", {0, 105}, {56, 22}, false);
    arya->_mouthSmile = Hidden(Picture(at, "AryaMouthSmile", {0, 105}, {56, 22}, false));
    // Placed on the root and not on Arya, so that it stays put if she moves; it lies 190 units to
    // her right at the same height.
    arya->_aryaLastPos = Point(root, "AryaLastPos", {-230, -460});
    arya->wuhuSound = Source(a, "quest20_wuhu");

    // The worms wait in the ceiling's hole and land on the floor.
    GameObject* holeObject = Picture(root, "Hole", {-360, 820}, {180, 120});
    Touchable(holeObject, Kind::Touch);
    auto* hole = holeObject->AddComponent<game::QuestForZorbelDragon20_HoleActor>();
    GameObject* wormsObject = Hidden(Picture(root, "Worms", {-360, 820}, {120, 80}));
    // Same x as the hole, so the fall is straight down, from 820 to -760, which is 1580 units.
    Transform* wormsFinal = Point(root, "WormsFinalPos", {-360, -760});
    hole->_worms = wormsObject->transform();
    hole->_wormsFinalPos = wormsFinal;
    hole->wormHoleSound = Source(a, "quest20_worm_hole");
    auto* wormsTouch = Touchable(wormsObject, Kind::DragAndDrop);
    wormsTouch->targetObject = mouth;
    wormsTouch->targetPointAcceptableDistance = 150.0f;
    wormsTouch->getBackToStartPoint = true;
    // A missed drop has the floor point to return to, as the worms' first position is up in the
    // hole.
    wormsTouch->getBackPosObject = wormsFinal->gameObject();
    auto* worms = wormsObject->AddComponent<game::QuestForZorbelDragon20_WormsActor>();
    worms->_zorbelDragonActor = dragon;
    worms->eatSound = Source(a, "quest20_eat");

    // The sword in its holder; the debris on the two front claws.
    Transform* holder = Point(root, "SwordStartRef", {-60, -800}, 0);
    // The sword is the holder's child at zero offset, and the holder is also its swordStartRef, so
    // position zero under it means back in place.
    GameObject* swordObject = Picture(holder, "Sword", {}, {100, 100});
    Touchable(swordObject, Kind::Touch);
    auto* sword = swordObject->AddComponent<game::QuestForZorbelDragon20_SwordActor>();
    sword->swordPivot = Picture(swordObject->transform(), "SwordBlade", {0, 60}, {40, 220}, false)->transform();
    // The first two references share a spot 40 units above Debris1 and differ by 70 degrees, 40
    // against -30; the third stands the same 40 above Debris2.
    sword->swordRef1 = Point(root, "SwordRef1", {-130, -160}, 40);
    sword->swordRef2 = Point(root, "SwordRef2", {-130, -160}, -30);
    sword->swordRef3 = Point(root, "SwordRef3", {210, -160}, 40);
    sword->swordStartRef = holder;
    // The debris hangs on the root, so the dragon's own movement doesn't carry it along.
    sword->debris1 = Picture(root, "Debris1", {-130, -200}, {110, 70}, false);
    sword->debris2 = Picture(root, "Debris2", {210, -200}, {110, 70}, false);
    sword->_zorbelDragonActor = dragon;
    sword->swordSwingSound = Source(a, "quest20_sword_swing");
}

}  // namespace

void RegisterQuestForZorbelDragon20(SceneRegistry& registry) {
    // The script below feeds, rubs and clears in one of the possible orders; DragonHeadHappy
    // starts hidden, so waiting for it means waiting for the dragon's change of mood.
    registry.Register("QuestForZorbelDragon20", BuildQuestForZorbelDragon20);
    // The worms can be carried once they have landed (their fall takes 1 s).
    content::RegisterSolution("QuestForZorbelDragon20",
                              "tap Hole\nwaitfor Worms\nwait 1.1\ndrag Worms DragonMouth\ntap Ned\ntap Sword\n"
                              "waitfor DragonHeadHappy\n");
}

}  // namespace stories

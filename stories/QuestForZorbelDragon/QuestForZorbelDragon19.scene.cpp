// A stone dragon fills the cave's back wall, with an empty hollow in its chest, an empty eye
// socket and a cold mouth. On the floor lie the zorbel and a gem; a torch burns in its holder.
// Arya waits on the left. With the zorbel, the eye and the fire in it, the dragon breaks out of
// the stone in colour.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_DragonActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_GemEyeActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_TorchActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_ZorbelActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the dragon first, because the zorbel, the gem and the torch each take a pointer to its
// actor. Arya comes later, so the dragon's pointer to her is filled in once she exists.
void BuildQuestForZorbelDragon19() {
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 19, "quest19_dragon_cave", {"ZorbelDragonAlive"});
    Transform* root = a.root;

    GameObject* dragonObject = Group(root, "StoneDragon", {0, 250}, {760, 700});
    Transform* d = dragonObject->transform();
    auto* dragon = dragonObject->AddComponent<game::QuestForZorbelDragon19_DragonActor>();
    dragon->levelActor = a.level;
    dragon->uncoloredDragon = Picture(d, "DragonStone", {}, {760, 700}, false);
    // The wings, the head and their reference points are children of this hidden picture, so they
    // appear along with it. The eye, the fire and the stones hang on the dragon's group instead
    // and can be shown while it is still stone.
    GameObject* colored = Hidden(Picture(d, "DragonColored", {}, {760, 700}, false));
    dragon->coloredDragon = colored;
    Transform* c = colored->transform();
    dragon->wing1 = Picture(c, "DragonWing1", {-260, 200}, {300, 200}, false)->transform();
    dragon->wing2 = Picture(c, "DragonWing2", {260, 200}, {300, 200}, false)->transform();
    // Both points of a wing share its position and differ only in the last argument. The second
    // wing mirrors the first: 0 and 30 on one side, 0 and -30 on the other.
    dragon->wing1Ref = Point(c, "DragonWing1Ref", {-260, 200}, 0);
    dragon->wing1Ref2 = Point(c, "DragonWing1Ref2", {-260, 200}, 30);
    dragon->wing2Ref = Point(c, "DragonWing2Ref", {260, 200}, 0);
    dragon->wing2Ref2 = Point(c, "DragonWing2Ref2", {260, 200}, -30);
    dragon->head = Picture(c, "DragonHead", {0, 260}, {240, 200}, false)->transform();
    dragon->head1Ref = Point(c, "DragonHead1Ref", {0, 260}, 0);
    dragon->head2Ref = Point(c, "DragonHead2Ref", {0, 260}, 12);
    GameObject* eye = Hidden(Group(d, "DragonEye", {60, 290}, {60, 60}));
    // The 30 by 30 glow at scale 2 fills the 60 by 60 group. The dragon is given the group, so
    // scaling that leaves the glow's own factor alone.
    Picture(eye->transform(), "DragonEyeGlow", {}, {30, 30}, false)->transform()->SetLocalScale({2, 2, 1});
    dragon->eye = eye->transform();
    dragon->fire = Hidden(Picture(d, "DragonFire", {160, 200}, {140, 90}, false))->transform();
    Transform* stones = Group(d, "Stones")->transform();
    // The targets belong to the root and the stones to the dragon, whose group sits at {0, 250}.
    // Stone1 at {-300, 250} is therefore at {-300, 500} on the root, and its target is at {-520,
    // 700}, up and outward.
    Transform* stoneTargets = Group(root, "StoneTargets")->transform();
    const Vector2 stoneAt[] = {{-300, 250}, {300, 250}, {-250, -250}, {250, -250}};
    const Vector2 stoneTo[] = {{-520, 700}, {520, 700}, {-520, -200}, {520, -200}};
    // The two arrays are matched by index, and the names count from 1: entry 0 gives Stone1 and
    // StoneTarget1. A new stone needs an entry in both arrays and a higher loop limit.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        Hidden(Picture(stones, "Stone" + n, stoneAt[i], {120, 100}, false));
        Point(stoneTargets, "StoneTarget" + n, stoneTo[i]);
    }
    dragon->stoneContainer = stones;
    dragon->stoneTargetContainer = stoneTargets;
    // The rubble lies on the root, so it doesn't follow the dragon's own transform.
    dragon->explodedStoneList = {Hidden(Picture(root, "Rubble1", {-300, -160}, {260, 90}, false)),
                                 Hidden(Picture(root, "Rubble2", {300, -160}, {260, 90}, false))};
    dragon->dragonFireLoopSound = Source(a, "quest19_fire_loop", 2.0f, true);
    dragon->explosionSound = Source(a, "quest19_explosion", 2.0f);
    dragon->eyeActivisionSound = Source(a, "quest19_eye_glow", 2.0f, true);
    dragon->explosionSoundDelay = 0.5f;

    GameObject* aryaObject = Group(root, "Arya", {-400, -500}, {180, 380});
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon19_AryaActor>();
    arya->levelActor = a.level;
    arya->normal = Picture(aryaObject->transform(), "AryaNormal", {}, {180, 380}, false);
    arya->happy = Hidden(Picture(aryaObject->transform(), "AryaHappy", {}, {180, 380}, false));
    // The first point repeats Arya's starting position and the second is 100 higher. If she is
    // moved, both must move with her.
    arya->jumpRef1 = Point(root, "AryaJumpRef1", {-400, -500});
    arya->jumpRef2 = Point(root, "AryaJumpRef2", {-400, -400});
    arya->happySound = Source(a, "quest19_arya_happy");
    dragon->aryaActor = arya;

    // The three places on the dragon and the three things that go there.
    GameObject* chest = Picture(d, "ZorbelSpot", {0, 20}, {110, 110}, false);
    // Sits at the same {60, 290} as DragonEye, so the glow appears where the gem is placed; change
    // the two together.
    GameObject* socket = Picture(d, "EyeSpot", {60, 290}, {60, 60}, false);
    // A bare point is enough here, as there is no picture for the empty mouth. It shares {160,
    // 200} with DragonFire, so the flames come from where the torch is held.
    GameObject* mouth = Point(d, "MouthSpot", {160, 200})->gameObject();

    // The three things to drag leave out the last Picture argument, which the other pictures here
    // set to false.
    GameObject* zorbelObject = Picture(root, "Zorbel", {-100, -760}, {100, 100});
    // At 0.8 the 100 wide zorbel measures 80 and fits inside the 110 wide hollow.
    zorbelObject->transform()->SetLocalScale({0.8f, 0.8f, 1});
    auto* zorbelTouch = Touchable(zorbelObject, Kind::DragAndDrop);
    zorbelTouch->targetObject = chest;
    zorbelTouch->targetPointAcceptableDistance = 150.0f;
    zorbelTouch->getBackToStartPoint = true;
    auto* zorbel = zorbelObject->AddComponent<game::QuestForZorbelDragon19_ZorbelActor>();
    zorbel->dragonActor = dragon;
    zorbel->zorbelPlaceSound = Source(a, "quest19_zorbel_place");

    GameObject* gemObject = Picture(root, "GemEye", {120, -800}, {70, 70});
    auto* gemTouch = Touchable(gemObject, Kind::DragAndDrop);
    gemTouch->targetObject = socket;
    gemTouch->targetPointAcceptableDistance = 130.0f;
    gemTouch->getBackToStartPoint = true;
    gemObject->AddComponent<game::QuestForZorbelDragon19_GemEyeActor>()->dragonActor = dragon;

    GameObject* holder = Picture(root, "TorchHolder", {380, -620}, {80, 60}, false);
    GameObject* torchObject = Picture(holder->transform(), "Torch", {}, {70, 240});
    auto* torchTouch = Touchable(torchObject, Kind::DragAndDrop);
    torchTouch->targetObject = mouth;
    torchTouch->targetPointAcceptableDistance = 150.0f;
    torchTouch->getBackToStartPoint = true;
    // The torch is a child of its holder, with no offset, and names the holder as its place to go
    // back to; the zorbel and the gem name no such object.
    torchTouch->getBackPosObject = holder;
    auto* torch = torchObject->AddComponent<game::QuestForZorbelDragon19_TorchActor>();
    torch->dragonActor = dragon;
    // The torch crackles while it is carried.
    torch->torchLightSound = Source(a, "quest19_torch_light", 2.0f, true);
    torchTouch->pickAudio = torch->torchLightSound;
}

}  // namespace

void RegisterQuestForZorbelDragon19(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon19", BuildQuestForZorbelDragon19);
    // The steps refer to objects by the names given in the build function, so renaming Zorbel,
    // EyeSpot or DragonColored there means changing this text too. The scene name must match the
    // one registered above. The last step waits for the coloured dragon, which starts hidden.
    content::RegisterSolution("QuestForZorbelDragon19",
                              "drag Zorbel ZorbelSpot\ndrag GemEye EyeSpot\ndrag Torch MouthSpot\nwaitfor DragonColored\n");
}

}  // namespace stories

// A front yard: Agent Smith dozes in a deck chair, a hungry dog lies by the fence, a bone lies in
// the grass and the mailbox stands by the gate. The letter it throws out lands between the dog
// and Smith.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion1_AgentSmithActor.h"
#include "stories/AlienInvasion/AlienInvasion1_BoneActor.h"
#include "stories/AlienInvasion/AlienInvasion1_DogActor.h"
#include "stories/AlienInvasion/AlienInvasion1_MailBoxActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Smith, the mailbox, the dog and the bone are made in this order, so links to earlier objects are
// set on the spot. Two links point to something made later and have to wait for it: Smith's
// `letterGround` and the mailbox's `dogActor`.
void BuildAlienInvasion1() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 1, "alien1_yard", {"ReadTheMessage"});
    Transform* root = a.root;

    // Smith lies back in his chair; standing, he walks over to the letter.
    GameObject* smithObject = Group(root, "AgentSmith", {-260, 260}, {360, 300});
    // The tilt is on the group, so the body and the ZzZ lean with it as its children.
    smithObject->transform()->SetLocalEulerAngles({0, 0, -70});
    Picture(smithObject->transform(), "SmithSleeping", {}, {360, 200}, false);
    GameObject* zZz = Picture(smithObject->transform(), "ZzZ", {80, 160}, {120, 120}, false);
    auto* smith = smithObject->AddComponent<game::AlienInvasion1_AgentSmithActor>();
    smith->relatedLevelActor = a.level;
    smith->zZz = zZz->transform();
    // The same place as the chair group but at angle 0 against its -70, so the point differs from
    // the lying pose by the turn alone.
    smith->smithStandingRef = Point(root, "SmithStandingRef", {-260, 260}, 0);
    // The standing figure hangs from the root, because under the tilted group it would inherit the
    // -70 degrees. Arms and letter are its children, so they are hidden and moved with it.
    GameObject* standing = Hidden(Group(root, "SmithStanding", {-260, 200}, {220, 420}));
    Picture(standing->transform(), "SmithStandingBody", {}, {220, 420}, false);
    smith->smithStandingAnchor = standing->transform();
    smith->leftArm1 = Picture(standing->transform(), "SmithLeftArm1", {-100, 20}, {60, 180}, false)->transform();
    smith->leftArm2 = Hidden(Picture(standing->transform(), "SmithLeftArm2", {-110, 60}, {90, 160}, false))->transform();
    smith->letter = Hidden(Picture(standing->transform(), "SmithLetter", {-130, 110}, {110, 80}, false));
    // Straight above the letter's last place, LetterRef2: x is -60 for both, y is -180 against
    // -330. Move one and the other has to follow.
    smith->smithReadingRef = Point(root, "SmithReadingRef", {-60, -180});
    smith->snoring = Source(a, "alien1_snoring", 3.0f, true);

    // The mailbox by the gate, with the post inside.
    GameObject* box = Picture(root, "MailBox", {340, 60}, {200, 320});
    Touchable(box, Kind::Touch);
    auto* mailBox = box->AddComponent<game::AlienInvasion1_MailBoxActor>();
    // Newspaper and letter start hidden within the mailbox's outline, which spans y from -100 to
    // 220 (60 plus or minus 160). They hang from the root, so their way to the ground is in the
    // same coordinates as the points below.
    GameObject* paper = Hidden(Picture(root, "NewsPaper", {340, 140}, {160, 100}, false));
    GameObject* letter = Hidden(Picture(root, "Letter", {340, 140}, {110, 80}, false));
    mailBox->newsPaper = paper->transform();
    mailBox->letter = letter->transform();
    mailBox->newsPaperRef1 = Point(root, "NewsPaperRef1", {160, -300});
    mailBox->newsPaperRef1_5 = Point(root, "NewsPaperRef1_5", {110, -250});
    mailBox->newsPaperRef2 = Point(root, "NewsPaperRef2", {70, -310});
    mailBox->letterRef1 = Point(root, "LetterRef1", {60, -330});
    mailBox->letterRef2 = Point(root, "LetterRef2", {-60, -330}, 25);
    mailBox->agentSmithActor = smith;
    mailBox->newsPaperSound = Source(a, "alien1_newspaper");
    mailBox->letterSound = Source(a, "alien1_letter");
    // One letter object is shared by three actors: the mailbox, Smith and, further down, the dog.
    // Smith was made before it, so he gets it here.
    smith->letterGround = letter;

    // The dog by the fence; at the letter it stands where its eating place is.
    GameObject* dogObject = Group(root, "Dog", {-340, -560}, {320, 240});
    auto* dog = dogObject->AddComponent<game::AlienInvasion1_DogActor>();
    Picture(dogObject->transform(), "DogBody", {}, {280, 160}, false);
    dog->dogTail = Picture(dogObject->transform(), "DogTail", {-150, 40}, {40, 110}, false)->transform();
    // Both points sit exactly where the tail does and differ in angle alone, 25 and -25, a swing
    // of 50 degrees. As children of the dog they stay with it wherever it goes.
    dog->dogTailIdleRef1 = Point(dogObject->transform(), "DogTailIdleRef1", {-150, 40}, 25);
    dog->dogTailIdleRef2 = Point(dogObject->transform(), "DogTailIdleRef2", {-150, 40}, -25);
    GameObject* head = Picture(dogObject->transform(), "DogHead", {130, 80}, {150, 130}, false);
    dog->dogHead = head->transform();
    dog->dogBoneMouth = Hidden(Picture(head->transform(), "DogBoneMouth", {50, -30}, {130, 50}, false))->transform();
    // The mouth parts hang from the head and follow its turns. The whole letter isn't hidden by
    // itself, so it appears together with this group; the torn one has a hidden group of its own.
    GameObject* mouth = Hidden(Group(head->transform(), "DogLetterMouth", {50, -30}, {110, 80}));
    dog->dogLetterMouth = mouth->transform();
    dog->dogLetterToDestroy = Picture(mouth->transform(), "DogLetterToDestroy", {}, {110, 80}, false)->transform();
    GameObject* pieced = Hidden(Group(mouth->transform(), "DogPiecedLetter", {}, {110, 80}));
    dog->dogPiecedLetter = pieced->transform();
    GameObject* spots = Group(root, "LetterPieceSpots", {-80, -380}, {300, 200});
    const Vector2 spot[] = {{-120, 40}, {-40, -60}, {60, 30}, {130, -50}};
    // Piece n and spot n are made in the same pass, so the list of pieces and the container's
    // children run in the same order. The spots turn by 0, 30, 60 and 90 degrees, and they hang
    // from the root, so they stay on the ground when the dog moves.
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i + 1);
        dog->letterPieces.emplace_back(
            Hidden(Picture(pieced->transform(), "LetterPiece" + n, {}, {50, 40}, false))->transform());
        Point(spots->transform(), "LetterPieceSpot" + n, spot[i], 30.0f * i);
    }
    dog->letterPiecePositionContainer = spots->transform();
    Transform* eatPlace = Point(root, "DogEatPlace", {-240, -430});
    // The three poses share one position and differ in angle alone: -30, -10 and -40.
    Transform* headPoses = Point(eatPlace, "DogHeadPoses", {});
    dog->dogLetterHeadRef1 = Point(headPoses, "DogLetterHeadRef1", {}, -30);
    dog->dogLetterHeadRef2 = Point(headPoses, "DogLetterHeadRef2", {}, -10);
    dog->dogLetterHeadRef3 = Point(headPoses, "DogLetterHeadRef3", {}, -40);
    dog->letter = letter->transform();
    dog->relatedLevelActor = a.level;
    dog->letterDestroySound = Source(a, "alien1_letter_destroy");
    mailBox->dogActor = dog;

    // The bone in the grass, to be dropped at the dog's mouth.
    GameObject* boneObject = Picture(root, "Bone", {260, -700}, {170, 70});
    boneObject->transform()->SetLocalEulerAngles({0, 0, 20});
    auto* object = Touchable(boneObject, Kind::DragAndDrop);
    // This is where the dog's mouth is at the start: dog (-340, -560) plus head (130, 80) plus
    // mouth (50, -30) gives (-160, -510). Moving the dog or its head means moving this spot too.
    object->targetObject = Point(root, "DogBoneSpot", {-160, -510}, -10)->gameObject();
    object->getBackToStartPoint = true;
    auto* bone = boneObject->AddComponent<game::AlienInvasion1_BoneActor>();
    bone->levelActor = a.level;
    bone->dogActor = dog;
    bone->boneSound = Source(a, "alien1_bone");
}

}  // namespace

// The scene's name, the solution's name and the name after `while` have to agree. The script also
// finds Bone, DogBoneSpot and MailBox by the names given in the builder, so renaming one of them
// breaks it.
void RegisterAlienInvasion1(SceneRegistry& registry) {
    registry.Register("AlienInvasion1", BuildAlienInvasion1);
    // The mailbox takes the second tap once the newspaper has landed.
    content::RegisterSolution("AlienInvasion1", "drag Bone DogBoneSpot\nwhile AlienInvasion1\ntap MailBox\nwait 0.2\nend\n");
}

}  // namespace stories

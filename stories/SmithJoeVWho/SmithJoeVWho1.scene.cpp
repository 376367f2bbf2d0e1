// A street corner: Smith stands over a sewer, Joe beside him licks an ice cream by the ice-cream
// cart, and Eddie Baddie waits out of sight on the left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_EddieBaddieActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_IceCreamActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_SewerCoverActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_SmokeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the scene in one pass and links the actors by plain pointers, so an object has to exist
// before another can store it. That is why Smith and Joe come before Eddie, and the smell before
// the sewer cover. Links pointing back to a later object are filled in once that object is built.
void BuildSmithJoeVWho1() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 1, "sjv1_street", {});
    Transform* root = a.root;
    // Sits at the root's origin, so positions given for its children read the same as positions
    // under the root. The dropped ice creams rely on this.
    GameObject* street = Group(root, "Street", {}, {kWidth, kHeight});

    // Smith over the sewer: standing (calm, then disgusted), and shot.
    GameObject* smithObject = Group(root, "Smith", {-120, -40}, {260, 520});
    auto* smith = smithObject->AddComponent<game::SmithJoeVWho1_SmithActor>();
    // The standing pieces share this parent so they can be switched as one. Smith2, the lying
    // picture, hangs from smithObject instead, so hiding this group leaves it alone. Joe is laid
    // out the same way.
    GameObject* smith1 = Group(smithObject->transform(), "Smith1", {}, {260, 520});
    Picture(smith1->transform(), "SmithBody", {}, {240, 500}, false);
    smith->face1 = Picture(smith1->transform(), "SmithFace1", {0, 170}, {130, 130}, false);
    // Same place and size as SmithFace1, so swapping the two does not shift the head.
    smith->face2 = Hidden(Picture(smith1->transform(), "SmithFace2", {0, 170}, {130, 130}, false));
    smith->arm1 = Picture(smith1->transform(), "SmithArm1", {-120, 20}, {60, 200}, false);
    smith->arm2 = Hidden(Picture(smith1->transform(), "SmithArm2", {-100, 120}, {90, 160}, false));
    smith->smith1 = smith1;
    smith->smith2 = Hidden(Picture(smithObject->transform(), "Smith2", {0, -190}, {500, 160}, false));
    smith->disgust = Source(a, "sjv1_disgust");
    smith->fallSound = Source(a, "sjv1_smith_fall");
    smith->levelActor = a.level;

    // Joe with his ice cream; the cart holds a new one.
    GameObject* joeObject = Group(root, "Joe", {230, -40}, {260, 520});
    auto* joe = joeObject->AddComponent<game::SmithJoeVWho1_JoeActor>();
    GameObject* joe1 = Group(joeObject->transform(), "Joe1", {}, {260, 520});
    Picture(joe1->transform(), "JoeBody", {}, {240, 500}, false);
    joe->happyFace = Picture(joe1->transform(), "JoeHappyFace", {0, 170}, {130, 130}, false);
    joe->scareFace = Hidden(Picture(joe1->transform(), "JoeScareFace", {0, 170}, {130, 130}, false));
    Transform* hold = Point(joe1->transform(), "IceCreamHold", {-110, 40});
    joe->iceCreamHoldRef = hold;
    joe->joe1 = joe1;
    joe->joe2 = Hidden(Picture(joeObject->transform(), "Joe2", {0, -190}, {500, 160}, false));
    joe->joeHappySound = Source(a, "sjv1_joe_happy");
    joe->fallSound = Source(a, "sjv1_joe_fall");
    joe->levelActor = a.level;
    Picture(root, "IceCreamCart", {430, -330}, {200, 260}, false);

    // Builds one ice cream and its hidden dropped picture. The dropped one belongs to the street,
    // not to the ice cream, so it stays put when the ice cream or its holder moves. Its position
    // and turn mark the landing pose through fallRef.
    auto iceCream = [&](const std::string& name, Transform* parent, Vector2 at, Vector2 ground, float turn) {
        GameObject* go = Group(parent, name, at, {60, 130});
        Picture(go->transform(), name + "InHand", {}, {60, 130}, false);
        auto* actor = go->AddComponent<game::SmithJoeVWho1_IceCreamActor>();
        GameObject* dropped = Hidden(Picture(street->transform(), name + "Dropped", ground, {130, 60}, false));
        dropped->transform()->SetLocalEulerAngles({0, 0, turn});
        actor->fallRef = dropped->transform();
        actor->fallParent = street->transform();
        actor->levelActor = a.level;
        actor->fallHitSound = Source(a, "sjv1_ice_cream_splat");
        return actor;
    };
    // Starts exactly on the hold point, which is at (230 - 110, -40 + 40) = (120, 0) under the
    // root. Its landing mark at (90, -330) is therefore 30 to the left and 330 below.
    joe->iceCreamActor1 = iceCream("IceCream1", hold, {}, {90, -330}, 80);
    // Starts under the root at the cart, not in Joe's hand.
    joe->iceCreamActor2 = iceCream("IceCream2", root, {430, -160}, {170, -340}, -70);

    // Eddie Baddie out of sight on the left; his bullet waits at the muzzle of where he stops.
    GameObject* eddieObject = Group(root, "EddieBaddie", {-800, -40}, {260, 520});
    Picture(eddieObject->transform(), "EddieBaddieBody", {}, {240, 500}, false);
    auto* eddie = eddieObject->AddComponent<game::SmithJoeVWho1_EddieBaddieActor>();
    eddie->appearPos = Point(root, "EddieAppearPos", {-420, -40});
    // A child of the root, so moving Eddie does not carry it along. It sits 140 right of and 60
    // above EddieAppearPos; if that point moves, move this too.
    GameObject* bullet = Picture(root, "Bullet", {-280, 20}, {40, 20}, false);
    game::smithjoevwho::SetPictureOn(bullet, false);
    eddie->bullet = bullet->transform();
    // Both targets keep the bullet's height of 20, so its path is level: 160 units to Smith, 510
    // to Joe.
    eddie->bulletSmithTarget = Point(root, "BulletSmithTarget", {-120, 20});
    eddie->bulletJoeTarget = Point(root, "BulletJoeTarget", {230, 20});
    eddie->smithActor = smith;
    eddie->JoeActor = joe;
    eddie->relatedLevelActor = a.level;
    eddie->appearSound = Source(a, "sjv1_eddie_appear");
    eddie->shootSound = Source(a, "sjv1_shoot");
    // Joe was wired before Eddie existed, so this link has to wait until here.
    joe->eddieBaddieActor = eddie;
    smith->joeActor = joe;

    // The smell waits in the sewer under its cover; it rises once the cover is off.
    Picture(root, "SewerHole", {-120, -640}, {240, 70}, false);
    GameObject* smellObject = Picture(root, "Smell", {-120, -680}, {200, 200});
    // The cover leaves out this last false. The smell passes it because it must not be draggable
    // before it has risen.
    auto* smellTouch = Touchable(smellObject, Kind::DragAndDrop, false);
    Transform* ready = Point(root, "SmellReadyPos", {-120, -420});
    // Smith's face is centred at -40 + 170 = 130, so this spot, 50 higher, still lies on it.
    Transform* spot = Point(root, "SmellSpot", {-120, 180});
    smellTouch->targetObject = spot->gameObject();
    smellTouch->getBackToStartPoint = true;
    // A missed drag returns to the risen position at -420, not to the start at -680 down in the
    // sewer.
    smellTouch->getBackPosObject = ready->gameObject();
    auto* smell = smellObject->AddComponent<game::SmithJoeVWho1_SmokeActor>();
    smell->smithJoeVWho1_SmithActor = smith;
    smell->readyPos = ready;
    smell->smellPos = spot;

    GameObject* coverObject = Picture(root, "SewerCover", {-120, -640}, {260, 80});
    Touchable(coverObject, Kind::Touch);
    auto* cover = coverObject->AddComponent<game::SmithJoeVWho1_SewerCoverActor>();
    // Moves the cover 240 right and 60 down. Its left edge lands at 120 - 130 = -10 while the hole
    // ends at 0, so nearly all of the hole is uncovered.
    cover->lastPos = Point(root, "SewerCoverOpenPos", {120, -700});
    cover->smokeActor = smell;
}

}  // namespace

// The solution text finds objects by the names given in the builder, so renaming SewerCover, Smell
// or SmellSpot means changing both. The drag sits in a loop because an early try may come before
// the smell is ready.
void RegisterSmithJoeVWho1(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho1", BuildSmithJoeVWho1);
    // The smell can be taken once it has risen out of the open sewer.
    content::RegisterSolution("SmithJoeVWho1", "tap SewerCover\nwhile SmithJoeVWho1\ndrag Smell SmellSpot\nwait 0.3\nend\n");
}

}  // namespace stories

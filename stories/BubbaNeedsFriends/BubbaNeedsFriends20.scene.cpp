// Bubba's room: a wardrobe on the left, where his friends hide, Bubba at the bottom right with
// two dim heart slots on his chest and his own dim heart, and Cindy at the top right.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF20BettyActor.h"
#include "stories/BubbaNeedsFriends/NF20HeartActor.h"
#include "stories/BubbaNeedsFriends/NF20JoeActor.h"
#include "stories/BubbaNeedsFriends/NF20WardrobeActor.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the room in the order the parts depend on each other: Bubba and Cindy, then the friends,
// the wardrobe that covers them, and the hearts last. A heart needs its target as well as the
// Bubba, Cindy and wardrobe actors, so it can only be made once all of them exist. Joe's heart
// goes to the first slot, Betty's to the second, and Bubba's own to Cindy.
void BuildBubbaNeedsFriends20() {
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 20, "nf20_room", {"BubbaHappy"});
    Transform* root = a.root;
    // A heart picture, dim until it is lit.
    auto DimHeart = [](Transform* parent, const std::string& name, Vector2 at) {
        GameObject* heart = Picture(parent, name, at, {90, 80});
        // Equal channels of 0.35 darken the picture, while the alpha of 1 keeps it opaque, so what
        // lies behind does not show through a dim heart.
        heart->GetComponent<Image>()->SetColor({0.35f, 0.35f, 0.35f, 1.0f});
        return heart;
    };

    // Bubba and Cindy first: the hearts of the friends pass over them.
    GameObject* bubbaObject = Picture(root, "Bubba", {270, -450}, {260, 400}, false);
    // Bubba, Cindy, Joe and Betty take no touches and get their actors as plain components. Only
    // the wardrobe and the hearts are touchable and go through AddActor with the screen.
    auto* bubba = bubbaObject->AddComponent<game::NF20BubbaActor>();
    Transform* b = bubbaObject->transform();
    // Arms and heads come in pairs with one of each hidden. The raised arms sit 100 higher than
    // the lowered ones, at 120 instead of 20.
    bubba->backArm1 = Picture(b, "BubbaBackArmDown", {-150, 20}, {50, 180}, false);
    bubba->backArm2 = Hidden(Picture(b, "BubbaBackArmUp", {-150, 120}, {50, 180}, false));
    bubba->frontArm1 = Picture(b, "BubbaFrontArmDown", {150, 20}, {50, 180}, false);
    bubba->frontArm2 = Hidden(Picture(b, "BubbaFrontArmUp", {150, 120}, {50, 180}, false));
    bubba->head1 = Picture(b, "BubbaHeadLonely", {0, 240}, {170, 150}, false);
    bubba->head2 = Hidden(Picture(b, "BubbaHeadHappy", {0, 240}, {170, 150}, false));
    GameObject* slot1 = DimHeart(b, "HeartSlot1", {-70, 60});
    GameObject* slot2 = DimHeart(b, "HeartSlot2", {70, 60});
    // DimHeart leaves touches on because Bubba's own heart is made with it too. The slots only
    // receive hearts, so they are switched off here and do not catch touches meant for something
    // else.
    slot1->GetComponent<Image>()->raycastTarget = false;
    slot2->GetComponent<Image>()->raycastTarget = false;

    GameObject* cindyObject = Picture(root, "Cindy", {300, 330}, {200, 340}, false);
    auto* cindy = cindyObject->AddComponent<game::NF20CindyActor>();
    Transform* c = cindyObject->transform();
    cindy->backArm = Picture(c, "CindyBackArm", {-110, 0}, {40, 150}, false);
    // The open arms are complete hidden pictures, 60 higher than the arms that show at first.
    cindy->backArmRef1 = Hidden(Picture(c, "CindyBackArmOpen", {-110, 60}, {40, 150}, false));
    cindy->frontArm = Picture(c, "CindyFrontArm", {110, 0}, {40, 150}, false);
    cindy->frontArmRef1 = Hidden(Picture(c, "CindyFrontArmOpen", {110, 60}, {40, 150}, false));
    cindy->head1 = Picture(c, "CindyHeadSad", {0, 190}, {130, 120}, false);
    cindy->head2 = Hidden(Picture(c, "CindyHeadHappy", {0, 190}, {130, 120}, false));
    // An empty point on her chest is enough as a target, but a drag target has to be a GameObject,
    // hence the conversion.
    GameObject* cindyHeart = Point(c, "CindyHeartSpot", {0, 40})->gameObject();

    // The friends wait behind the wardrobe, which is drawn over them.
    GameObject* joeObject = Picture(root, "Joe", {-320, 40}, {160, 300}, false);
    auto* joe = joeObject->AddComponent<game::NF20JoeActor>();
    // Betty is an empty group with two bodies inside, where Joe is a single picture. Her heart
    // hangs on the group, so hiding one body for the other does not hide the heart with it.
    GameObject* bettyObject = Group(root, "Betty", {-320, 40}, {160, 300});
    auto* betty = bettyObject->AddComponent<game::NF20BettyActor>();
    betty->body1 = Picture(bettyObject->transform(), "BettyBody", {}, {160, 300}, false);
    betty->body2 = Hidden(Picture(bettyObject->transform(), "BettyBodyHappy", {}, {160, 300}, false));

    GameObject* wardrobeObject = Picture(root, "Wardrobe", {-320, 40}, {340, 560});
    Touchable(wardrobeObject, Kind::Touch);
    auto* wardrobe = nf::AddActor<game::NF20WardrobeActor>(wardrobeObject, a);
    // There is one open door for both friends, and each of their actors is given it below.
    GameObject* door = Hidden(Picture(root, "WardrobeDoorOpen", {-80, 40}, {140, 560}, false));
    // The wardrobe and the friends refer to each other, so the links can only be set once all
    // three actors exist.
    wardrobe->joeActor = joe;
    wardrobe->bettyActor = betty;

    joe->sceneRef = Point(root, "JoeInTheRoom", {-40, -330});
    // The way back ends at (-320, 40), which is both his starting place and the middle of the
    // wardrobe, so he is covered again. The points hang on the root so that they stay put while he
    // moves.
    joe->screneRef2 = Point(root, "JoeBackInWardrobe", {-320, 40});
    joe->door = door;
    joe->travelDuration = 1.0f;
    joe->wardrobeActor = wardrobe;
    // Betty comes out to the very spot Joe uses, so the two would overlap if both were out
    // together.
    betty->sceneRef = Point(root, "BettyInTheRoom", {-40, -330});
    betty->screneRef2 = Point(root, "BettyBackInWardrobe", {-320, 40});
    // The top of the hop, at 60, is 20 above her start at 40 and 390 above her landing place at
    // -330.
    betty->sceneYRef = Point(root, "BettyHopTop", {0, 60});
    // Four quarter turns that make one full spin. The last is 0, the same direction as 360, so she
    // ends upright.
    betty->rot1Ref = Point(root, "BettySpin1", {}, 90.0f);
    betty->rot2Ref = Point(root, "BettySpin2", {}, 180.0f);
    betty->rot3Ref = Point(root, "BettySpin3", {}, 270.0f);
    betty->rot4Ref = Point(root, "BettySpin4", {}, 0.0f);
    betty->travelDuration = 1.2f;
    betty->door = door;
    betty->wardrobeActor = wardrobe;

    auto heart = [&](Transform* parent, const std::string& name, Vector2 at, bool friends, GameObject* to) {
        GameObject* go = friends ? Picture(parent, name, at, {90, 80}) : DimHeart(parent, name, at);
        // Only Bubba's own heart is given the level's code. The friends' hearts are steps on the
        // way and do not carry it.
        auto* drag = Touchable(go, Kind::DragAndDrop, false, friends ? "" : "BubbaHappy");
        drag->targetObject = to;
        drag->getBackToStartPoint = true;
        // The slots are 140 apart, a little more than this distance, so JoeHeart let go exactly
        // over HeartSlot2 is still too far from HeartSlot1, its own target.
        drag->targetPointAcceptableDistance = 130.0f;
        auto* actor = nf::AddActor<game::NF20HeartActor>(go, a);
        actor->friendsHeath = friends;
        actor->bubbaActor = bubba;
        actor->wardrobeActor = wardrobe;
        actor->cindyActor = cindy;
        return actor;
    };
    // The friends' hearts are children of their owners, so they travel with them, and they start
    // hidden.
    GameObject* joeHeart = Hidden(heart(joeObject->transform(), "JoeHeart", {0, 40}, true, slot1)->gameObject());
    GameObject* bettyHeart = Hidden(heart(bettyObject->transform(), "BettyHeart", {0, 40}, true, slot2)->gameObject());
    auto* own = heart(b, "BubbaHeart", {0, -60}, false, cindyHeart);
    joe->heart = joeHeart;
    betty->heart = bettyHeart;
    wardrobe->UIObjectsToWatch = {joeHeart, bettyHeart};
    // The order follows the giving: Joe's slot, Betty's slot, then Bubba's own heart.
    bubba->hearts = {slot1->transform(), slot2->transform(), own->transform()};
    cindy->heart = own;
}

}  // namespace

// The script's loop repeats its round instead of counting on exact times. A round taps the
// wardrobe and tries both remaining hearts, so a try that comes too early is made again in the
// next one.
void RegisterBubbaNeedsFriends20(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends20", BuildBubbaNeedsFriends20);
    // Joe out, his heart given, Joe back; then, as the wardrobe lets them, Betty out and her heart
    // given, and Bubba's heart, once it lives, to Cindy.
    content::RegisterSolution("BubbaNeedsFriends20",
                              "tap Wardrobe\nwaitfor JoeHeart\ndrag JoeHeart HeartSlot1\ntap Wardrobe\n"
                              "while BubbaNeedsFriends20\ntap Wardrobe\nwait 0.3\ndrag BettyHeart HeartSlot2\n"
                              "drag BubbaHeart CindyHeartSpot\nwait 0.3\nend\n");
}

}  // namespace stories

// Bubba in his vest in a photo studio, the camera on its tripod above him. Around him: a pot of
// black paint, a banana, dark glasses and three suits far too small for him. A little girl peeps
// in from the door.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba6_BananaActor.h"
#include "stories/AgentBubba/AgentBubba6_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba6_GlassesActor.h"
#include "stories/AgentBubba/AgentBubba6_SuitActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

game::InteractibleObjectActor* Ab6Drag(GameObject* go) {
    auto* object = Touchable(go, Kind::DragAndDrop);
    object->getBackToStartPoint = true;
    object->targetPointAcceptableDistance = 120.0f;
    return object;
}

void BuildAgentBubba6() {
    ActorScreen a = BeginActorLevel(6, "agentbubba6_studio", {"equipBanana", "wearSuit", "wearGlasses", "takePhoto"});
    Transform* root = a.root;

    GameObject* girlCry = Hidden(Picture(root, "GirlCrying", {400, 430}, {200, 300}, false));
    GameObject* photo = Picture(root, "Photo", {0, 520}, {520, 400}, false);
    photo->transform()->SetLocalScale(Vector3::zero());

    // Bubba: the target of the suits (his object) and of the black banana and the glasses.
    GameObject* bubba = Picture(root, "Bubba", {0, 60}, {420, 700}, false);
    auto* b = bubba->AddComponent<game::AgentBubba6_BubbaActor>();
    b->levelActor = a.level;
    b->bubba1 = Picture(bubba->transform(), "BubbaInVest", {}, {420, 700}, false);
    b->bubba2 = Hidden(Picture(bubba->transform(), "BubbaInSuit", {}, {440, 720}, false));
    b->bananaBlack = Hidden(Picture(bubba->transform(), "BubbaBlackBanana", {170, 20}, {90, 200}, false));
    b->bananaBlack2 = Hidden(Picture(bubba->transform(), "BubbaBlackBananaHand", {170, -40}, {90, 60}, false));
    Transform* pieces = Group(root, "SuitPieces", {0, 60})->transform();
    Transform* landing = Group(root, "SuitPiecesLanding", {0, -300})->transform();
    for (int i = 0; i < 4; ++i) {
        Hidden(Picture(pieces, "SuitPiece" + std::to_string(i), {-60.0f + 40.0f * i, 0}, {80, 80}, false));
        Point(landing, "SuitPieceLanding" + std::to_string(i), {-360.0f + 240.0f * i, 0});
    }
    b->suitPartsContainer = pieces;
    b->suitPartsFallRef = landing;
    b->photo = photo->transform();
    b->suitDestroySound = Source(a, "agentbubba6_suit_destroy");
    b->suitWearSound = Source(a, "agentbubba6_suit_wear");
    b->photoSound = Source(a, "agentbubba6_photo");
    GameObject* bananaTarget = Point(bubba->transform(), "BananaBubbaTarget", {170, 20})->gameObject();
    GameObject* glassesTarget = Point(bubba->transform(), "GlassesTarget", {0, 250})->gameObject();

    // The paint pot: child 0 the point over it, child 1 the point in the paint.
    GameObject* paint = Picture(root, "PaintPot", {-330, -470}, {220, 200}, false);
    Point(paint->transform(), "PaintDipAbove", {0, 220});
    Point(paint->transform(), "PaintDipIn", {0, 10});

    GameObject* banana = Picture(root, "Banana", {-340, -780}, {200, 120});
    Picture(banana->transform(), "BananaYellow", {}, {200, 120}, false);
    Hidden(Picture(banana->transform(), "BananaBlack", {}, {200, 120}, false));
    Ab6Drag(banana)->targetObject = paint;
    auto* bananaActor = banana->AddComponent<game::AgentBubba6_BananaActor>();
    bananaActor->bubbaTarget = bananaTarget->transform();
    bananaActor->paint = paint->transform();
    bananaActor->bubbaActor = b;
    bananaActor->girlCry = girlCry;
    bananaActor->paintSound = Source(a, "agentbubba6_paint");

    GameObject* glasses = Picture(root, "Glasses", {340, -780}, {220, 90});
    Ab6Drag(glasses)->targetObject = glassesTarget;
    glasses->AddComponent<game::AgentBubba6_GlassesActor>()->bubbaActor = b;

    // Three small suits: each takes the others and Bubba as targets.
    const Vector2 suitAt[] = {{-380, -160}, {380, -160}, {0, -620}};
    std::vector<GameObject*> suits;
    for (int i = 0; i < 3; ++i) suits.push_back(Picture(root, "Suit" + std::to_string(i + 1), suitAt[i], {180, 200}));
    for (GameObject* suit : suits) {
        auto* object = Ab6Drag(suit);
        for (GameObject* other : suits)
            if (other != suit) object->multipleTargetObjects.emplace_back(other);
        object->multipleTargetObjects.emplace_back(bubba);
        suit->AddComponent<game::AgentBubba6_SuitActor>()->boostSound = Source(a, "agentbubba6_suit_boost");
    }
}

}  // namespace

void RegisterAgentBubba6(SceneRegistry& registry) {
    registry.Register("AgentBubba6", BuildAgentBubba6);
    // Two merges make a suit big enough (each merge settles while the next item is carried); the
    // banana is taken once it is back out of the paint.
    content::RegisterSolution("AgentBubba6",
                              "drag Suit1 Suit2\ndrag Banana PaintPot\ndrag Suit3 Suit2\ndrag Glasses GlassesTarget\n"
                              "drag Suit2 Bubba\nwhile AgentBubba6\ndrag Banana BananaBubbaTarget\nend\n");
}

}  // namespace stories

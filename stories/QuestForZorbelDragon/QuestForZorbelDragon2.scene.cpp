// Arya by a rock on which her dragon helmet lies without its horns; two dragon teeth lie on the
// ground. With both teeth on it the helmet is ready and Arya takes it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon2_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon2_HelmetActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon2_TeethActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Arya is built before the helmet because the helmet's actor needs hers; the link back, from her
// to the helmet, can only be set once the helmet exists.
void BuildQuestForZorbelDragon2() {
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 2, "quest2_camp", {"HelmetIsReady"});
    Transform* root = a.root;

    GameObject* aryaObject = Picture(root, "Arya", {-260, 0}, {340, 760}, false);
    Transform* body = aryaObject->transform();
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon2_AryaActor>();
    arya->levelActor = a.level;
    arya->mouth1 = Picture(body, "AryaMouth1", {0, 250}, {70, 30}, false);
    // Each first look is visible and its second hidden; the mouth pair shares one spot, while the
    // raised arms sit 180 units higher than the lowered ones.
    arya->mouth2 = Hidden(Picture(body, "AryaMouth2", {0, 250}, {70, 30}, false));
    arya->leftArm1 = Picture(body, "AryaLeftArm1", {-150, 40}, {60, 260}, false);
    arya->leftArm2 = Hidden(Picture(body, "AryaLeftArm2", {-120, 220}, {60, 260}, false));
    arya->rightArm1 = Picture(body, "AryaRightArm1", {150, 40}, {60, 260}, false);
    arya->rightArm2 = Hidden(Picture(body, "AryaRightArm2", {120, 220}, {60, 260}, false));
    // A child of Arya's body, so the place to hold the helmet follows her: at (0, 380) from her it
    // lies at (-260, 380) on the root.
    arya->helmetHoldRef = Point(body, "HelmetHoldRef", {0, 380});

    Picture(root, "Rock", {250, -330}, {420, 220}, false);
    GameObject* helmetObject = Picture(root, "Helmet", {250, -130}, {360, 240}, false);
    auto* helmet = helmetObject->AddComponent<game::QuestForZorbelDragon2_HelmetActor>();
    helmet->levelActor = a.level;
    helmet->aryaActor = arya;
    helmet->inside = Hidden(Picture(helmetObject->transform(), "HelmetInside", {0, -20}, {300, 160}, false));
    // The slots belong to the helmet, so teeth parented to them travel with it. With the helmet at
    // (250, -130) they start at (120, 10) and (380, 10), tilted opposite ways.
    helmet->teethPosRefs = {Point(helmetObject->transform(), "TeethPos1", {-130, 140}, 20),
                            Point(helmetObject->transform(), "TeethPos2", {130, 140}, -20)};
    helmet->teethPlace1 = Source(a, "quest2_teeth_place");
    helmet->teethPlace2 = Source(a, "quest2_teeth_place_last");
    arya->helmet = helmetObject->transform();

    const Vector2 lying[] = {{-300, -720}, {330, -680}};
    for (int i = 0; i < 2; ++i) {
        GameObject* tooth = Picture(root, "Tooth" + std::to_string(i + 1), lying[i], {110, 170});
        tooth->transform()->SetLocalEulerAngles({0, 0, i == 0 ? 70.0f : -80.0f});
        tooth->transform()->SetLocalScale({0.8f, 0.8f, 1});
        auto* object = Touchable(tooth, Kind::DragAndDrop);
        // The whole helmet is the target, not a slot, so either tooth can be dropped first; the
        // helmet's actor holds the slots.
        object->targetObject = helmetObject;
        object->targetPointAcceptableDistance = 160.0f;
        object->getBackToStartPoint = true;
        tooth->AddComponent<game::QuestForZorbelDragon2_TeethActor>()->helmetActor = helmet;
    }
}

}  // namespace

void RegisterQuestForZorbelDragon2(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon2", BuildQuestForZorbelDragon2);
    // AryaMouth2 is hidden until Arya takes the helmet, so waiting for it covers the flight after
    // the second tooth. The object names here must match those given above.
    content::RegisterSolution("QuestForZorbelDragon2", "drag Tooth1 Helmet\ndrag Tooth2 Helmet\nwaitfor AryaMouth2\n");
}

}  // namespace stories

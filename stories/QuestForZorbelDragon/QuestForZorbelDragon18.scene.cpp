// A lava cave: Brant runs along the floor to the exit on the right with the real zorbel, Arya
// behind him, while lava drips from the ceiling. Three parts of a fake zorbel lie on a ledge
// above; put together and handed to Brant before he reaches the exit, the fake blows up in his
// hands and Arya gets the real one.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon18_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon18_BrantActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon18_FakeZorbelActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon18_FakeZorbelPartsActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildQuestForZorbelDragon18() {
    // This task is the level's only one, so it is won when Arya holds the zorbel, not when the
    // fake explodes.
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 18, "quest18_lava_cave", {"AryaGotTheZorbel"});
    Transform* root = a.root;
    Picture(root, "Ledge", {0, 330}, {1000, 80}, false);
    Picture(root, "Exit", {470, -330}, {140, 420}, false);

    GameObject* aryaObject = Group(root, "Arya", {-460, -330}, {180, 380});
    Transform* at = aryaObject->transform();
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon18_AryaActor>();
    arya->levelActor = a.level;
    // The three poses share one spot and only the running one starts visible, so a change of pose
    // does not shift her.
    arya->running = Picture(at, "AryaRunning", {}, {180, 380}, false);
    arya->standing = Hidden(Picture(at, "AryaStanding", {}, {180, 380}, false));
    arya->holding = Hidden(Picture(at, "AryaHolding", {}, {180, 380}, false));
    // Attached to Arya, so the hold point travels with her while she runs.
    arya->zorbelHoldRef = Point(at, "AryaZorbelHoldRef", {50, 60});
    arya->runRef = Point(root, "AryaRunRef", {-40, -330});
    // Equal to Brant's duration, though she covers 420 units to his 630, so the gap between them
    // widens as they run.
    arya->runDuration = 8.0f;
    arya->happySound = Source(a, "quest18_arya_happy");

    GameObject* brantObject = Group(root, "Brant", {-200, -330}, {220, 420});
    Transform* bt = brantObject->transform();
    auto* brant = brantObject->AddComponent<game::QuestForZorbelDragon18_BrantActor>();
    brant->levelActor = a.level;
    brant->running = Picture(bt, "BrantRunning", {}, {220, 420}, false);
    brant->holding = Hidden(Picture(bt, "BrantHolding", {}, {220, 420}, false));
    brant->exploded = Hidden(Picture(bt, "BrantExploded", {}, {220, 420}, false));
    brant->fakeZorbelRef = Point(bt, "FakeZorbelRef", {70, 80});
    brant->realZorbelRef = Point(bt, "RealZorbelRef", {-60, 60});
    // Parented to Brant, so it is carried along as he runs.
    brant->realZorbel = Picture(bt, "RealZorbel", {-80, 20}, {90, 90}, false)->transform();
    GameObject* explosion = Picture(bt, "Explosion", {70, 80}, {260, 260}, false);
    // Scaled to nothing rather than hidden: the object stays active and becomes visible when its
    // scale grows.
    explosion->transform()->SetLocalScale(Vector3::zero());
    brant->explosion = explosion->transform();
    brant->runRef = Point(root, "BrantRunRef", {430, -330});
    // This is the player's time limit: Brant runs from x -200 to 430 in 8 s, and arriving with the
    // real zorbel loses the level.
    brant->runDuration = 8.0f;
    brant->aryaActor = arya;
    brant->startSound = Source(a, "quest18_brant_start");
    brant->laughSound = Source(a, "quest18_brant_laugh");
    brant->explosionSound = Source(a, "quest18_explosion");
    // Arya gets the same object Brant carries, not a copy, so this has to follow its creation
    // above.
    arya->zorbel = brant->realZorbel;

    // The lava drops, each falling from its own spot in the ceiling.
    Transform* drops = Group(root, "Drops")->transform();
    // Each x serves both a drop and its start marker: the first drop and DropPos1 are both at
    // -250, 900.
    const float dropX[] = {-250.0f, 60.0f, 300.0f};
    Ref<Transform>* dropPos[] = {&brant->dropPos1, &brant->dropPos2, &brant->dropPos3};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        Hidden(Picture(drops, "Drop" + n, {dropX[i], 900}, {50, 80}, false));
        *dropPos[i] = Point(root, "DropPos" + n, {dropX[i], 900});
    }
    brant->dropContainer = drops;
    // Only the height counts here; the drops keep their own x as they fall to -560.
    brant->dropYRef = Point(root, "DropYRef", {0, -560});

    // The fake zorbel, whole only once its parts are joined; handed to Brant.
    GameObject* fakeObject = Hidden(Picture(root, "FakeZorbel", {0, 440}, {150, 150}));
    // Hidden and closed to input at first; it becomes usable once all three parts are joined.
    auto* fakeTouch = Touchable(fakeObject, Kind::DragAndDrop, false);
    fakeTouch->targetObject = brantObject;
    // Measured against Brant himself, so the place to drop the fake moves along with him.
    fakeTouch->targetPointAcceptableDistance = 200.0f;
    fakeTouch->getBackToStartPoint = true;
    auto* fake = fakeObject->AddComponent<game::QuestForZorbelDragon18_FakeZorbelActor>();
    // The actor sits on the very object it reveals, so it is inactive until then and the parts
    // reach it by pointer.
    fake->complete = fakeObject;
    fake->brantActor = brant;
    fake->popSound = Source(a, "quest18_pop");
    fake->completeSound = Source(a, "quest18_complete");
    // Linked back afterwards because Brant is built first; once he has reached the exit, the fake
    // no longer accepts input.
    brant->fakeZorbelActor = fake;

    std::vector<game::QuestForZorbelDragon18_FakeZorbelPartsActor*> parts;
    const Vector2 partAt[] = {{-320, 440}, {0, 440}, {320, 440}};
    for (int i = 0; i < 3; ++i) {
        GameObject* partObject = Picture(root, "ZorbelPart" + std::to_string(i + 1), partAt[i], {120, 120});
        auto* object = Touchable(partObject, Kind::DragAndDrop);
        // The parts lie 320 apart, so one left in its place is out of reach of its neighbours and
        // must really be dragged.
        object->targetPointAcceptableDistance = 150.0f;
        object->getBackToStartPoint = true;
        auto* part = partObject->AddComponent<game::QuestForZorbelDragon18_FakeZorbelPartsActor>();
        part->fakeZorbelActor = fake;
        fake->partList.push_back(partObject);
        parts.push_back(part);
    }
    // A second pass is needed because the parts refer to each other and all three must exist
    // first.
    for (auto* part : parts) {
        auto* object = part->GetComponent<game::InteractibleObjectActor>();
        for (auto* other : parts) {
            part->zorbelPartsList.push_back(other);
            // A part is in its own zorbelPartsList but is not its own drop target: the first part
            // lists all three, yet may be dropped only on the second or third.
            if (other != part) object->multipleTargetObjects.push_back(other->gameObject());
        }
    }
}

}  // namespace

void RegisterQuestForZorbelDragon18(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon18", BuildQuestForZorbelDragon18);
    // Both drags end on ZorbelPart2 because the first part dropped on becomes the gathering place.
    // The first drop counts two parts, the target and the dropped one, and the second makes three,
    // which reveals the fake.
    content::RegisterSolution("QuestForZorbelDragon18",
                              "drag ZorbelPart1 ZorbelPart2\ndrag ZorbelPart3 ZorbelPart2\nwaitfor FakeZorbel\n"
                              "drag FakeZorbel Brant\nwaitfor AryaHolding\n");
}

}  // namespace stories

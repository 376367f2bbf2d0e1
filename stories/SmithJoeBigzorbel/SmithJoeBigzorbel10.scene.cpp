// The cinema's foyer. A zombie leaps down from the doorway holding a tiny zorbel; the empty
// poster frame on the wall waits for its star. Pulled from his hand the zorbel is too small to
// carry: pinched to full size it can be put on the poster.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel10.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel10() {
    LevelScreen s = BeginLevel("bigzorbel10_foyer");
    GameObject* poster = Picture(s.root, "Poster", {250, 480}, {360, 480}, false);
    GameObject* star = Picture(poster->transform(), "PosterZorbel", {0, 0}, {300, 300}, false);
    star->SetActive(false);
    auto faces = Looks(s.root, {"SmithGlum", "SmithHappy"}, {330, -560}, {300, 600});
    GameObject* landing = Group(s.root, "ZombiPos", {-220, -320});
    GameObject* zombie = Picture(s.root, "Zombie", {-330, 240}, {300, 560}, false);
    GameObject* zorbel = Picture(zombie->transform(), "zorbel", {130, 40}, {300, 300});
    zorbel->transform()->SetLocalScale({0.3f, 0.3f, 1.0f});
    auto* pinch = zorbel->AddComponent<game::PinchableItem>();
    pinch->scaleMin = 0.3f;
    pinch->scaleMax = 1.0f;
    pinch->SetEnabled(false);

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel10>();
    level->zombi = zombie;
    level->zombiPos = landing;
    level->zorbel = Draggable(zorbel);
    Emitter(zorbel);
    level->zorbelPI = pinch;
    level->poster = Emitter(poster);
    level->posterZorbel = star;
    level->faces = faces;
    level->appear = Sound("bigzorbel_zombie_appear", 0.8f);
    level->kaybolmaSesiBlip = Sound("bigzorbel_blip", 0.3f);
    level->bulutAppear = Sound("bigzorbel_cloud", 1.0f);
    level->pickup = Sound("bigzorbel_pickup", 0.3f);
}

}  // namespace

void RegisterSmithJoeBigzorbel10(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel10", BuildSmithJoeBigzorbel10);
    // Out of the zombie's hand, pinched big, then onto the poster.
    content::RegisterSolution("SmithJoeBigzorbel10", "tap zorbel\npinch zorbel 60 240\ndrag zorbel Poster\n");
}

}  // namespace stories

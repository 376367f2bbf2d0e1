// A stormy sea. Joe has lost his footing on a raft; a plane crosses the sky from the right with a
// swim ring. Pressed, the plane drops the ring; pressed, the falling ring opens its parachute and
// drifts with the wind. Only under the parachute and onto the raft does the ring come down whole.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe4.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe4() {
    LevelScreen s = BeginLevel("smithjoe4_stormy_sea");
    Transform* root = s.level->transform();
    // The raft spans the landing zone, -354 to 400.
    Picture(root, "Raft", {23, -600}, {754, 90}, false);
    Picture(root, "Joe", {40, -440}, {160, 300}, false);
    Zone(root, "floorTrig", {0, -600}, {kWidth, 80});
    GameObject* plane = Picture(root, "Plane", {400, 520}, {300, 140});
    GameObject* ring = Picture(root, "Ring", {}, {130, 130});
    GameObject* chute = Picture(ring->transform(), "Parachute", {0, 150}, {260, 180}, false);
    chute->SetActive(false);
    ring->AddComponent<game::ButtonExtended>();
    Emitter(ring);
    ring->SetActive(false);

    auto* level = s.level->AddComponent<game::SmithJoe4>();
    level->plane = plane->AddComponent<game::ButtonExtended>();
    level->simit = ring->rectTransform();
    level->parashute = chute;
    level->fallAudio = Sound("smithjoe4_drop", 0.8f);
    level->parashuteAudio = Sound("smithjoe4_parachute", 0.7f);
    level->hitAudio = Sound("smithjoe4_crash", 1.0f);
}

}  // namespace

void RegisterSmithJoe4(SceneRegistry& registry) {
    registry.Register("SmithJoe4", BuildSmithJoe4);
    // Dropped at once, the wind carries the open parachute onto the middle of the raft.
    content::RegisterSolution("SmithJoe4", "tap Plane\nwaitfor Ring\ntap Ring\n");
}

}  // namespace stories

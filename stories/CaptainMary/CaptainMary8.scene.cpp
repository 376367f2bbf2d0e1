// At the helm: the ship's wheel fills the bottom of the screen with the compass above it; ahead
// lies the open sea, where the islands rise once the ship holds the right bearing.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/RotateableItem.h"
#include "stories/CaptainMary/CaptainMary8.h"
#include "stories/CaptainMary/CaptainMaryKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildCaptainMary8() {
    LevelScreen s = BeginLevel("mary8_helm");
    GameObject* island1 = Picture(s.root, "Island1", {-300, 520}, {300, 160}, false);
    GameObject* island2 = Picture(s.root, "Island2", {300, 560}, {300, 160}, false);
    for (GameObject* island : {island1, island2}) island->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    GameObject* near1 = Group(s.root, "Island1Near", {-220, 300});
    near1->transform()->SetLocalScale({1.8f, 1.8f, 1.0f});
    GameObject* near2 = Group(s.root, "Island2Near", {220, 320});
    near2->transform()->SetLocalScale({1.6f, 1.6f, 1.0f});
    Picture(s.root, "Compass", {0, 0}, {260, 260}, false);
    GameObject* needle = Picture(s.root, "CompassNeedle", {0, 0}, {30, 220}, false);
    GameObject* wheelGo = Picture(s.root, "Wheel", {0, -500}, {560, 560});
    auto* wheel = wheelGo->AddComponent<game::RotateableItem>();
    wheel->Reset();
    GameObject* landHo = Picture(s.root, "LandHo", {-380, 820}, {160, 160}, false);
    landHo->SetActive(false);

    auto* level = s.level->AddComponent<game::CaptainMary8>();
    level->disappearAudio = Sound("mary8_away", 2.0f);
    level->appearAudio = Sound("mary8_closer", 2.0f);
    level->wheel = wheel;
    level->needle = needle->transform();
    level->island1 = island1->transform();
    level->island1Target = near1->transform();
    level->island2 = island2->transform();
    level->island2Target = near2->transform();
    // The lookout waves once the first island is close.
    Ref<game::CaptainMary8> self = level;
    auto* cue = s.level->AddComponent<game::mary::Cue>();
    cue->cue = landHo;
    cue->when = [self] { return self && self->stage == 1; };
}

}  // namespace

void RegisterCaptainMary8(SceneRegistry& registry) {
    registry.Register("CaptainMary8", BuildCaptainMary8);
    // The wheel turned 200 degrees to the left in three strokes about its hub; once the lookout
    // waves, 80 degrees back.
    content::RegisterSolution("CaptainMary8",
                              "drag 740,460 608,648\n"
                              "drag 608,648 387,589\n"
                              "drag 387,589 352,392\n"
                              "waitfor LandHo\n"
                              "drag 352,392 440,633\n");
}

}  // namespace stories

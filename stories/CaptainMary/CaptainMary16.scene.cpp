// A tunnel seen from the side. Three of the crew walk in from the left along the floor; a spider
// sits in their way under a loose boulder, the ceiling further on is cracked, and the daylight of
// the way out shows at the right. A stone lies on a ledge above.
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary16.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildCaptainMary16() {
    constexpr float kFloorY = -300;  // the walking men's centre
    LevelScreen s = BeginLevel("captainmary16_tunnel");
    Transform* root = s.level->transform();
    Picture(root, "Floor", {0, -520}, {1080, 240}, false);
    // The spot that loosens the boulder, and the spider under it.
    Zone(root, "trig1", {-350, kFloorY}, {20, 200});
    GameObject* spider1 = Target(root, "spider1", {-150, -330}, {120, 100});
    std::vector<Ref<Image>> squashed;
    for (const char* part : {"SpiderSquashed", "SpiderLegs"}) {
        GameObject* go = Picture(root, part, {-150, -370}, {160, 40}, false);
        go->GetComponent<Image>()->SetEnabled(false);
        squashed.emplace_back(go->GetComponent<Image>());
    }
    GameObject* boulder = Picture(root, "Boulder", {-150, 700}, {140, 140}, false);
    GameObject* boulderEnd = Group(root, "BoulderEnd", {-150, -300});
    // The spot that brings the cracked ceiling down, just before it.
    Zone(root, "trig2", {50, kFloorY}, {20, 200});
    auto ceiling = Looks(root, {"CeilingCracked", "CeilingBroken"}, {180, 760}, {400, 160});
    std::vector<Ref<RectTransform>> rocks;
    const float rockX[] = {150, 215};
    for (int i = 0; i < 2; ++i) {
        GameObject* rock = Target(root, "rock" + std::to_string(i + 1), {rockX[i], 650}, {70, 70});
        rock->SetActive(false);
        rocks.emplace_back(rock->rectTransform());
    }
    Zone(root, "finish", {470, kFloorY}, {60, 200});
    Picture(root, "Daylight", {480, -200}, {120, 460}, false);
    Picture(root, "Ledge", {330, 260}, {260, 60}, false);
    GameObject* stone = Hitbox(Picture(root, "stone", {330, 340}, {40, 120}));
    Draggable(stone);

    std::vector<Ref<RectTransform>> guys;
    for (int i = 0; i < 3; ++i) {
        GameObject* guy = Picture(root, "Sailor" + std::to_string(i + 1), {-600.0f - 150.0f * i, kFloorY}, {100, 200},
                                  false);
        Emitter(guy);
        guys.emplace_back(guy->rectTransform());
    }

    auto* level = s.level->AddComponent<game::CaptainMary16>();
    level->blipAudio = Sound("captainmary16_blip", 0.3f);
    level->batAudio = Sound("captainmary16_squash", 0.5f);
    level->spiderFallAudio = Sound("captainmary16_boulder", 1.0f);
    level->guyFallAudio = Sound("captainmary16_crushed", 1.0f);
    level->rocksFallAudio = Sound("captainmary16_ceiling", 1.2f);
    level->guys = guys;
    level->fallingRock = boulder->rectTransform();
    level->fallingRockTarget = boulderEnd->rectTransform();
    level->spider1 = spider1;
    level->spider2 = squashed;
    level->rocks = rocks;
    level->crack = ceiling[0];
    level->broken = ceiling[1];
    level->bottom = -450.0f;
    level->guy2 = guys[0];
}

}  // namespace

void RegisterCaptainMary16(SceneRegistry& registry) {
    registry.Register("CaptainMary16", BuildCaptainMary16);
    // The stone just past the second spot: the first man brings the ceiling down and waits at the
    // stone; once the rocks lie still, the stone goes back and all three walk out.
    content::RegisterSolution("CaptainMary16",
                              "drag stone 622,660\n"
                              "waitfor CeilingBroken\n"
                              "wait 1.5\n"
                              "drag stone 870,1300\n");
}

}  // namespace stories

// An arctic sea at noon: Betty stands on a small floe in the middle, three ice blocks bob on
// the water around her and the sun hangs in the sky. The sun can be dragged down onto the ice;
// the flying saucer waits above the screen.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty18.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildBetty18() {
    LevelScreen s = BeginLevel("betty18_arctic");
    auto* level = s.level->AddComponent<game::Betty18>();
    GameObject* water = Picture(s.root, "Water", {0, -1260}, {1080, 1200}, false);
    GameObject* floe = Picture(s.root, "Floe", {0, -620}, {300, 90}, false);
    GameObject* betty = Picture(s.root, "Betty", {0, -470}, {150, 240}, false);
    level->animItems = {floe->rectTransform()};
    const Vector2 blocks[] = {{-360, -640}, {360, -640}, {0, -880}};
    for (int i = 0; i < 3; ++i)
        level->animItems.push_back(Target(s.root, "ice" + std::to_string(i + 1), blocks[i], {180, 150})->rectTransform());

    GameObject* ufo = Picture(s.root, "Saucer", {0, 1150}, {420, 180}, false);
    GameObject* beam = Picture(ufo->transform(), "Beam", {0, -420}, {260, 660}, false);
    beam->GetComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    GameObject* hover = Group(s.root, "SaucerHover", {0, 380}, {420, 180});
    GameObject* away = Group(s.root, "SaucerAway", {1000, 1300}, {420, 180});

    GameObject* sun = Picture(s.root, "Sun", {-300, 700}, {220, 220});
    Draggable(sun);

    level->ufoLeaveAudio = Sound("betty18_ufo_leaves", 1.0f);
    level->bettyTeleportAudio = Sound("betty18_teleport", 1.5f);
    level->ufoComeAudio = Sound("betty18_ufo_comes", 1.0f);
    level->meltAudio = Sound("betty18_melt", 1.0f);
    level->waterLevels = {-1220, -1180, -1140};
    level->sun = Emitter(sun);
    level->water = water->rectTransform();
    level->ufo = ufo->rectTransform();
    level->ufoTarget = hover->rectTransform();
    level->ufoTarget2 = away->rectTransform();
    level->light = beam->GetComponent<Image>();
    level->betty = betty->rectTransform();
}

}  // namespace

void RegisterBetty18(SceneRegistry& registry) {
    registry.Register("Betty18", BuildBetty18);
    content::RegisterSolution("Betty18", "drag Sun ice1\ndrag Sun ice2\n");
}

}  // namespace stories

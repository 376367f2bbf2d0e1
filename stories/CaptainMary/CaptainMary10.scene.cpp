// A treasure island: the map's cross is painted on the sand at the top right, the digger stands
// with his shovel at the bottom left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary10.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildCaptainMary10() {
    LevelScreen s = BeginLevel("mary10_island");
    Picture(s.root, "XMark", {250, 150}, {160, 160}, false);
    Zone(s.root, "trig", {250, 150}, {60, 60});
    Picture(s.root, "PalmTree", {-300, 500}, {300, 700}, false);
    auto* dig = s.level->AddComponent<AudioSource>();
    dig->clip = Sound("mary10_dig", 1.0f);
    dig->loop = true;
    dig->playOnAwake = false;

    // The digger on the level's object, so the hole can be put just under him.
    GameObject* digger = Picture(s.level->transform(), "Digger", {-300, -600}, {200, 300});
    GameObject* arm = Picture(digger->transform(), "Shovel", {80, 0}, {60, 220}, false);
    arm->rectTransform()->SetPivot({0.5f, 0.9f});
    GameObject* feet = Group(digger->transform(), "HoleSpot", {0, -110}, {20, 20});

    auto* level = s.level->AddComponent<game::CaptainMary10>();
    level->guy = Draggable(digger);
    Emitter(digger);
    level->arm = arm->transform();
    level->holePrefab = PicturePrefab("Hole", {240, 110});
    level->holePos = feet->transform();
    level->holeGood = Sprite::Named("HoleChest");
    level->holeBad = Sprite::Named("HoleEmpty");
}

}  // namespace

void RegisterCaptainMary10(SceneRegistry& registry) {
    registry.Register("CaptainMary10", BuildCaptainMary10);
    content::RegisterSolution("CaptainMary10", "drag Digger XMark\n");
}

}  // namespace stories

// A kid in his pyjamas, late for school; his clothes lie about the room, and an umbrella.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level271.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel271() {
    LevelScreen s = BeginLevel("level271_bedroom");
    auto* level = s.level->AddComponent<game::Level271>();
    level->kid = Picture(s.root, "Kid", {0, 250}, {360, 700}, false)->GetComponent<Image>();
    level->kidHappySprite = Sprite::Named("KidDressed", 360, 700);
    Zone(s.root, "KidHands", {0, 250}, {300, 500})->SetTag("Player");
    // Dressed in this order; what he has on hangs on the hooks beside him.
    const char* clothes[] = {"Shirt", "Trousers", "Socks", "Shoes", "Umbrella"};
    for (int i = 0; i < 5; ++i) {
        GameObject* item = Hitbox(Picture(s.root, clothes[i], {-400 + i * 200.0f, -650 + (i % 2) * 180.0f}, {160, 160}));
        Draggable(item);
        level->items.push_back(Emitter(item));
        if (i < 4)
            level->endPoses.push_back(
                Group(s.root, std::string("Hook") + clothes[i], {i < 2 ? -380.0f : 380.0f, 500 - (i % 2) * 300.0f},
                      {20, 20})->transform());
    }
    level->happySound = Sound("level271_yay", 1.0f);
}

}  // namespace

void RegisterLevel271(SceneRegistry& registry) {
    registry.Register("Level271", BuildLevel271);
    content::RegisterSolution("Level271",
                              "drag Shirt KidHands\ndrag Trousers KidHands\ndrag Socks KidHands\ndrag Shoes KidHands\n");
}

}  // namespace stories

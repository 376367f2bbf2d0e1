// A boy afraid of the black spider hanging over his way; a spray, balloons and a book lie around.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level148.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel148() {
    LevelScreen s = BeginLevel("level148_hallway");
    auto* level = s.level->AddComponent<game::Level148>();
    level->startBois = Picture(s.root, "Boy", {-250, -300}, {360, 700}, false);
    GameObject* flying = Picture(s.root, "FlyingBoy", {-250, 200}, {420, 800}, false);
    // Hidden until Level148 shows him in place of the standing boy.
    flying->SetActive(false);
    level->finalBois = flying;
    // The same object as finalBois, kept as a rect because the level slides it from x = -250 to
    // 143.
    level->boiFinal = flying->rectTransform();
    GameObject* spider = Picture(s.root, "Spider", {150, 350}, {260, 260});
    // Level148 sits on another object, so it learns of the spider's contacts through this
    // emitter's event.
    level->spider = Emitter(spider);
    level->spiderGreen = Sprite::Named("SpiderGreen", 260, 260);
    struct Thing {
        const char* name;
        Vector2 at;
        const char* tag;
    };
    // The tag decides what a thing does to the spider: the spray's "Enemy" turns it, and the
    // balloons' "Player" gets the boy past it once it has turned.
    const Thing things[] = {{"Spray", {-350, -800}, "Enemy"}, {"Balloons", {0, -800}, "Player"}, {"Book", {350, -800}, ""}};
    for (const Thing& t : things) {
        GameObject* go = Hitbox(Picture(s.root, t.name, t.at, {200, 220}));
        go->SetTag(t.tag);
        // The level's Start records the place of each listed thing and sends it back there on
        // release; a thing left out of the list would not return.
        level->otherItems.push_back(Draggable(go));
    }
    level->spiderTurnAudio = Sound("level148_spray", 0.8f);
    level->boyFlyAudio = Sound("level148_whoosh", 1.5f);
}

}  // namespace

void RegisterLevel148(SceneRegistry& registry) {
    registry.Register("Level148", BuildLevel148);
    // The order matters, because the balloons are ignored until the spray has turned the spider.
    content::RegisterSolution("Level148", "drag Spray Spider\ndrag Balloons Spider\n");
}

}  // namespace stories

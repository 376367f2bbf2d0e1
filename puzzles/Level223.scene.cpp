// A man asleep in bed dreaming; a pillow and a ringing alarm clock on the night stand.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "puzzles/Level223.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel223() {
    LevelScreen s = BeginLevel("level223_bedroom");
    auto* level = s.level->AddComponent<game::Level223>();
    GameObject* man = Picture(s.root, "Man", {0, 0}, {700, 400}, false);
    level->manImage = man->GetComponent<Image>();
    // The man is the one listening, so either dragged object reaches the handler by entering his
    // trigger.
    level->man = Emitter(man);
    level->manAwakeSprite = Sprite::Named("ManAwake", 700, 400);
    level->dream = Picture(s.root, "Dream", {200, 450}, {400, 300}, false);
    level->sleep = Picture(s.root, "Zzz", {-250, 300}, {150, 150}, false);
    GameObject* pillow = Picture(s.root, "Pillow", {-300, -650}, {260, 160});
    // A decoy: the pillow has a hitbox and can be dragged onto the man, but the handler returns
    // for a tag other than Player.
    pillow->SetTag("Enemy");
    Draggable(pillow);
    Hitbox(pillow);
    GameObject* clock = Picture(s.root, "AlarmClock", {300, -650}, {160, 160});
    // This tag is what wakes him; without it the clock would be ignored like the pillow.
    clock->SetTag("Player");
    Draggable(clock);
    Hitbox(clock);
    // The 0.3 here matches the 0.3 s the handler waits between blinkSound and wakeSound.
    level->blinkSound = Sound("level223_blink", 0.3f);
    level->wakeSound = Sound("level223_yawn", 1.0f);
}

}  // namespace

void RegisterLevel223(SceneRegistry& registry) {
    registry.Register("Level223", BuildLevel223);
    content::RegisterSolution("Level223", "drag AlarmClock Man\n");
}

}  // namespace stories

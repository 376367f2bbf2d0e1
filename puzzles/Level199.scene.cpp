// An attic at night: four empty jars on the floor and a pair of ghost glasses on a hook.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level199.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Builds the normal view: the ghost backdrop and the ghosts are in the scene from the start at
// alpha 0, and Switch only fades them in. The ghosts can therefore meet the jars while nothing of
// them shows.
void BuildLevel199() {
    LevelScreen s = BeginLevel("level199_attic");
    auto* level = s.level->AddComponent<game::Level199>();
    puzzles::scene::QuietSource(s.level, "level199_ghost_hum", 2.0f);
    Image* bg = Picture(s.root, "GhostView", {0, 0}, {1080, 1920}, false)->GetComponent<Image>();
    bg->SetColor(Color(1, 1, 1, 0));
    level->bg = bg;
    const Vector2 haunts[] = {{-300, 500}, {250, 350}, {-150, -50}, {320, -300}};
    for (int i = 0; i < 4; ++i) {
        GameObject* ghost = Target(s.root, "Ghost" + std::to_string(i + 1), haunts[i], {160, 200});
        // The trigger listeners in Start ignore anything without this tag.
        ghost->SetTag("Enemy");
        ghost->GetComponent<Image>()->SetColor(Color(1, 1, 1, 0));
        level->ghosts.push_back(ghost->GetComponent<Image>());
    }
    for (int i = 0; i < 4; ++i) {
        GameObject* jar = Picture(s.root, "Jar" + std::to_string(i + 1), {-360.0f + 240.0f * i, -780}, {140, 180});
        // The mouth must stay the jar's first child, since Catch pulls the ghost to child 0;
        // without a child it would fall back to the jar's own position.
        Group(jar->transform(), "JarMouth" + std::to_string(i + 1), {0, 80}, {60, 20});
        Draggable(jar);
        Emitter(jar);
        level->kaps.push_back(jar->GetComponent<Image>());
    }
    level->kapClosed = Sprite::Named("JarClosed", 140, 190);
    level->dayi = puzzles::scene::TapButton(s.root, "GhostGlasses", {380, 820}, {200, 120});
    level->catchSound = Sound("level199_catch", 0.6f);
}

}  // namespace

// The script's points are screen positions with the centre at 540,960: the ghost at -300,500
// becomes 240,1460. Each wait of 1.2 s outlasts the 1 s transition, during which the button takes
// no taps.
void RegisterLevel199(SceneRegistry& registry) {
    registry.Register("Level199", BuildLevel199);
    // A look through the glasses, back, each jar set where a ghost floats, and a look again.
    content::RegisterSolution("Level199",
                              "tap GhostGlasses\nwait 1.2\ntap GhostGlasses\nwait 1.2\n"
                              "drag Jar1 240,1460\ndrag Jar2 790,1310\ndrag Jar3 390,910\ndrag Jar4 860,660\n"
                              "tap GhostGlasses\n");
}

}  // namespace stories

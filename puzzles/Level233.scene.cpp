// Three test tubes in a triangle: two hold mixed blue and red layers, the top one is empty.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level233.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The draggable and the emitter of a tube are appended in the same pass, so tubes[t] and
// tEmitters[t] belong to the same tube. Appending to one list alone would shift the pairing for
// the tubes after it.
void BuildLevel233() {
    LevelScreen s = BeginLevel("level233_lab");
    auto* level = s.level->AddComponent<game::Level233>();
    // Index i in a list is the slot height the picture is drawn for, so blueSprites[2] holds
    // level233_blue_2. A colour other than blue or red falls through to the yellow list.
    for (const char* colour : {"blue", "red", "yellow"}) {
        std::vector<Sprite>& sprites = std::string(colour) == "blue"  ? level->blueSprites
                                       : std::string(colour) == "red" ? level->redSprites
                                                                      : level->yellowSprites;
        for (int i = 0; i < 3; ++i)
            sprites.push_back(Sprite::Named("level233_" + std::string(colour) + "_" + std::to_string(i), 140, 130));
    }
    // Bottom first; "" an empty slot.
    const std::vector<std::vector<std::string>> layers = {{"blue", "red", "blue"}, {"red", "blue", "red"}, {"", "", ""}};
    const Vector2 at[] = {{-300, -350}, {300, -350}, {0, 350}};
    for (int t = 0; t < 3; ++t) {
        GameObject* tube = Picture(s.root, "Tube" + std::to_string(t + 1), at[t], {180, 460});
        // Slots sit at y -140, 0 and 140 inside the tube, so i = 0 is the bottom one, as in the
        // layers table.
        for (int i = 0; i < 3; ++i) {
            Image* slot = Picture(tube->transform(), "Tube" + std::to_string(t + 1) + "Layer" + std::to_string(i),
                                  {0, -140.0f + 140.0f * i}, {140, 130}, false)
                              ->GetComponent<Image>();
            const std::string& colour = layers[t][i];
            if (colour.empty()) {
                slot->SetSprite(Sprite::Named("level233_slot", 140, 130));
                // Alpha 0 hides the picture but keeps the Image, so the empty tube still has three
                // slots.
                slot->SetColor(Color(1, 1, 1, 0));
            } else {
                slot->SetSprite(Sprite::Named("level233_" + colour + "_" + std::to_string(i), 140, 130));
            }
        }
        auto* drag = Draggable(tube);
        drag->autoResetPosOnRelease = true;
        drag->autoResetDur = 0.4f;
        level->tubes.push_back(drag);
        level->tEmitters.push_back(Emitter(tube));
    }
    level->ses = Sound("level233_pour", 0.5f);
}

}  // namespace

// Traced bottom first: Tube1 goes from blue red blue to blue red, then blue red red, and Tube2
// ends as three reds, Tube3 as three blues. The 0.6 waits outlast the 0.4 return set above.
void RegisterLevel233(SceneRegistry& registry) {
    registry.Register("Level233", BuildLevel233);
    // Blue up top, red onto the first, blue up, red back twice, the last blue up; each tube
    // home again before the next.
    content::RegisterSolution("Level233",
                              "drag Tube1 Tube3\nwait 0.6\ndrag Tube2 Tube1\nwait 0.6\ndrag Tube2 Tube3\nwait 0.6\n"
                              "drag Tube1 Tube2\nwait 0.6\ndrag Tube1 Tube2\nwait 0.6\ndrag Tube1 Tube3\n");
}

}  // namespace stories

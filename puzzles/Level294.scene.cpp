// An angry man lying under a shelf full of cushions, pots and books.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level294.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel294() {
    LevelScreen s = BeginLevel("level294_room");
    auto* level = s.level->AddComponent<game::Level294>();
    Picture(s.root, "Shelf", {0, 500}, {900, 60}, false);
    const char* names[] = {"Cushion", "Pot", "Books"};
    for (int i = 0; i < 3; ++i) {
        // The x positions come out as -300, 0 and 300 for the cushion, the pot and the books.
        GameObject* item = Picture(s.root, names[i], {-300.0f + 300.0f * i, 640}, {220, 220});
        level->items.push_back(Draggable(item));
        Emitter(item);
    }
    level->guyAngry = Emitter(Picture(s.root, "GuyAngry", {0, -500}, {600, 400}, false));
    // Lies exactly where the angry man lies and stays hidden until Level294 swaps the two.
    level->guyHappy = Picture(s.root, "GuyHappy", {0, -500}, {600, 400}, false);
    level->guyHappy->SetActive(false);
    level->fallSound = Sound("level294_fall", 1.0f);
    level->guyAngerSound = Sound("level294_grumble", 1.0f);
}

}  // namespace

void RegisterLevel294(SceneRegistry& registry) {
    registry.Register("Level294", BuildLevel294);
    // The script waits for the win's effect before it turns the phone upright again, so the level
    // has seen the face-down phone by then and the script does not end with it still face down.
    content::RegisterSolution("Level294", "orientation FaceDown\nwaitfor Correct(Clone)\norientation Portrait\n");
}

}  // namespace stories

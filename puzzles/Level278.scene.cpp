// A traffic jam on a road drawn steeply uphill to the right, horns blaring; turned on its side,
// the phone levels the road and the cars roll away.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level278.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel278() {
    LevelScreen s = BeginLevel("level278_road");
    auto* level = s.level->AddComponent<game::Level278>();
    puzzles::scene::QuietSource(s.level, "level278_horns", 2.0f, true)->playOnAwake = true;
    // The front car, highest up the hill, first: it leaves first.
    for (int i = 0; i < 5; ++i)
        level->cars.push_back(
            Picture(s.root, "Car" + std::to_string(i + 1), {340 - i * 180.0f, -100 - i * 120.0f}, {170, 110}, false)->rectTransform());
    level->ses = Sound("level278_drive", 1.5f);
}

}  // namespace

void RegisterLevel278(SceneRegistry& registry) {
    registry.Register("Level278", BuildLevel278);
    content::RegisterSolution("Level278", "orientation LandscapeRight\nwaitfor Correct(Clone)\norientation Portrait\n");
}

}  // namespace stories

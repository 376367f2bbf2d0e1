// A building site: a kid walks along the lower beam, up the ramp and along the upper beam. Each
// beam has a gap; one lift platform, raised or lowered by hand, moves a plank in each gap.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level276.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel276() {
    LevelScreen s = BeginLevel("level276_site");
    auto* level = s.level->AddComponent<game::Level276>();
    puzzles::scene::QuietSource(s.level, "level276_steps", 1.0f, true);
    Picture(s.root, "LowerBeam", {0, -470}, {1000, 60}, false);
    Picture(s.root, "UpperBeam", {50, 30}, {1000, 60}, false);
    // The gaps sit halfway along the first and the last leg of the walk.
    level->triggers.push_back(Emitter(Group(s.root, "Gap0", {-50, -350}, {60, 60})));
    level->triggers.push_back(Emitter(Group(s.root, "Gap1", {50, 150}, {60, 60})));
    GameObject* lower = Group(s.root, "LowerGap", {-50, -480}, {160, 200});
    GameObject* platform = Picture(lower->transform(), "Platform", {0, 80}, {150, 40});
    game::DraggableItem* lift = Draggable(platform);
    lift->dragType = game::DraggableItem::DragType::Vertical;
    level->red2 = platform->rectTransform();
    GameObject* upper = Group(s.root, "UpperGap", {50, 20}, {160, 200});
    level->red1 = Picture(upper->transform(), "UpperPlank", {0, 80}, {150, 40}, false)->rectTransform();
    const Vector2 poses[] = {{-450, -350}, {350, -350}, {-350, 150}, {450, 150}};
    for (int i = 0; i < 4; ++i)
        level->kidPoses.push_back(Group(s.root, "KidPos" + std::to_string(i), poses[i], {20, 20})->transform());
    level->kid = Hitbox(Picture(s.root, "Kid", poses[0], {100, 150}, false));
    level->fallSound = Sound("level276_fall", 1.0f);
}

}  // namespace

void RegisterLevel276(SceneRegistry& registry) {
    registry.Register("Level276", BuildLevel276);
    // Up as it starts, for the first gap; down once he is on the ramp, for the second.
    content::RegisterSolution("Level276", "wait 1.3\ndrag Platform 490,470\n");
}

}  // namespace stories

// A sad face: the mouth's two corners hang down and can be pushed up with a finger.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level169.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel169() {
    LevelScreen s = BeginLevel("level169_face");
    auto* level = s.level->AddComponent<game::Level169>();
    Picture(s.root, "Face", {0, 200}, {900, 1000}, false);
    Picture(s.root, "MouthMiddle", {0, -80}, {200, 60}, false);
    GameObject* left = Picture(s.root, "MouthLeft", {-180, -110}, {160, 80}, false);
    GameObject* right = Picture(s.root, "MouthRight", {180, -110}, {160, 80}, false);
    level->mouthLeft = left->rectTransform();
    level->mouthRight = right->rectTransform();
    // Wider than the corners, so a finger finds them.
    level->mouthLeftBtn = puzzles::scene::PressButton(s.root, "MouthLeftHandle", {-180, -110}, {220, 180});
    level->mouthRightBtn = puzzles::scene::PressButton(s.root, "MouthRightHandle", {180, -110}, {220, 180});
    level->mouthSound = Sound("level169_squeak", 0.3f);
    level->simleSound = Sound("level169_smile", 1.0f);
}

}  // namespace

void RegisterLevel169(SceneRegistry& registry) {
    registry.Register("Level169", BuildLevel169);
    content::RegisterSolution("Level169", "swipe MouthLeftHandle up 200\nswipe MouthRightHandle up 200\n");
}

}  // namespace stories

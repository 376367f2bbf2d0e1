// A schoolyard: a small hero cornered by three bullies at the top of the screen.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "puzzles/Level256.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel256() {
    LevelScreen s = BeginLevel("level256_yard");
    auto* level = s.level->AddComponent<game::Level256>();
    level->hero = Picture(s.root, "Hero", {0, -550}, {300, 480}, false)->GetComponent<Image>();
    level->heroHappy = Sprite::Named("HeroHappy", 300, 480);
    for (int i = 0; i < 3; ++i) {
        GameObject* bully = Picture(s.root, "Bully" + std::to_string(i + 1), {(i - 1) * 330.0f, 350}, {300, 520}, false);
        level->bullies.push_back(bully->GetComponent<RectTransform>());
    }
    level->bullySad = Sprite::Named("BullySad", 280, 500);
    level->ses = Sound("level256_fall", 1.0f);
}

}  // namespace

void RegisterLevel256(SceneRegistry& registry) {
    registry.Register("Level256", BuildLevel256);
    // Upside down, the bullies fall away (up the screen) and the hero is left standing.
    content::RegisterSolution("Level256", "orientation PortraitUpsideDown\nwaitfor Correct(Clone)\norientation Portrait\n");
}

}  // namespace stories

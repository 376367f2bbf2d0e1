// A crying baby on the rug in front of a television showing the news; the remote lies by it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "puzzles/Level290.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel290() {
    LevelScreen s = BeginLevel("level290_livingroom");
    auto* level = s.level->AddComponent<game::Level290>();
    puzzles::scene::QuietSource(s.level, "level290_crying", 2.0f, true)->playOnAwake = true;
    level->tv = Picture(s.root, "Tv", {0, 450}, {700, 500}, false)->GetComponent<Image>();
    level->tv->SetSprite(Sprite::Named("NewsChannel", 700, 500));
    level->sportChannelSPrite = Sprite::Named("SportChannel", 700, 500);
    level->childChannelSPrite = Sprite::Named("ChildChannel", 700, 500);
    std::vector<Ref<GameObject>> baby = Looks(s.root, {"BabyCrying", "BabyHappy"}, {-150, -350}, {360, 360});
    level->babyCry = baby[0];
    level->babyHappy = baby[1];
    level->remote = puzzles::scene::PressButton(s.root, "Remote", {300, -500}, {150, 300});
    level->ses1 = Sound("level290_zap", 0.3f);
    level->ses2 = Sound("level290_zap2", 0.3f);
    level->babyLaughSound = Sound("level290_laugh", 1.5f);
}

}  // namespace

void RegisterLevel290(SceneRegistry& registry) {
    registry.Register("Level290", BuildLevel290);
    // The sport channel first, then one channel on.
    content::RegisterSolution("Level290", "tap Remote\nwait 0.2\ntap Remote\n");
}

}  // namespace stories

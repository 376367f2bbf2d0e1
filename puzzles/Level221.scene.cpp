// A race track: the hare in the upper lane, the tortoise in the lower, a finish line on the right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/Level221.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The hare covers 900 units in its default 2 s and the tortoise 600 in 4 s, so they draw level
// after 1 s at x 0. A shell swiped out well after that lies behind the hare.
void BuildLevel221() {
    LevelScreen s = BeginLevel("level221_track");
    auto* level = s.level->AddComponent<game::Level221>();
    Picture(s.root, "FinishLine", {450, -300}, {40, 500}, false);
    level->rabbitTarget = Group(s.root, "HareFinish", {450, -200})->transform();
    level->kapTarget = Group(s.root, "TortoiseFinish", {450, -400})->transform();
    GameObject* hare = Picture(s.root, "Hare", {-450, -200}, {180, 180}, false);
    level->rabbit = hare->transform();
    level->rabbitImage = hare->GetComponent<Image>();
    // Reports what enters the hare's trigger; Level221 uses this to notice the shell.
    level->rabbitTE = Emitter(hare);
    level->rabbitSuprised = Sprite::Named("HareSurprised", 180, 180);
    level->kap = Picture(s.root, "Tortoise", {-150, -400}, {200, 140}, false)->transform();
    // Starts on the tortoise at y -400. The swipe lifts it 150 to -250, where its 90 units of
    // height reach into the hare's 180 around -200.
    GameObject* shell = Picture(s.root, "Shell", {-150, -400}, {140, 90});
    // The trip handler ignores colliders without this tag.
    shell->SetTag("Player");
    Hitbox(shell);
    level->shell = Swipes(shell, 45.0f, 135.0f, 80.0f);
    level->slideSound = Sound("level221_slide", 0.4f);
    level->rabbitFallSound = Sound("level221_trip", 0.6f);
    level->victorySound = Sound("level221_victory", 1.5f);
}

}  // namespace

void RegisterLevel221(SceneRegistry& registry) {
    registry.Register("Level221", BuildLevel221);
    content::RegisterSolution("Level221", "swipe Shell up 200\n");
}

}  // namespace stories

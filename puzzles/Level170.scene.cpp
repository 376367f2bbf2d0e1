// A dark bedroom: a child in bed, a vampire at the bedside and a drawn curtain over the window.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level170.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel170() {
    // Gives the object back, so a picture can be made, hidden and assigned in one statement.
    auto Hidden = [](GameObject* go) {
        go->SetActive(false);
        return go;
    };
    LevelScreen s = BeginLevel("level170_bedroom");
    auto* level = s.level->AddComponent<game::Level170>();
    // The closed curtain, the vampire, the scared child and the darkness start visible and their
    // winning counterparts hidden; Level170::Open flips them all together.
    level->curtainLose = Picture(s.root, "CurtainClosed", {0, 450}, {800, 800}, false);
    // The closed curtain spans x from -400 to 400. The open ones keep only its outer parts, -400
    // to -100 on the left and 100 to 400 on the right.
    level->curtainWinLeft = Hidden(Picture(s.root, "CurtainOpenLeft", {-250, 450}, {300, 800}, false));
    level->curtainWinRight = Hidden(Picture(s.root, "CurtainOpenRight", {250, 450}, {300, 800}, false));
    level->wamipreLose = Picture(s.root, "Vampire", {250, -250}, {400, 700}, false);
    level->wampireWin = Hidden(Picture(s.root, "VampireBurnt", {250, -250}, {400, 700}, false));
    level->kidLose = Picture(s.root, "KidScared", {-250, -450}, {450, 400}, false);
    level->kidWin = Hidden(Picture(s.root, "KidSaved", {-250, -450}, {450, 400}, false));
    level->fronBlack = Picture(s.root, "Darkness", {0, 0}, {1080, 1920}, false);
    // The curtain's cord, above the dark.
    level->mouthLeftBtn = puzzles::scene::PressButton(s.root, "CurtainHandle", {0, 450}, {200, 300});
    level->curtainSound = Sound("level170_curtain", 0.8f);
}

}  // namespace

void RegisterLevel170(SceneRegistry& registry) {
    registry.Register("Level170", BuildLevel170);
    // A pull straight to the left reads as -90 degrees, the middle of the range that opens the
    // left curtain. A pull to the right would win as well.
    content::RegisterSolution("Level170", "swipe CurtainHandle left 300\n");
}

}  // namespace stories

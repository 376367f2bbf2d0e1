// A pan burning on the stove while a girl looks on; the stove's dial is turned up full.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level90_Akrep.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel90_Akrep() {
    LevelScreen s = BeginLevel("level90_kitchen");
    // The dial's pivot is read on the screen through the camera.
    puzzles::scene::CameraCanvas(s);
    GameObject* girl = Picture(s.root, "Girl", {-250, 450}, {420, 700}, false);
    Picture(s.root, "Stove", {0, -400}, {900, 500}, false);
    GameObject* pan = Picture(s.root, "Pan", {-100, -120}, {420, 160}, false);
    GameObject* burn = Picture(s.root, "Smoke", {-100, 80}, {360, 260}, false);
    GameObject* dial = Picture(s.root, "Dial", {300, -500}, {70, 240});
    dial->rectTransform()->SetPivot({0.5f, 0.1f});
    dial->transform()->SetEulerAngles({0.0f, 0.0f, -150.0f});
    dial->AddComponent<game::ButtonExtended>();
    puzzles::scene::QuietSource(dial, "level90_click", 0.5f, true);
    auto* level = dial->AddComponent<game::Level90_Akrep>();
    level->corrParent = s.level->transform();
    level->yanik = burn;
    level->tava = pan->GetComponent<Image>();
    level->tavaNice = Sprite::Named("PanNice", 420, 160);
    level->girl = girl->GetComponent<Image>();
    level->girlSmile = Sprite::Named("GirlSmile", 420, 700);
    level->tamSes = Sound("level90_done", 0.6f);
    level->gulSes = Sound("level90_laugh", 1.2f);
}

}  // namespace

void RegisterLevel90_Akrep(SceneRegistry& registry) {
    registry.Register("Level90_Akrep", BuildLevel90_Akrep);
    // The finger takes the dial and turns it back past straight up to the right.
    content::RegisterSolution("Level90_Akrep", "press Dial 900,800\nwait 0.2\nlift\n");
}

}  // namespace stories

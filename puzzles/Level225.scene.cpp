// A boy holding his umbrella out against a llama, and a small grey cloud over the llama.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level225.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel225() {
    LevelScreen s = BeginLevel("level225_meadow");
    auto* level = s.level->AddComponent<game::Level225>();
    level->cloud = puzzles::scene::PressButton(s.root, "Cloud", {-250, 650}, {400, 220});
    level->cloudImage = level->cloud->GetComponent<Image>();
    // One picture per press, in order: press 1 shows CloudGrey1 and press 5 CloudStorm, the same
    // press that uncovers the rain.
    for (const char* look : {"CloudGrey1", "CloudGrey2", "CloudGrey3", "CloudDark", "CloudStorm"})
        level->cloudSprites.push_back(Sprite::Named(look, 400, 220));
    GameObject* rain = Picture(s.root, "Rain", {-250, 300}, {360, 500});
    Draggable(rain);  // the shower drifts where the finger pushes it
    rain->SetActive(false);
    level->rain = rain;
    // An empty marker of which Level225 reads just the x. The shower starts at -250 and the line
    // stands at 100, so it must be pushed more than 350 to the right before the boy reacts.
    level->rainRef = Group(s.root, "RainLine", {100, 0})->transform();
    GameObject* llama = Picture(s.root, "Llama", {-300, -450}, {350, 500});
    level->lama = llama->AddComponent<game::ButtonExtended>();
    level->lamaImage = llama->GetComponent<Image>();
    level->lamaHappySprite = Sprite::Named("LlamaHappy", 350, 500);
    level->spit = Picture(s.root, "Spit", {-200, -300}, {80, 60}, false);
    level->spit->SetActive(false);
    // The first target lies short of the boy, at 130, and takes the spit while the umbrella isn't
    // lifted. The second shares his x of 300 and is used once it is.
    level->spitTarget1 = Group(s.root, "UmbrellaFront", {130, -300})->transform();
    level->spitTarget2 = Group(s.root, "BoyFace", {300, -250})->transform();
    level->boyImage = Picture(s.root, "Boy", {300, -450}, {300, 550}, false)->GetComponent<Image>();
    // The order matters to Level225, which reads entry 0 as umbrella lifted and entry 1 as spat
    // at.
    level->boySprites = {Sprite::Named("BoyUmbrellaUp", 300, 550), Sprite::Named("BoySpatAt", 300, 550)};
    level->lamaSpitSound = Sound("level225_spit", 0.5f);
    level->umbrellaUpSound = Sound("level225_umbrella", 0.5f);
    level->cloudSound = Sound("level225_thunder", 0.6f);
    level->angryBoySound = Sound("level225_angry", 1.0f);
}

}  // namespace

void RegisterLevel225(SceneRegistry& registry) {
    registry.Register("Level225", BuildLevel225);
    // The wait makes sure the fifth tap has brought out the shower before the drag takes hold of
    // it.
    content::RegisterSolution("Level225",
                              "tap Cloud\ntap Cloud\ntap Cloud\ntap Cloud\ntap Cloud\nwaitfor Rain\n"
                              "drag Rain 900,1300\ntap Llama\n");
}

}  // namespace stories

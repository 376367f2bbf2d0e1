// A boy with a daisy before a girl who has a leaf caught in her hair.
#include <cmath>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/Level196.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel196() {
    LevelScreen s = BeginLevel("level196_meadow");
    auto* level = s.level->AddComponent<game::Level196>();
    // Position matters: index 0 is the face at the start and the one Level196 tests for the laugh,
    // index 1 the face it ends on.
    level->botSprite = {Sprite::Named("BoyHopeful", 360, 700), Sprite::Named("BoySad", 360, 700)};
    level->girlSprite = {Sprite::Named("GirlShy", 360, 700), Sprite::Named("GirlSmiling", 360, 700)};
    level->boy = Picture(s.root, "Boy", {-280, -350}, {360, 700}, false)->GetComponent<Image>();
    // The toggle and the laugh test compare with this exact sprite, so the picture has to begin on
    // it for the faces to alternate properly.
    level->boy->SetSprite(level->botSprite[0]);
    level->girl = Picture(s.root, "Girl", {280, -350}, {360, 700}, false)->GetComponent<Image>();
    level->girl->SetSprite(level->girlSprite[0]);
    GameObject* daisy = Picture(s.root, "Daisy", {-200, 450}, {300, 300});
    // From -180 to 180 degrees takes in every direction, so a petal comes off whichever way the
    // daisy is swiped.
    level->daisy = Swipes(daisy, -180, 180, 100);
    Picture(daisy->transform(), "DaisyHeart", {0, 0}, {90, 90}, false);
    for (int n = 0; n < game::Level196::kPetals; ++n) {
        // The same angle formula as in Level196::Pluck, with radius 90 instead of 200, so each
        // petal flies straight outward from its place. Petal 0 stands at (0, 90) and petal 2 at
        // (90, 0), relative to the daisy.
        const float a = (45.0f * static_cast<float>(n) + 90.0f) * Mathf::Deg2Rad;
        GameObject* petal = Picture(daisy->transform(), "Petal" + std::to_string(n + 1),
                                    {-90.0f * std::cos(a), 90.0f * std::sin(a)}, {60, 100}, false);
        // Pushed in loop order, which becomes the plucking order: leaves[0] is Petal1.
        level->leaves.push_back(petal->rectTransform());
    }
    GameObject* leaf = Picture(s.root, "HairLeaf", {330, 30}, {100, 70});
    level->hairLeaf = Swipes(leaf, -180, 180, 60);
    level->leafSound = Sound("level196_pluck", 0.3f);
    level->laughSound = Sound("level196_boy_laugh", 0.8f);
    level->girlLaughSound = Sound("level196_girl_laugh", 1.0f);
}

}  // namespace

void RegisterLevel196(SceneRegistry& registry) {
    registry.Register("Level196", BuildLevel196);
    std::string script;
    // One swipe takes one petal, so the script needs exactly kPetals of them before the hair leaf
    // starts to respond.
    for (int n = 0; n < game::Level196::kPetals; ++n) script += "swipe Daisy down 200\n";
    content::RegisterSolution("Level196", script + "swipe HairLeaf right 150\n");
}

}  // namespace stories

// A cup of tea and, above it, a closed sugar jar on a shelf to its right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "puzzles/Level81.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

Prefab SugarCube() {
    Prefab picture = PicturePrefab("SugarCube", {60, 60});
    // The lambda keeps its own copy of picture, because the prefab holding it outlives this call.
    return Prefab("SugarCube", [picture] {
        GameObject* go = picture.builder()();
        go->AddComponent<BoxCollider2D>()->SetSizeToRect(true);
        // The body has to be on the cube's root object: ThrowOne looks it up there and applies no
        // force without it.
        go->AddComponent<Rigidbody2D>()->SetGravityScale(60.0f);  // canvas pixels: a visible fall
        return go;
    });
}

void BuildLevel81() {
    LevelScreen s = BeginLevel("level81_tea");
    auto* level = s.level->AddComponent<game::Level81>();
    // The source goes on the level's object and not on the lid, because the click handler in
    // Level81 looks for it beside itself.
    puzzles::scene::QuietSource(s.level, "level81_lid", 0.4f);
    Picture(s.root, "Cup", {-250, -500}, {360, 300}, false);
    Picture(s.root, "Jar", {250, 200}, {300, 380}, false);
    Button* lid = puzzles::scene::TapButton(s.root, "Lid", {250, 420}, {320, 100});
    level->openBtn = lid;
    // The lid's image and its button share one object, so the sprites below replace the picture
    // that was tapped.
    level->kap = lid->GetComponent<Image>();
    // Used in falling order: kap3 when the lid is opened, kap2 at the first throw and kap1 at the
    // second, after which it stays.
    level->kap3 = Sprite::Named("LidOpen", 320, 100);
    level->kap2 = Sprite::Named("JarTwoLeft", 320, 100);
    level->kap1 = Sprite::Named("JarOneLeft", 320, 100);
    // Left of the lid's centre but still within its span, which runs from x 90 to 410; the cubes
    // fly off to the left from here.
    level->throwPoint = Group(s.root, "JarMouth", {150, 420}, {20, 20})->transform();
    level->sugarPrefab = SugarCube();
    // Forces act in canvas pixels here, like the gravity above, so this is eighty times the
    // default of 500.
    level->throwPower = 40000.0f;
}

}  // namespace

void RegisterLevel81(SceneRegistry& registry) {
    registry.Register("Level81", BuildLevel81);
    // Portrait between the turns is required, or Update would stay in a Dropped state. The waits
    // give Update frames in which to see each orientation, since one that came and went between
    // two frames would be missed.
    content::RegisterSolution("Level81",
                              "tap Lid\nwait 0.2\n"
                              "orientation LandscapeLeft\nwait 0.3\norientation Portrait\nwait 0.3\n"
                              "orientation LandscapeLeft\nwait 0.3\norientation Portrait\nwait 0.3\n"
                              "orientation LandscapeLeft\nwaitfor Correct(Clone)\norientation Portrait\n");
}

}  // namespace stories

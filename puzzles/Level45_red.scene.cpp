// A bull dozing in a field; a red cape hangs on the fence far from it, and a bare pole stands
// in the middle of the field.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "puzzles/Level45_red.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel45_red() {
    LevelScreen s = BeginLevel("level45_red_field");
    GameObject* bull = Picture(s.root, "Bull", {-250, -500}, {400, 300}, false);
    Zone(s.root, "Pole", {250, 200}, {80, 400});
    GameObject* field = Group(s.root, "Field", {0, 0}, {1080, 1920});
    GameObject* cape = Hitbox(Picture(field->transform(), "RedCape", {300, 700}, {220, 260}));
    cape->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Draggable(cape);
    puzzles::scene::QuietSource(cape, "level45_red_snort", 1.0f);
    cape->AddComponent<game::Level45_red>()->bull = bull->transform();
}

}  // namespace

void RegisterLevel45_red(SceneRegistry& registry) {
    registry.Register("Level45_red", BuildLevel45_red);
    // Hung on the pole in the bull's sight.
    content::RegisterSolution("Level45_red", "drag RedCape Pole\n");
}

}  // namespace stories

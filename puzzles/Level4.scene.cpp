// A closed flower in a pot under a sky where four clouds cover the sun.
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "puzzles/Level4.h"
#include "puzzles/Level4_Sun.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel4() {
    LevelScreen s = BeginLevel("level4_garden");
    s.level->AddComponent<game::Level4>();
    GameObject* sun = Target(s.root, "Sun", {0, 550}, {300, 300});
    sun->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* level = sun->AddComponent<game::Level4_Sun>();
    std::vector<Ref<GameObject>> flower = Looks(s.root, {"FlowerClosed", "FlowerOpen"}, {0, -500}, {300, 500});
    level->flowerClose = flower[0];
    level->flowerOpen = flower[1];
    // Each cloud overlaps the sun: four contacts that end as the clouds are pulled away.
    const Vector2 clouds[] = {{-110, 640}, {110, 640}, {-110, 460}, {110, 460}};
    for (int i = 0; i < 4; ++i) Draggable(Hitbox(Picture(s.root, "Cloud" + std::to_string(i + 1), clouds[i], {260, 160})));
}

}  // namespace

void RegisterLevel4(SceneRegistry& registry) {
    registry.Register("Level4", BuildLevel4);
    content::RegisterSolution("Level4", "drag Cloud1 150,1000\ndrag Cloud2 930,1000\ndrag Cloud3 150,700\ndrag Cloud4 930,700\n");
}

}  // namespace stories

// A cat meowing in front of a closed door that would open if the house were on its side. The
// door, once open, gives onto the cat's way out: its collider is what the doorway waits for.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "puzzles/Level23_red.h"
#include "puzzles/Level33.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel33() {
    LevelScreen s = BeginLevel("level33_hall");
    auto* level = s.level->AddComponent<game::Level33>();
    puzzles::scene::QuietSource(s.level, "level33_door", 1.0f);
    // The way out behind the door: the library's contact target, passed when the door's
    // collider appears on it.
    GameObject* wall = Group(s.root, "Wall", {0, 250}, {600, 900});
    GameObject* doorway = Target(wall->transform(), "Doorway", {0, 0}, {300, 600});
    doorway->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    doorway->AddComponent<game::Level23_red>()->corr = puzzles::scene::EffectPrefab("DoorCorrect", 3.0f);
    GameObject* door = Hitbox(Picture(wall->transform(), "Door", {0, 0}, {340, 640}, false));
    door->SetTag("Player");
    door->GetComponent<BoxCollider2D>()->SetEnabled(false);
    level->door = door->GetComponent<Image>();
    level->doorOpen = Sprite::Named("DoorOpen", 340, 640);
    level->kedi = Picture(s.root, "Cat", {0, -500}, {300, 300}, false)->GetComponent<Image>();
    level->kediSmile = Sprite::Named("CatSmiling", 300, 300);
    level->miyav = Sound("level33_meow", 1.0f);
}

}  // namespace

void RegisterLevel33(SceneRegistry& registry) {
    registry.Register("Level33", BuildLevel33);
    content::RegisterSolution("Level33",
                              "orientation LandscapeLeft\nwaitfor DoorCorrect(Clone)\norientation Portrait\n");
}

}  // namespace stories

// A boy and his sad dog in the garden; a bone lies by the fence, a shovel leans on it and a
// heap of earth rises in the lawn.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "puzzles/Level69.h"
#include "puzzles/Level69_bone.h"
#include "puzzles/Level69_shovel.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Switches the object off and hands it back, so a picture can be built, hidden and stored in one
// expression.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

void BuildLevel69() {
    LevelScreen s = BeginLevel("level69_garden");
    auto* level = s.level->AddComponent<game::Level69>();
    GameObject* garden = Group(s.root, "Garden", {0, 0}, {kWidth, kHeight});
    // The heap and the hole share one place and size, so switching one off and the other on looks
    // like digging.
    level->bump = Target(garden->transform(), "Heap", {300, -250}, {260, 160});
    // The tags tell the two tools apart: the shovel answers only to "Player", the bone only to
    // "Enemy". Swapping or dropping a tag would leave that tool without effect.
    level->bump->SetTag("Player");
    level->hole = Hidden(Picture(garden->transform(), "Hole", {300, -250}, {260, 160}, false));
    level->dog = Target(garden->transform(), "Dog", {-250, 100}, {340, 300});
    level->dog->SetTag("Enemy");
    level->dog2 = Hidden(Picture(garden->transform(), "HappyDog", {-250, 100}, {340, 300}, false));
    GameObject* kid = Picture(garden->transform(), "Boy", {200, 450}, {280, 480}, false);
    level->kid = kid->GetComponent<Image>();
    level->kidHappy = Sprite::Named("BoyHappy", 280, 480);
    GameObject* smile = Hidden(Picture(garden->transform(), "BoySmiling", {200, 450}, {280, 480}, false));

    // Yard stands between the garden and the tools for a reason: the bone shows its win effect
    // under its grandparent, which is Garden only while this extra level exists.
    GameObject* yard = Group(garden->transform(), "Yard", {0, 0}, {kWidth, kHeight});
    GameObject* bone = Hitbox(Picture(yard->transform(), "Bone", {300, -700}, {220, 100}));
    // A kinematic body is moved by the drag and not by gravity, yet still takes part in trigger
    // contacts.
    bone->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Draggable(bone);
    auto* b = bone->AddComponent<game::Level69_bone>();
    b->dog = level->dog;
    b->dog2 = level->dog2;
    b->kid = kid;
    b->kidSmile = smile;
    GameObject* shovel = Hitbox(Picture(yard->transform(), "Shovel", {-300, -700}, {140, 320}));
    shovel->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Draggable(shovel);
    auto* dig = shovel->AddComponent<game::Level69_shovel>();
    dig->hole = level->hole;
    dig->bump = level->bump;
}

}  // namespace

void RegisterLevel69(SceneRegistry& registry) {
    registry.Register("Level69", BuildLevel69);
    // The bone alone solves the level; digging with the shovel is optional.
    content::RegisterSolution("Level69", "drag Bone Dog\n");
}

}  // namespace stories

// A workshop: a walnut, a brick, a pillow and a heavy anvil. The walnut rests on the wooden
// board; the anvil, let go above it, falls and cracks it.
#include <memory>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level116.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A piece that lifts off its shadow while dragged: the shadow first, then its picture.
GameObject* Piece(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject* piece = Group(parent, name, at, size);
    Picture(piece->transform(), name + "Shadow", {0, -size.y * 0.45f}, {size.x, size.y * 0.2f}, false);
    Picture(piece->transform(), name + "Picture", {}, size);
    Draggable(piece);
    return piece;
}

void BuildLevel116() {
    LevelScreen s = BeginLevel("level116_workshop");
    Picture(s.root, "Board", {0, -200}, {420, 80}, false);
    Zone(s.root, "BoardSpot", {0, -130}, {160, 120})->SetTag("Player");
    GameObject* ketSpot = Group(s.root, "WalnutOnBoard", {0, -120});
    Zone(s.root, "AboveBoard", {0, 300}, {240, 240})->SetTag("Enemy");
    GameObject* fall = Group(s.root, "AnvilFall", {0, -40});

    auto* level = s.level->AddComponent<game::Level116>();
    level->brid = Piece(s.root, "Brick", {-330, -700}, {200, 120})->GetComponent<game::DraggableItem>();
    level->epil = Piece(s.root, "Pillow", {330, -700}, {220, 140})->GetComponent<game::DraggableItem>();
    GameObject* walnut = Piece(s.root, "Walnut", {-300, 600}, {110, 110});
    Emitter(walnut);
    level->ket = walnut->GetComponent<game::DraggableItem>();
    level->ketImage = walnut->transform()->GetChild(1);
    GameObject* anvil = Piece(s.root, "Anvil", {300, 600}, {260, 180});
    Emitter(anvil);
    level->anvil = anvil->GetComponent<game::DraggableItem>();
    level->ketOnTaht = ketSpot->transform();
    level->anvilFallPos = fall->transform();

    auto states = std::make_shared<AnimatorController>("Level116Crack");
    states->AddState("idle", {"level116_idle", 1.0f, true});
    states->AddState("anim", {"level116_crack", 1.5f});
    s.level->AddComponent<Animator>()->SetController(states);
}

}  // namespace

void RegisterLevel116(SceneRegistry& registry) {
    registry.Register("Level116", BuildLevel116);
    content::RegisterSolution("Level116", "drag Walnut BoardSpot\ndrag Anvil AboveBoard\n");
}

}  // namespace stories

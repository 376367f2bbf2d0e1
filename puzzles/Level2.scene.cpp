// A birthday table: three candles on a cake, and the question "light everything" written above
// it. A hand holds out a lit torch.
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "puzzles/Level2.h"
#include "puzzles/Level2_Burner.h"
#include "puzzles/Level2_Mesale.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The flame starts inactive, so it is in the scene but unseen until something switches it on.
GameObject* Flame2(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject* flame = Picture(parent, name, at, size, false);
    flame->SetActive(false);
    return flame;
}

void BuildLevel2() {
    LevelScreen s = BeginLevel("level2_kitchen");
    s.level->AddComponent<game::Level2>();
    Picture(s.root, "Cake", {0, -100}, {700, 400}, false);
    std::vector<Ref<GameObject>> flames;
    for (int i = 0; i < 3; ++i) {
        // Candles stand at x -220, 0 and 220, and each flame 140 above its candle, at y 320.
        const Vector2 at{-220.0f + 220.0f * i, 180};
        GameObject* candle = Target(s.root, "Candle" + std::to_string(i + 1), at, {80, 200});
        candle->SetTag("Enemy");
        auto* burner = candle->AddComponent<game::Level2_Burner>();
        GameObject* flame = Flame2(s.root, "Flame" + std::to_string(i + 1), at + Vector2{0, 140}, {70, 100});
        burner->burnPoints.push_back(flame);
        flames.push_back(flame);
    }
    // The word "everything" of the question is a burner too: it lights every flame.
    GameObject* word = Target(s.root, "Everything", {0, 650}, {600, 160});
    word->SetTag("Enemy");
    auto* everything = word->AddComponent<game::Level2_Burner>();
    everything->isEverything = true;
    // Copies the list, so it must come after the loop has filled it. The word's burner ends up
    // with four flames, the three shared with the candles and its own, while each candle's burner
    // keeps just one.
    everything->burnPoints = flames;
    everything->burnPoints.push_back(Flame2(s.root, "EverythingFlame", {0, 650}, {640, 200}));
    GameObject* hand = Picture(s.root, "Hand", {330, -650}, {260, 260}, false);
    GameObject* torch = Hitbox(Picture(s.root, "Torch", {300, -520}, {120, 300}));
    torch->SetTag("Player");
    // Kinematic, so gravity and collisions don't move the torch; it goes where the drag puts it.
    torch->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Draggable(torch);
    torch->AddComponent<game::Level2_Mesale>()->mesaleTutan = hand;
}

}  // namespace

// One drag is enough for the solution because the word's burner holds the candles' flames too; no
// candle has to be visited by itself.
void RegisterLevel2(SceneRegistry& registry) {
    registry.Register("Level2", BuildLevel2);
    content::RegisterSolution("Level2", "drag Torch Everything\n");
}

}  // namespace stories

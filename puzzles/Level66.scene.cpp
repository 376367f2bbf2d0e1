// A fat wallet lies zipped shut on the table; new banknotes are tucked inside it.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level66.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel66() {
    LevelScreen s = BeginLevel("level66_table");
    auto* level = s.level->AddComponent<game::Level66>();
    puzzles::scene::QuietSource(s.level, "level66_zip", 0.8f);
    level->newMoneys = Picture(s.root, "Banknotes", {0, 0}, {500, 300}, false);
    level->newMoneys->SetActive(false);
    game::ButtonExtended* wallet = puzzles::scene::PressButton(s.root, "Wallet", {0, -150}, {420, 300});
    wallet->gameObject()->AddComponent<Button>()->SetInteractable(false);
    auto states = std::make_shared<AnimatorController>("Level66Wallet");
    states->AddState("idle", {"level66_shut", 1.0f, true});
    states->AddState("anim", {"level66_open", 0.8f});
    wallet->gameObject()->AddComponent<Animator>()->SetController(states);
    level->walletBtn = wallet;
}

}  // namespace

void RegisterLevel66(SceneRegistry& registry) {
    registry.Register("Level66", BuildLevel66);
    // Held and pulled up to the left, let go, then tapped open.
    content::RegisterSolution("Level66", "press Wallet 390,1110\nlift\ntap Wallet\n");
}

}  // namespace stories

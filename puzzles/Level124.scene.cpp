// A crocodile lying with its jaws ajar and a wallet on its tongue. The jaws stay open only while
// a finger props them; the hand at the bottom reaches in with another finger.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level124.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel124() {
    LevelScreen s = BeginLevel("level124_river");
    auto* level = s.level->AddComponent<game::Level124>();
    GameObject* croc = Picture(s.root, "Crocodile", {0, 300}, {900, 500}, false);
    Hitbox(croc);
    croc->SetTag("Enemy");
    level->croc = croc->GetComponent<Image>();
    level->crocOpen = Sprite::Named("Crocodile", 900, 500);
    level->crocClose = Sprite::Named("CrocodileBiting", 900, 500);
    GameObject* wallet = Picture(s.root, "Wallet", {0, 300}, {160, 110}, false);
    Hitbox(wallet);
    wallet->SetTag("Player");
    wallet->GetComponent<BoxCollider2D>()->SetEnabled(false);
    level->wallet = wallet->GetComponent<BoxCollider2D>();
    level->crocBtn1 = puzzles::scene::PressButton(s.root, "UpperJaw", {-350, 620}, {180, 140});
    level->crocBtn2 = puzzles::scene::PressButton(s.root, "LowerJaw", {-350, -20}, {180, 140});
    GameObject* hand = Picture(s.root, "Hand", {250, -700}, {180, 220});
    Draggable(hand)->supportMultiTouch = true;  // the other hand props the jaws
    level->hand = Emitter(hand);
    s.level->AddComponent<AudioSource>()->clip = Sound("level124_snap", 0.5f);
    s.level->GetComponent<AudioSource>()->playOnAwake = false;
}

}  // namespace

void RegisterLevel124(SceneRegistry& registry) {
    registry.Register("Level124", BuildLevel124);
    content::RegisterSolution("Level124", "press UpperJaw\ndrag Hand Wallet\nlift\n");
}

}  // namespace stories

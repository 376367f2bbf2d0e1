// A crying baby in its cot; a gentle rub on the tummy calms it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level110.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel110() {
    LevelScreen s = BeginLevel("level110_nursery");
    Picture(s.root, "Cot", {0, -300}, {900, 600}, false);
    auto* level = s.level->AddComponent<game::Level110>();
    auto* baby = puzzles::scene::PressButton(s.root, "Baby", {0, 0}, {520, 620});
    level->glass1Btn = baby;
    // The button's own Image is the picture that turns into the smile, so the object that is
    // rubbed is also the one that changes.
    level->bebe = baby->GetComponent<Image>();
    level->bebeSmile = Sprite::Named("BabySmile", 520, 620);
    level->gozyasi = Picture(s.root, "Tears", {0, 180}, {300, 120}, false);
    level->gaz = Picture(s.root, "Burp", {200, 380}, {200, 160}, false);
    // Hidden until the win, when Level110 shows it and hides the tears.
    level->gaz->SetActive(false);
    level->smileSound = Sound("level110_giggle", 1.5f);
    // It sits on the level's own object because Level110 fetches it from there with GetComponent
    // and reuses it for the giggle.
    auto* cry = s.level->AddComponent<AudioSource>();
    cry->clip = Sound("level110_cry", 2.0f);
    cry->loop = true;
    level->mousePosThreshold = 3.0f;
}

}  // namespace

void RegisterLevel110(SceneRegistry& registry) {
    registry.Register("Level110", BuildLevel110);
    // One drag of 2.5 s leaves a margin over the 2 s needed; split into two halves it would fail,
    // since a release clears the time.
    content::RegisterSolution("Level110", "drag Baby 540,100 2.5\n");
}

}  // namespace stories

// Three children jumping on the sofa at bedtime, their parents watching, and a moon to hang in
// the dark window.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "puzzles/Level210.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel210() {
    LevelScreen s = BeginLevel("level210_living_room");
    auto* level = s.level->AddComponent<game::Level210>();
    // The source sits on the level's own object because the level finds it there with
    // GetComponent, to stop it when the children run and play it again on arrival.
    puzzles::scene::QuietSource(s.level, "level210_giggles", 2.0f, true)->playOnAwake = true;
    // This is what the moon has to touch, and the moon snaps to its position. The moon starts at
    // (350, 200), well clear of it, so no contact happens before a drag.
    Zone(s.root, "Window", {-250, 600}, {300, 300});
    level->sleep = Picture(s.root, "Yawn", {250, 650}, {160, 120}, false);
    level->momface = Picture(s.root, "Mom", {-350, -550}, {250, 450}, false)->GetComponent<Image>();
    level->dadFqace = Picture(s.root, "Dad", {350, -550}, {250, 450}, false)->GetComponent<Image>();
    level->momHappy = Sprite::Named("MomHappy", 250, 450);
    level->dadSad = Sprite::Named("DadSad", 250, 450);
    // Child and bed share an index, so the two lists must grow together. The children stand at x
    // -220, 0 and 220 and run to -330, 0 and 330, without crossing paths.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        level->kids.push_back(Picture(s.root, "Kid" + n, {(i - 1) * 220.0f, -100}, {180, 300}, false)->rectTransform());
        level->kidsTargetPos.push_back(Group(s.root, "Bed" + n, {(i - 1) * 330.0f, 250})->transform());
    }
    GameObject* moon = Picture(s.root, "Moon", {350, 200}, {160, 160});
    Draggable(moon);
    level->yele = Emitter(moon);
    level->slideSoudn = Sound("level210_run", 1.5f);
}

}  // namespace

void RegisterLevel210(SceneRegistry& registry) {
    registry.Register("Level210", BuildLevel210);
    content::RegisterSolution("Level210", "drag Moon Window\n");
}

}  // namespace stories

// A clown's cups game on a table: three cups shuffled, a clown with a red nose watching.
#include <memory>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level156.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel156() {
    LevelScreen s = BeginLevel("level156_circus");
    auto* level = s.level->AddComponent<game::Level156>();
    game::ButtonExtended* clown = puzzles::scene::PressButton(s.root, "Clown", {0, 500}, {500, 600});
    level->palyacoBtn = clown;
    level->paly = clown->GetComponent<Image>();
    level->paly2 = Sprite::Named("ClownNoNose", 500, 600);
    Picture(s.root, "Table", {0, -450}, {1000, 300}, false);
    for (int i = 0; i < 3; ++i) {
        // The cup rests below its slot's middle and is lifted to just above it.
        GameObject* slot = Group(s.root, "CupSlot" + std::to_string(i + 1), {-320.0f + 320.0f * i, -250}, {260, 300});
        level->bardaks.push_back(
            puzzles::scene::PressButton(slot->transform(), "Cup" + std::to_string(i + 1), {0, -120}, {220, 260}));
    }
    // Lit while the cups wait for a choice.
    GameObject* light = Picture(s.root, "Spotlight", {0, -250}, {1000, 400}, false);
    light->SetActive(false);
    level->bardakSound = Sound("level156_cup", 0.4f);
    level->palyacoSound = Sound("level156_honk", 0.6f);

    AnimationClip shuffle{"level156_cups_shuffle", 2.5f};
    shuffle.AddEvent(0.0f, "CupsDown");
    shuffle.AddEvent(2.5f, "AnimDone");
    auto states = std::make_shared<AnimatorController>("Level156Cups");
    states->AddState("anim", shuffle);
    auto* anim = s.level->AddComponent<Animator>();
    anim->SetController(states);
    std::vector<Ref<game::ButtonExtended>> cups = level->bardaks;
    Ref<GameObject> lit = light;
    anim->BindEvent("CupsDown", [cups, lit] {
        if (lit) lit->SetActive(false);
        for (const Ref<game::ButtonExtended>& cup : cups)
            if (cup) cup->gameObject()->rectTransform()->SetAnchoredPosition({0, -120});
    });
    anim->BindEvent("AnimDone", level, &game::Level156::AnimDone);
    anim->BindEvent("AnimDone", [lit] {
        if (lit) lit->SetActive(true);
    });
}

}  // namespace

void RegisterLevel156(SceneRegistry& registry) {
    registry.Register("Level156", BuildLevel156);
    // The clown's nose once the shuffle has ended, then every cup.
    content::RegisterSolution("Level156",
                              "waitfor Spotlight\ntap Clown\ntap Cup1\ntap Cup2\ntap Cup3\n");
}

}  // namespace stories

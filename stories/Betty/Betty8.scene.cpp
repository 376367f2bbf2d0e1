// A garden at dusk: Betty sleeps on the grass under a street lamp, a tree stands at the right with
// a bird singing on its long branch, and a few fruits lie in the grass at the bottom. The branch
// bends when pressed and breaks at the third press; the bird then sits on the lamp above her.
#include <string>
#include <utility>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty8.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildBetty8() {
    LevelScreen s = BeginLevel("betty8_garden");
    auto* level = s.level->AddComponent<game::Betty8>();
    Picture(s.root, "Tree", {420, 200}, {260, 1400}, false);
    Picture(s.root, "Lamp", {-300, -120}, {120, 820}, false);
    GameObject* perch = Group(s.root, "BirdTarget", {-250, 350});

    // The branch grows from the trunk: its pivot sits there, so it bends from the trunk.
    GameObject* branch = Picture(s.root, "Branch", {400, 420}, {440, 70});
    branch->rectTransform()->SetPivot({1.0f, 0.5f});
    GameObject* fallen = Group(s.root, "BranchDown", {180, -720});

    GameObject* bird = Picture(s.root, "Bird", {170, 520}, {140, 120}, false);
    bird->GetComponent<Image>()->SetSprite(Sprite::Named("Bird", 140, 120));
    GameObject* note = Picture(bird->transform(), "Sign", {70, 100}, {60, 60}, false);
    GameObject* ass = Group(bird->transform(), "BirdAss", {-40, -50}, {20, 20});
    GameObject* beak = Group(bird->transform(), "BirdMouth", {60, 10}, {20, 20});

    GameObject* betty = Picture(s.root, "Betty", {-260, -470}, {440, 200}, false);
    GameObject* closed = Picture(betty->transform(), "EyesClosed", {50, 60}, {100, 30}, false);
    std::vector<Ref<GameObject>> open;
    const std::pair<const char*, float> eyes[] = {{"EyeOpenLeft", 25.0f}, {"EyeOpenRight", 75.0f}};
    for (const auto& [name, x] : eyes) {
        GameObject* eye = Picture(betty->transform(), name, {x, 60.0f}, {40, 40}, false);
        eye->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
        eye->SetActive(false);
        open.emplace_back(eye);
    }
    GameObject* onFace = Picture(betty->transform(), "PooOnFace", {50, 90}, {70, 50}, false);
    onFace->SetActive(false);
    GameObject* face = Group(s.root, "PooTarget", {-210, -390});
    GameObject* poo = Picture(s.root, "Poo", {0, 0}, {50, 50}, false);
    poo->SetActive(false);

    for (int i = 0; i < 6; ++i) {
        GameObject* fruit = Picture(s.root, "fruit" + std::to_string(i + 1), {-375.0f + 150.0f * i, -800.0f}, {110, 110});
        Hitbox(fruit);
        Draggable(fruit);
    }

    auto* wings = s.level->AddComponent<AudioSource>();
    wings->clip = Sound("betty8_wings", 1.0f);
    wings->loop = true;
    wings->playOnAwake = false;
    level->blinkAudio = Sound("betty8_blink", 0.5f);
    level->eatAudio = Sound("betty8_eat", 0.5f);
    level->otmeAudio = Sound("betty8_song", 2.0f);
    level->poopAudio = Sound("betty8_poop", 0.6f);
    level->dalBreakAudio = Sound("betty8_branch_breaks", 0.8f);
    level->dalPressAudio = Sound("betty8_branch_creaks", 0.4f);
    level->birdAss = ass->transform();
    level->sign = note;
    level->pooOnFace = onFace;
    level->eyeClosed = closed;
    level->eyesOpen = open;
    level->dal = branch->AddComponent<game::ButtonExtended>();
    level->dalTarget = fallen->rectTransform();
    level->bird = Emitter(bird);
    level->bird1 = Sprite::Named("Bird", 140, 120);
    level->bird2 = Sprite::Named("BirdFlying", 180, 110);
    level->birdTarget = perch->transform();
    level->birdMouth = beak->transform();
    level->poo = poo->rectTransform();
    level->pooTarget = face->transform();
}

}  // namespace

void RegisterBetty8(SceneRegistry& registry) {
    registry.Register("Betty8", BuildBetty8);
    content::RegisterSolution("Betty8",
                              "tap Branch\ntap Branch\ntap Branch\nwaitfor Sign\n"
                              "drag fruit1 Bird\ndrag fruit2 Bird\ndrag fruit3 Bird\n");
}

}  // namespace stories

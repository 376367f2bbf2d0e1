// A lion sleeps on Tom's dinner in the meadow; moles pop out of four holes in the grass, one at a
// time. Stones plug the holes; when only one hole is left, its mole comes up right under the
// lion's nose and the frightened lion runs off.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/Tom/Tom18.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A mole standing on its hole's rim: it grows up from its bottom edge (80 out, 0 in).
GameObject* Mole(Transform* parent, const std::string& name, Vector2 rim, float height) {
    GameObject* mole = Picture(parent, name, rim, {110, height});
    mole->rectTransform()->SetPivot({0.5f, 0.0f});
    return mole;
}

void BuildTom18() {
    LevelScreen s = BeginLevel("tom18_meadow");
    auto* level = s.level->AddComponent<game::Tom18>();
    GameObject* lion1 = Picture(s.root, "Lion", {200, 560}, {460, 320}, false);
    GameObject* lion2 = Picture(s.root, "LionScared", {200, 560}, {460, 320}, false);
    lion2->SetActive(false);
    GameObject* lion3 = Picture(s.root, "Lion3", {200, 580}, {460, 320}, false);
    lion3->SetActive(false);
    GameObject* special = Mole(s.root, "SpecialMole", {-20, 480}, 0.0f);
    GameObject* meat = Picture(s.root, "Meat", {260, 470}, {180, 110});
    Draggable(meat)->SetEnabled(false);
    const float xs[] = {-390, -130, 130, 390};
    for (int i = 0; i < 4; ++i) {
        const Vector2 at{xs[i], -60};
        GameObject* hole = Zone(s.root, "Hole" + std::to_string(i + 1), at, {150, 70});
        hole->SetTag("Player");
        Picture(hole->transform(), "HoleRim" + std::to_string(i + 1), {}, {150, 70}, false);
        level->holes.emplace_back(hole);
        GameObject* mole = Mole(s.root, "Mole" + std::to_string(i + 1), at, i == 0 ? 80.0f : 0.0f);
        auto* button = mole->AddComponent<game::ButtonExtended>();
        button->interactable = i == 0;
        level->moles.emplace_back(button);
    }
    for (int i = 0; i < 3; ++i) {
        GameObject* stone = Picture(s.root, "Stone" + std::to_string(i + 1),
                                    {-250.0f + 250.0f * static_cast<float>(i), -560}, {130, 100});
        Draggable(stone);
        level->stones.emplace_back(Emitter(stone));
    }
    GameObject* tom = Target(s.root, "TomSide", {-300, -820}, {240, 200});
    GameObject* face = Picture(tom->transform(), "TomFace", {0, 40}, {150, 130}, false);

    level->iceriAudio = Sound("tom18_mole_in", 0.4f);
    level->disariAudio = Sound("tom18_mole_out", 0.4f);
    level->scareAudio = Sound("tom18_scare", 0.8f);
    level->kukreAudio = Sound("tom18_roar", 1.2f);
    level->specialMole = special->rectTransform();
    level->lion1 = lion1;
    level->lion2 = lion2;
    level->lion3 = lion3->rectTransform();
    level->tomFace = face->GetComponent<Image>();
    level->tomHappySprite = Sprite::Named("tom18_tom_happy", 150, 130);
    level->meat = Emitter(meat);
}

}  // namespace

void RegisterTom18(SceneRegistry& registry) {
    registry.Register("Tom18", BuildTom18);
    // The first mole sent down, and three holes plugged before the next one comes up.
    content::RegisterSolution("Tom18",
                              "tap Mole1\ndrag Stone1 Hole1\ndrag Stone2 Hole2\ndrag Stone3 Hole3\n"
                              "waitfor Lion3\ndrag Meat TomSide\n");
}

}  // namespace stories

// A street at night with an open drain in the middle under its lid. Four vampire guards stand in a
// row at the top and come for Joe, who waits at the bottom. With the lid off, a guard that runs
// over the drain turns into a bat for two seconds and flees; Joe catches the bats.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe18.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe18() {
    LevelScreen s = BeginLevel("smithjoe18_street");
    Transform* root = s.level->transform();
    GameObject* drain = Picture(root, "Drain", {0, 100}, {300, 150}, false);
    GameObject* street = Group(root, "Street", {}, {kWidth, kHeight});
    GameObject* lid = Picture(root, "sewerLid", {0, 100}, {280, 130});
    Hitbox(lid);
    Draggable(lid);

    auto* level = s.level->AddComponent<game::SmithJoe18>();
    const float xs[] = {-120.0f, -40.0f, 40.0f, 120.0f};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* guard = Group(street->transform(), "enemy" + n, {xs[i], 750}, {80, 160});
        Hitbox(guard);
        auto* vamp = guard->AddComponent<game::SmithJoe18Vamp>();
        vamp->vamp = Picture(guard->transform(), "Vampire" + n, {}, {80, 160}, false);
        GameObject* bat = Picture(guard->transform(), "Bat" + n, {0, 20}, {110, 70}, false);
        vamp->face1 = Picture(bat->transform(), "Bat" + n + "Face", {}, {40, 30}, false);
        vamp->face2 = Picture(bat->transform(), "Bat" + n + "FaceDead", {}, {40, 30}, false);
        vamp->face2->SetActive(false);
        bat->SetActive(false);
        vamp->bat = bat;
        vamp->expPrefab = PicturePrefab("Puff", {140, 140});
        vamp->dieAudio = Sound("smithjoe18_bat_dies", 0.6f);
        level->guards.push_back(vamp);
        level->items.push_back(guard->rectTransform());
    }
    GameObject* joe = Picture(street->transform(), "Joe", {0, -650}, {150, 260});
    GameObject* face = Picture(joe->transform(), "JoeFace", {0, 90}, {100, 90}, false);
    Draggable(joe);
    auto* steps = joe->AddComponent<AudioSource>();
    steps->clip = Sound("smithjoe18_steps", 1.0f);
    steps->loop = true;
    steps->playOnAwake = false;
    level->items.push_back(joe->rectTransform());

    level->joe = Emitter(joe);
    level->sewer = Emitter(drain);
    level->joeFace = face->GetComponent<Image>();
    level->joeHappySprite = Sprite::Named("smithjoe18_joe_happy", 100, 90);
    level->AS = steps;
    level->turnAudio = Sound("smithjoe18_to_bat", 0.6f);
}

}  // namespace

void RegisterSmithJoe18(SceneRegistry& registry) {
    registry.Register("SmithJoe18", BuildSmithJoe18);
    // The lid off, Joe waits; the guards run over the drain, and he catches each bat.
    content::RegisterSolution("SmithJoe18",
                              "drag sewerLid 900,300\n"
                              "while SmithJoe18\n"
                              "drag Joe Bat1 0.2\ndrag Joe Bat2 0.2\ndrag Joe Bat3 0.2\ndrag Joe Bat4 0.2\n"
                              "end\n");
}

}  // namespace stories

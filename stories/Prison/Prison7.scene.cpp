// Night in the cell: the searchlight hangs at the top of the window and sweeps the upper half
// of the cell from the left wall to the bed; the guard watches through the bars at the top left.
// The chisel lies on the shelf at the top right, the toilet stands in the dark bottom left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison7.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison7() {
    LevelScreen s = BeginLevel("prison7_night");
    GameObject* cop = Picture(s.root, "Cop", {-380, 720}, {220, 380}, false);
    GameObject* sign = Picture(cop->transform(), "Disclaimer", {0, 250}, {140, 140}, false);
    sign->transform()->SetLocalScale({0, 0, 0});
    Picture(s.root, "Shelf", {430, 520}, {260, 40}, false);
    GameObject* andy = Picture(s.root, "Andy", {250, -350}, {300, 620}, false);
    std::vector<Ref<GameObject>> faces = Looks(andy->transform(), {"AndyFace1", "AndyFace2"}, {0, 220}, {160, 160});
    GameObject* toilet = Picture(s.root, "Toilet", {-300, -650}, {260, 300});
    Zone(s.root, "chiselTrig", {-300, -620}, {200, 200});
    GameObject* inToilet = Picture(s.root, "ChiselInToilet", {-300, -600}, {60, 120}, false);
    inToilet->SetActive(false);
    GameObject* chisel = Picture(s.root, "Chisel", {450, 640}, {70, 220});
    Draggable(chisel);
    // The beam turns about the lamp: from low at the left (-85 degrees) over to the bed (+20).
    GameObject* beam = Target(s.root, "light", {0, 900}, {220, 900});
    beam->GetComponent<Image>()->raycastTarget = false;
    beam->rectTransform()->SetPivot({0.5f, 1.0f});
    beam->transform()->SetLocalEulerAngles({0, 0, -85});

    auto* level = s.level->AddComponent<game::Prison7>();
    level->closeAudio = Sound("prison7_close", 0.4f);
    level->openAudio = Sound("prison7_open", 0.4f);
    level->light = beam->rectTransform();
    level->chisel = Emitter(chisel);
    level->toiletClosed = Sprite::Named("prison7_toilet_closed", 260, 300);
    level->toiletOpen = Sprite::Named("prison7_toilet_open", 260, 300);
    level->toilet = toilet->GetComponent<Image>();
    level->toilet->SetSprite(level->toiletClosed);
    level->btn = toilet->AddComponent<game::ButtonExtended>();
    level->chiselInToilet = inToilet;
    level->face1 = faces[0];
    level->face2 = faces[1];
    level->cop = cop->rectTransform();
    level->disclaimer = sign->transform();
}

}  // namespace

void RegisterPrison7(SceneRegistry& registry) {
    registry.Register("Prison7", BuildPrison7);
    // The lid opened; the chisel carried down the far right wall, where the beam never reaches,
    // and across the dark floor into the bowl; the lid then shuts on it.
    content::RegisterSolution("Prison7",
                              "tap Toilet\n"
                              "drag Chisel 1060,1600\n"
                              "drag Chisel 1060,900\n"
                              "drag Chisel chiselTrig\n"
                              "waitfor ChiselInToilet\n"
                              "tap Toilet\n");
}

}  // namespace stories

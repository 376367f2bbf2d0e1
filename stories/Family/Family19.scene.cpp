// The living room at night, ready for the family photo. The father sits sulking in the middle
// of the sofa, his bottle on the shelf at the right; the two children stand either side of him
// with their hair all over the place; the comb lies on the carpet. The lamp by the sofa is off
// and the room is dark; the camera stands on its tripod at the bottom.
#include <string>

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
#include "stories/Family/Family19.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A child before and after combing; the uncombed one carries the comb's collider.
void Kid(Transform* root, const std::string& name, Vector2 at, Ref<GameObject>& uncombed, Ref<GameObject>& combed) {
    uncombed = Hitbox(Picture(root, name, at, {240, 380}, false));
    GameObject* done = Picture(root, "Kid" + name.substr(3) + "Combed", at, {240, 380}, false);
    done->SetActive(false);
    combed = done;
}

void BuildFamily19() {
    LevelScreen s = BeginLevel("family19_living_room");
    auto* level = s.level->AddComponent<game::Family19>();
    auto* combing = s.level->AddComponent<AudioSource>();
    combing->clip = Sound("family19_comb", 0.6f);
    combing->playOnAwake = false;
    Picture(s.root, "Sofa", {0, 80}, {1000, 360}, false);
    GameObject* sad = Hitbox(Picture(s.root, "dadsad", {0, 250}, {260, 420}, false));
    GameObject* happy = Picture(s.root, "DadHappy", {0, 250}, {260, 420}, false);
    happy->SetActive(false);
    Kid(s.root, "kid1", {-300, 0}, level->kid1, level->kid1_2);
    Kid(s.root, "kid2", {300, 0}, level->kid2, level->kid2_2);
    Picture(s.root, "Shelf", {400, 640}, {240, 40}, false);
    GameObject* bottle = Picture(s.root, "Bottle", {400, 720}, {80, 140});
    Draggable(bottle);
    GameObject* comb = Picture(s.root, "Comb", {-250, -620}, {170, 60});
    GameObject* darkness = Picture(s.root, "Darkness", {0, 0}, {kWidth, kHeight}, false);
    darkness->GetComponent<Image>()->SetColor(Color(0.0f, 0.0f, 0.1f, 0.7f));
    // The lamp stays over the dark, where it can be found.
    GameObject* off = Picture(s.root, "LampOff", {-420, 420}, {140, 300});
    GameObject* on = Picture(s.root, "LampOn", {-420, 420}, {140, 300});
    on->SetActive(false);
    GameObject* camera = Picture(s.root, "Camera", {0, -760}, {220, 260});
    GameObject* flash = Picture(s.root, "Flash", {0, 0}, {kWidth, kHeight}, false);
    flash->GetComponent<Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    GameObject* frame = Picture(s.root, "PhotoFrame", {0, 0}, {kWidth, kHeight}, false);
    frame->GetComponent<Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
    GameObject* photo = Picture(frame->transform(), "Photo", {0, 100}, {800, 600}, false);
    frame->SetActive(false);

    level->photoAudio = Sound("family19_photo", 0.5f);
    level->lampAudio = Sound("family19_lamp", 0.2f);
    level->darkness2 = frame->GetComponent<Image>();
    level->photo = photo->transform();
    level->darkenss = darkness;
    level->lampClosed = off->AddComponent<game::ButtonExtended>();
    level->lampOpen = on->AddComponent<game::ButtonExtended>();
    level->biberon = Emitter(bottle);
    level->dadSad = sad;
    level->dadHappy = happy;
    level->flash = flash->GetComponent<Image>();
    level->cam = camera->AddComponent<game::ButtonExtended>();
    level->canvas = s.canvas->rectTransform();
    level->comb = Draggable(comb);
    Emitter(comb);
}

// Strokes of the comb to and fro across a child at screen height y, from x0 to x1.
std::string Strokes(int x0, int x1, int y, int count) {
    std::string script = "drag Comb " + std::to_string(x0) + "," + std::to_string(y) + " 0.4\n";
    for (int i = 0; i < count; ++i)
        script += "drag Comb " + std::to_string(i % 2 ? x0 : x1) + "," + std::to_string(y) + " 0.3\n";
    return script;
}

}  // namespace

void RegisterFamily19(SceneRegistry& registry) {
    registry.Register("Family19", BuildFamily19);
    // The lamp on, the bottle to the father, both children combed with brisk strokes, the photo.
    content::RegisterSolution("Family19", "tap LampOff\n"
                                          "drag Bottle dadsad\n" +
                                              Strokes(170, 310, 1010, 10) + "waitfor Kid1Combed\n" +
                                              Strokes(770, 910, 1010, 10) + "waitfor Kid2Combed\n" +
                                              "tap Camera\n");
}

}  // namespace stories

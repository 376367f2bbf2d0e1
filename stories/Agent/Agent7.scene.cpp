// The crime scene on a desk: a glass, a lamp and the villain's phone, a jar of print powder and
// the brush beside it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIParticle.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent7.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// One object on the desk; its clean and its printed picture share the same place and size, so the
// swap does not shift it.
struct Evidence {
    const char* name;
    const char* prints;
    Vector2 at;
    Vector2 size;
};

// Agent7::Update wins on the object named "phone", so that name has to stay.
constexpr Evidence kEvidence[] = {
    {"glass", "GlassPrints", {-300, 350}, {180, 260}},
    {"lamp", "LampPrints", {300, 450}, {220, 400}},
    {"phone", "PhonePrints", {0, -150}, {300, 200}},
};

void BuildAgent7() {
    LevelScreen s = BeginLevel("agent7_desk");
    auto* level = s.level->AddComponent<game::Agent7>();
    for (const Evidence& e : kEvidence) {
        GameObject* clean = Target(s.root, e.name, e.at, e.size);
        GameObject* printed = Picture(s.root, e.prints, e.at, e.size, false);
        // The prints wait inactive until the level puts them in place of the clean object.
        printed->SetActive(false);
        // Both lists grow in the same pass, which gives an object and its prints the same index.
        level->kids.push_back(clean);
        level->kids2.push_back(printed);
    }
    // Agent7::Touch knows the jar by this name.
    Target(s.root, "powder", {-330, -650}, {200, 200});
    GameObject* brush = Picture(s.root, "Comb", {300, -650}, {120, 220});
    // Agent7::Start looks up the TriggerEmitter on the brush; without it no touch would reach the
    // level.
    Emitter(brush);
    Draggable(brush);
    GameObject* dust = Group(s.root, "Dust", {300, -650}, {160, 160});
    auto* particles = dust->AddComponent<UIParticle>();
    particles->SetEnabled(false);

    // The source sits on the level's own object because Agent7::Start fetches it from there. It
    // loops and stays silent at first, since Update starts and stops it with the strokes.
    auto* brushing = s.level->AddComponent<AudioSource>();
    brushing->clip = Sound("agent7_brushing", 1.0f);
    brushing->loop = true;
    brushing->playOnAwake = false;
    level->fircaAudio = Sound("agent7_dip", 0.4f);
    level->part = particles;
    level->canvas = s.canvas->rectTransform();
    level->comb = brush->GetComponent<game::DraggableItem>();
    // The brush's first sprite is kept so that Update can put it back when the powder is used up.
    level->comb1 = brush->GetComponent<Image>()->sprite();
    level->comb2 = Sprite::Named("CombPowdered", 120, 220);
}

}  // namespace

void RegisterAgent7(SceneRegistry& registry) {
    registry.Register("Agent7", BuildAgent7);
    // A dip in the powder, then quick strokes over the phone until its prints show.
    content::RegisterSolution("Agent7",
                              "drag Comb powder\n"
                              "drag Comb phone\n"
                              "while Agent7\n"
                              "drag Comb 460,810 0.3\n"
                              "drag Comb 620,810 0.3\n"
                              "end\n");
}

}  // namespace stories

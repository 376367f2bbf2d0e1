// The mad scientist's laboratory. Smith has his phone in his hand; the test tubes, the jar of
// zorbels and the formula on the board each want a photograph. The third one makes the scientist
// stop short and pull his lever: a cage drops over Smith.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel6.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Creates the pictures first and the level component last, because the component's fields are
// filled with references to them.
void BuildSmithJoeBigzorbel6() {
    LevelScreen s = BeginLevel("bigzorbel6_laboratory");
    GameObject* tube = Picture(s.root, "TestTubes", {-300, 300}, {220, 260}, false);
    GameObject* jar = Picture(s.root, "ZorbelJar", {60, 340}, {220, 240}, false);
    GameObject* formula = Picture(s.root, "Formula", {320, 640}, {320, 200}, false);
    std::vector<Ref<GameObject>> ticks;
    // Listed in the order of the targets, each up and to the right of its own: the test tubes at
    // (-300, 300) get their tick at (-200, 420).
    const Vector2 tickAt[] = {{-200, 420}, {160, 460}, {460, 740}};
    for (int i = 0; i < 3; ++i) {
        GameObject* tick = Picture(s.root, "Tick" + std::to_string(i + 1), tickAt[i], {80, 80}, false);
        // Must start hidden, since OnTarget takes a visible tick as a photograph already made and
        // ignores the contact.
        tick->SetActive(false);
        ticks.emplace_back(tick);
    }
    GameObject* scientist = Picture(s.root, "BigZorbel", {300, -40}, {280, 520}, false);
    // Only lends its position: the scientist slides here from (300, -40), 130 to the right and 80
    // down.
    GameObject* lever = Group(s.root, "BigZorbelLastPos", {430, -120});
    GameObject* smith = Picture(s.root, "Smith", {-260, -560}, {300, 600}, false);
    GameObject* raised = Picture(smith->transform(), "SmithArmRaised", {110, 120}, {120, 200}, false);
    raised->SetActive(false);
    GameObject* down = Picture(smith->transform(), "SmithArmDown", {110, 20}, {80, 220}, false);
    GameObject* other = Picture(smith->transform(), "SmithArmOther", {-110, 20}, {80, 220}, false);
    // OnTarget compares this exact name, lower case included.
    GameObject* phone = Picture(s.root, "phone", {-150, -600}, {90, 160});
    // Drawn at 0.6 of its size, 54 by 96, until the first drag sets the scale to one.
    phone->transform()->SetLocalScale({0.6f, 0.6f, 1.0f});
    // Shares Smith's x of -260, because the fall changes only y, from 1200 down to -560.
    GameObject* cage = Picture(s.root, "Cage", {-260, 1200}, {420, 520}, false);
    GameObject* flash = Picture(s.root, "Flash", {0, 0}, {kWidth, kHeight}, false);
    // Clear until a photograph sets it to opaque white, which then fades back to zero alpha.
    flash->GetComponent<Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    auto* hum = s.level->AddComponent<AudioSource>();
    hum->clip = Sound("bigzorbel_lab_hum", 6.0f);
    hum->loop = true;

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel6>();
    level->phone = Draggable(phone);
    Emitter(phone);
    level->tube = Emitter(tube);
    level->zorbels = Emitter(jar);
    level->formul = Emitter(formula);
    level->ticks = ticks;
    // The order is fixed by OnPhonePicked: it swaps index 1 for index 0 and hides index 2.
    level->arms = {raised, down, other};
    level->flashImage = flash->GetComponent<Image>();
    level->lab = hum;
    level->bigZorbel = scientist->transform();
    level->bigZorbelLastPos = lever->transform();
    level->trap = cage->transform();
    level->smith = smith->transform();
    level->fotoCekme = Sound("bigzorbel_camera_shutter", 0.4f);
    level->madScientistStop = Sound("bigzorbel_scientist_stop", 0.8f);
    level->kapiAcilma = Sound("bigzorbel_trap_door", 0.8f);
}

}  // namespace

void RegisterSmithJoeBigzorbel6(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel6", BuildSmithJoeBigzorbel6);
    // Each photograph once the flash of the last has gone.
    content::RegisterSolution("SmithJoeBigzorbel6",
                              "drag phone TestTubes\nwaitfor Tick1\ndrag phone ZorbelJar\nwaitfor Tick2\n"
                              "drag phone Formula\n");
}

}  // namespace stories

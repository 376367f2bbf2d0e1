// The roof of a train running along the coast, the sea scrolling by below. Smith's agent and Joe
// crouch on the wagon roof, the vampire stands tall behind them. A roadside sign comes at them
// from the front; dragged up or down, it knocks off whoever it meets first.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RawImage.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe11.h"
#include "stories/SmithJoe2/SmithJoe29.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe29() {
    LevelScreen s = BeginLevel("smithjoe29_coast_train");
    Transform* root = s.level->transform();
    GameObject* sea = Group(root, "Sea", {0, -700}, {kWidth, 520});
    auto* seaImage = sea->AddComponent<RawImage>();
    seaImage->SetTexture(Texture::Create("smithjoe29_sea", 1080, 520));
    seaImage->raycastTarget = false;
    Picture(root, "WagonRoof", {0, -470}, {kWidth, 60}, false);
    // Crouching heroes reach up to -150, the vampire to +50.
    Target(root, "agent", {-60, -300}, {130, 300});
    Target(root, "Joe2", {140, -300}, {130, 300});
    Target(root, "dracula", {-330, -200}, {150, 500});
    // Its height: over the heroes' heads and into the vampire's face.
    Group(root, "OverTheHeads", {0, -40});
    GameObject* target = Group(root, "SignTarget", {-700, -200});
    GameObject* sign = Picture(root, "Sign", {470, -200}, {120, 60});
    Emitter(sign);
    Draggable(sign)->dragType = game::DraggableItem::DragType::Vertical;

    auto* level = s.level->AddComponent<game::SmithJoe29>();
    level->sign = sign->GetComponent<game::TriggerEmitter>();
    level->signTarget = target->rectTransform();
    auto* scroll = s.level->AddComponent<game::SmithJoe11Sea>();
    scroll->im = seaImage;
    scroll->speed = 0.05f;
    level->sea = scroll;
    level->levHaUzaAudio = Sound("smithjoe29_sign_up", 0.4f);
    level->levHaKisalAudio = Sound("smithjoe29_sign_down", 0.4f);
    level->hitHeadAudio = Sound("smithjoe29_bonk", 0.4f);
    level->fallAudio = Sound("smithjoe29_fall", 1.0f);
}

}  // namespace

void RegisterSmithJoe29(SceneRegistry& registry) {
    registry.Register("SmithJoe29", BuildSmithJoe29);
    content::RegisterSolution("SmithJoe29", "drag Sign OverTheHeads\n");
}

}  // namespace stories

// Above the sea by a cliff. The bad guys' helicopter hovers with Smith hanging from a rope below
// it; he can swing left and right. A shark circles in the water. Swung against the cliff's sharp
// rocks Smith cuts his hand; a drop of his blood in the water sends the shark leaping for the
// helicopter's skid.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe11.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe11() {
    LevelScreen s = BeginLevel("smithjoe11_sky");
    Transform* root = s.level->transform();
    GameObject* sea = Group(root, "Sea", {0, -700}, {kWidth, 520});
    auto* seaImage = sea->AddComponent<RawImage>();
    seaImage->SetTexture(Texture::Create("smithjoe11_sea", 1080, 520));
    seaImage->raycastTarget = false;
    Picture(root, "Cliff", {-440, -100}, {260, 1100}, false);
    Picture(root, "Rocks", {-330, 260}, {80, 200}, false);

    GameObject* copter = Picture(root, "Helicopter", {150, 680}, {420, 220}, false);
    GameObject* skid = Picture(copter->transform(), "CopterLeg", {0, -120}, {300, 30}, false);
    Picture(root, "Rope", {150, 430}, {10, 280}, false);
    GameObject* smith = Picture(root, "Smith", {150, 200}, {150, 300});
    auto* swing = Draggable(smith);
    swing->dragType = game::DraggableItem::DragType::Horizontal;

    GameObject* blood = Picture(root, "Blood", {-250, 170}, {70, 90});
    Emitter(blood);
    Draggable(blood);
    blood->SetActive(false);
    Zone(root, "bloodTrig", {120, -470}, {700, 80});

    GameObject* shark = Picture(root, "Shark", {-100, -640}, {300, 140}, false);
    GameObject* water = Picture(shark->transform(), "SharkWater", {0, -40}, {340, 80}, false);
    Tweens::AnchorPosX(shark->rectTransform(), 350.0f, 3.0f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetId("shark");

    auto* level = s.level->AddComponent<game::SmithJoe11>();
    level->smith = smith->rectTransform();
    level->blood = blood;
    level->shark = shark;
    level->sharkWater = water;
    level->copterLeg = skid;
    level->bloodAudio = Sound("smithjoe11_cut", 0.5f);
    level->jumpAudio = Sound("smithjoe11_shark_jump", 1.0f);
    auto* scroll = s.level->AddComponent<game::SmithJoe11Sea>();
    scroll->im = seaImage;
    scroll->speed = 0.05f;
}

}  // namespace

void RegisterSmithJoe11(SceneRegistry& registry) {
    registry.Register("SmithJoe11", BuildSmithJoe11);
    content::RegisterSolution("SmithJoe11", "drag Smith Rocks\nwaitfor Blood\ndrag Blood bloodTrig\n");
}

}  // namespace stories

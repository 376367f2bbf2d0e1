// The living room. The vacuum cleaner stands in the middle with its dust container clipped on
// its side; dirt lies about the carpet, one piece under the sofa at the top; the boy's toy car
// lies on the floor at the left, and the basket waits in the top right corner.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family13.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFamily13() {
    LevelScreen s = BeginLevel("family13_living_room");
    auto* level = s.level->AddComponent<game::Family13>();
    auto mom = Looks(s.root, {"MomAngry", "MomHappy"}, {-330, 700}, {260, 420});
    Zone(s.root, "basketTrig", {380, 720}, {220, 220});
    Picture(s.root, "Basket", {380, 720}, {220, 220}, false);
    GameObject* hidden = Target(s.root, "dirtHidden", {120, 330}, {80, 60});
    GameObject* sofa = Picture(s.root, "Sofa", {60, 330}, {520, 240});
    Draggable(sofa)->dragType = game::DraggableItem::DragType::Horizontal;
    Target(s.root, "toy", {-380, -120}, {130, 90});
    const Vector2 dirt[] = {{-300, -500}, {-100, -500}, {100, -500}, {300, -500},
                            {-300, -760}, {0, -760},    {300, -760}};
    for (int i = 0; i < 7; ++i) Target(s.root, "dirt" + std::to_string(i + 1), dirt[i], {80, 60});
    GameObject* vacuum = Picture(s.root, "Vacuum", {0, -120}, {180, 240});
    Draggable(vacuum);
    GameObject* nozzle = Group(vacuum->transform(), "Nozzle", {0, -110}, {40, 40});
    GameObject* container = Picture(s.root, "Container", {150, -140}, {110, 150});
    Draggable(container);

    level->emptyAudio = Sound("family13_empty", 0.8f);
    auto* running = s.level->AddComponent<AudioSource>();
    running->clip = Sound("family13_vacuum", 2.0f);
    running->loop = true;
    level->wacoomAudio = running;
    level->tozYutAudio = Sound("family13_suck", 0.5f);
    level->vacum = Emitter(vacuum);
    level->point = nozzle->transform();
    level->hazne = Emitter(container);
    level->hazneEmptySprite = Sprite::Named("family13_container_empty", 110, 150);
    level->hazneFullSprite = Sprite::Named("family13_container_full", 110, 150);
    container->GetComponent<Image>()->SetSprite(level->hazneEmptySprite);
    level->sofa = sofa->rectTransform();
    level->hiddenDirt = hidden->GetComponent<Collider2D>();
    level->sad = mom[0];
    level->happy = mom[1];
}

}  // namespace

void RegisterFamily13(SceneRegistry& registry) {
    registry.Register("Family13", BuildFamily13);
    // Four pieces, the full container into the basket, the sofa pushed aside, four more.
    content::RegisterSolution("Family13",
                              "drag Vacuum dirt2\ndrag Vacuum dirt1\ndrag Vacuum dirt3\ndrag Vacuum dirt4\n"
                              "wait 1\n"
                              "drag Container basketTrig 0.6\n"
                              "wait 1.5\n"
                              "drag Sofa 240,1290\n"
                              "drag Vacuum dirtHidden\ndrag Vacuum dirt5\ndrag Vacuum dirt6\ndrag Vacuum dirt7\n");
}

}  // namespace stories

// Joe's bedroom at night, a big spider on the wall. Joe's arrows miss it every time; his slipper,
// small under the bed, is pulled out to full size and slapped onto the spider.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe11.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildJoe11() {
    LevelScreen s = BeginLevel("joe11_bedroom");
    Transform* root = s.level->transform();
    auto* level = s.level->AddComponent<game::Joe11>();
    GameObject* spider = Picture(root, "spider", {220, 520}, {220, 220}, false);
    Hitbox(spider);
    GameObject* dead = Picture(root, "SpiderDead", {220, 520}, {220, 220}, false);
    auto* emitter = dead->AddComponent<game::AnimationEventEmitter>();
    auto* dying = dead->AddComponent<Animation>();
    dying->clip = AnimationClip("joe11_spider_dies", 0.8f);
    dying->clip.AddEvent(0.8f, "_AnimationEnded");
    dying->BindEvent("_AnimationEnded", emitter, &game::AnimationEventEmitter::_AnimationEnded);
    dead->SetActive(false);
    GameObject* joe = Picture(root, "Joe", {-330, 180}, {200, 320});
    GameObject* face = Picture(joe->transform(), "JoeFace", {0, 110}, {120, 110}, false);
    GameObject* arrow = Picture(root, "Arrow", {-200, 220}, {150, 30}, false);
    GameObject* arrowTarget = Group(root, "ArrowTarget", {480, 880});
    // The slipper under the bed, and over it the spot the finger pulls it out by.
    GameObject* spot = Group(root, "SlipperSpot", {-260, -640}, {300, 300});
    GameObject* slipper = Picture(spot->transform(), "Slipper", {}, {300, 150});
    slipper->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
    Emitter(slipper);
    auto* slipperDrag = Draggable(slipper);
    slipperDrag->SetEnabled(false);
    GameObject* pull = Picture(spot->transform(), "SlipperChild", {}, {200, 200});
    pull->GetComponent<Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    Draggable(pull);
    level->spider = spider;
    level->spiderDead = emitter;
    level->slipper = slipperDrag;
    level->slipperChild = pull->rectTransform();
    level->joe = joe->AddComponent<game::ButtonExtended>();
    level->arrow = arrow->rectTransform();
    level->arrowTarget = arrowTarget->rectTransform();
    level->joeFace = face->GetComponent<Image>();
    level->joeHappy = Sprite::Named("joe11_joe_face_happy", 120, 110);
    level->spiderAudio = Sound("joe11_spider_hiss", 1.0f);
    level->hitAudio = Sound("joe11_slap", 0.4f);
    level->fallAudio = Sound("joe11_spider_fall", 0.6f);
}

}  // namespace

void RegisterJoe11(SceneRegistry& registry) {
    registry.Register("Joe11", BuildJoe11);
    // Pulled about 340 px out (full size at 250), then the slipper onto the spider.
    content::RegisterSolution("Joe11", "drag SlipperChild 560,520 0.6\ndrag Slipper spider\n");
}

}  // namespace stories

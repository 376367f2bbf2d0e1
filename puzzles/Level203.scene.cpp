// A crying kid reaching for a balloon, a limp balloon and a pump: only a balloon pumped up big
// enough fits the kid's hand.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level203.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel203() {
    LevelScreen s = BeginLevel("level203_park");
    auto* level = s.level->AddComponent<game::Level203>();
    puzzles::scene::QuietSource(s.level, "level203_crying", 2.0f, true)->playOnAwake = true;
    GameObject* kid = Picture(s.root, "Kid", {-250, 300}, {400, 700}, false);
    puzzles::scene::QuietSource(kid, "level203_giggle", 1.5f);
    level->kid = kid->GetComponent<Image>();
    level->kidHappy = Sprite::Named("KidHappy", 400, 700);
    level->target = Zone(s.root, "KidHand", {0, 500}, {220, 220})->GetComponent<BoxCollider2D>();
    GameObject* balloon = Picture(s.root, "Balloon", {250, -450}, {200, 240});
    Draggable(balloon);
    level->item = Emitter(balloon);
    // Each pump blows the balloon up a quarter more (a bound button event).
    auto* pump = puzzles::scene::PressButton(s.root, "Pump", {250, -750}, {220, 220});
    Ref<Transform> grown = balloon->transform();
    pump->onPress.AddListener([grown] {
        if (grown && grown->localScale().x < 2.0f) Tweens::Scale(grown.get(), grown->localScale().x + 0.25f, 0.1f);
    });
    level->smileSound = Sound("level203_smile", 0.8f);
}

}  // namespace

void RegisterLevel203(SceneRegistry& registry) {
    registry.Register("Level203", BuildLevel203);
    content::RegisterSolution("Level203", "tap Pump\nwait 0.2\ntap Pump\nwait 0.3\ndrag Balloon KidHand\n");
}

}  // namespace stories

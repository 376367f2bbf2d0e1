// A man stuck behind four sliding doors, two small ones in front of two big ones.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level162.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel162() {
    LevelScreen s = BeginLevel("level162_corridor");
    Picture(s.root, "Man", {0, -100}, {400, 900}, false);
    auto* level = s.level->AddComponent<game::Level162>();
    // Builds one panel at the shared height and returns its RectTransform, which SendAway reads
    // for the x position.
    auto panel = [&](const char* name, float x, float width, bool locked) {
        GameObject* go = Picture(s.root, name, {x, -100}, {width, 1200});
        game::DraggableItem* drag = Draggable(go);
        // The component stays on the panel, only switched off, so Level162::Update can find it and
        // enable it when the small panel on that side has gone.
        if (locked) drag->SetEnabled(false);
        return go->rectTransform();
    };
    // The big ones first: the small ones are drawn over them.
    level->leftBig = panel("LeftBig", -200, 420, true);
    level->rightBig = panel("RightBig", 200, 420, true);
    // Starting at -120 it must travel just over 300 to pass the -420 limit; a big one from -200
    // needs just over 220.
    level->leftSmall = panel("LeftSmall", -120, 260, false);
    level->rightSmall = panel("RightSmall", 120, 260, false);
    level->outSCreenSound = Sound("level162_slide", 0.6f);
    level->sound1 = Sound("level162_help", 1.5f);
    level->sound2 = Sound("level162_relief", 1.5f);
    level->sound3 = Sound("level162_thanks", 1.0f);

    AnimationClip out{"level162_man_out", 2.5f};
    // The event times fall inside the 2.5 second clip, with Win at its very end so that both
    // sounds come before it.
    out.AddEvent(0.5f, "PlayRahat").AddEvent(1.5f, "PlaySound").AddEvent(2.5f, "Win");
    auto states = std::make_shared<AnimatorController>("Level162Man");
    states->AddState("idle", {"level162_man_idle", 1.0f, true});
    // The state name has to match the one Level162::Update plays.
    states->AddState("anim", out);
    // On the level's own object, where Update looks for it.
    auto* anim = s.level->AddComponent<Animator>();
    anim->SetController(states);
    // The bound names must equal the event names in the clip; the level is won through the "Win"
    // one.
    anim->BindEvent("PlayRahat", level, &game::Level162::PlayRahat);
    anim->BindEvent("PlaySound", level, &game::Level162::PlaySound);
    anim->BindEvent("Win", level, &game::Level162::Win);
}

}  // namespace

void RegisterLevel162(SceneRegistry& registry) {
    registry.Register("Level162", BuildLevel162);
    // The small panels go first because the big ones are locked until then. The targets lie 480 to
    // either side of x 540, beyond the 420 limit.
    content::RegisterSolution("Level162", "drag LeftSmall 60,860\ndrag RightSmall 1020,860\n"
                                          "drag LeftBig 60,860\ndrag RightBig 1020,860\n");
}

}  // namespace stories

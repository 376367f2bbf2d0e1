// Jack at his locker at the bottom of the screen, two small thought bubbles over his head and
// room above for a big one; three question marks float at the top.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates4.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using promdates::Look;
using promdates::Part;

void BuildPromDates4() {
    LevelScreen s = BeginLevel("promdates4_hallway");
    auto* level = s.level->AddComponent<game::PromDates4>();
    Picture(s.root, "Jack", {0, -520}, {300, 600}, false);
    GameObject* bubble1 = Picture(s.root, "Bubble1", {-260, -60}, {200, 160}, false);
    level->bubble1 = Emitter(bubble1);
    // Must start disabled: OnBubble reads an enabled question as a full bubble and would refuse
    // the mark.
    level->question1 = Look(bubble1->transform(), "Question1", {}, {70, 110}, false);
    GameObject* bubble2 = Picture(s.root, "Bubble2", {260, -60}, {200, 160}, false);
    level->bubble2 = Emitter(bubble2);
    level->question2 = Look(bubble2->transform(), "Question2", {}, {70, 110}, false);
    // Built with Part because the level shows the whole object. It spans y 120 to 540, clear of
    // the small bubbles, which end at 20, and of the marks, which begin at 650.
    level->jackBubble = Part(s.root, "JackBubble", {0, 330}, {620, 420}, false);

    const float xs[] = {-330.0f, 0.0f, 330.0f};
    // Three marks for two bubbles leave one spare. They are named draggableQuestion1 to
    // draggableQuestion3, and OnBubble looks for the common part of the name.
    for (int i = 0; i < 3; ++i)
        level->questionMarks.emplace_back(Draggable(
            Hitbox(Picture(s.root, "draggableQuestion" + std::to_string(i + 1), {xs[i], 720}, {90, 140}))));

    level->sokme = Sound("promdates4_sokme", 0.3f);
    level->yerlesme = Sound("promdates4_yerlesme", 0.5f);
    level->birlesme = Sound("promdates4_birlesme", 0.8f);
}

}  // namespace

// The solution uses marks 1 and 3, since the number plays no part in the check.
void RegisterPromDates4(SceneRegistry& registry) {
    registry.Register("PromDates4", BuildPromDates4);
    content::RegisterSolution("PromDates4", "drag draggableQuestion1 Bubble1\ndrag draggableQuestion3 Bubble2\n");
}

}  // namespace stories

// The classroom before the essay is due: two lockers at the top (glue in the first), Megan at
// her desk at the left with her glasses broken in two in front of her and her blank paper,
// and Regina at the right with a blank paper of her own.
#include <memory>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/Fitness/FitnessKit.h"
#include "stories/HighSchool/HighSchool20.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool20() {
    LevelScreen s = BeginLevel("highschool20_classroom");
    auto* level = s.level->AddComponent<game::HighSchool20>();
    // The scenery stands on the level's own object: the glue, once taken, is drawn over it all.
    Transform* root = s.level->transform();
    Ref<game::HighSchool20> self = level;
    const char* contents[] = {"Glue", "Broom"};
    for (int i = 0; i < 2; ++i) {
        const std::string locker = "Locker" + std::to_string(i + 1);
        const Vector2 at{i == 0 ? -300.0f : 300.0f, 560};
        GameObject* shut = Picture(root, locker, at, {300, 520});
        GameObject* open = Picture(root, locker + "Open", at, {300, 520}, false);
        GameObject* inside = Picture(open->transform(), contents[i], {0, -60}, {110, 170}, i == 0);
        if (i == 0) level->glue = Draggable(inside);
        open->SetActive(false);
        shut->AddComponent<game::ButtonExtended>()->onPress.AddListener([self, i] {
            if (self) self->WardrobePressed(i);
        });
        level->wardrobeClosed.emplace_back(shut);
        level->wardrobeOpen.emplace_back(open);
    }

    Picture(root, "Megan", {-280, -50}, {320, 560}, false);
    level->meganFaces = Looks(root, {"MeganFaceBlind", "MeganFaceGlasses", "MeganFaceDone"}, {-280, 120}, {200, 200});
    GameObject* hand = Picture(root, "MeganHand", {-180, -250}, {100, 100}, false);
    auto states = std::make_shared<AnimatorController>("HighSchool20Write");
    states->AddState("idle", {"highschool20_hand_idle", 1.0f, true});
    states->AddState("write", {"highschool20_hand_write", 3.0f});
    states->AddTrigger("write");
    states->AddTransition("idle", "write").If("write");
    states->AddTransition("write", "idle").ExitTime(1.0f);
    auto* animator = hand->AddComponent<Animator>();
    animator->SetController(states);
    level->writeAnim = animator;
    GameObject* meganPaper = Picture(root, "MeganPaper", {-280, -380}, {220, 260}, false);
    level->meganPaper = meganPaper->GetComponent<Image>();
    level->fullSprite = Sprite::Named("highschool20_paper_written", 220, 260);

    // The broken glasses lie on her desk; the glue goes on the left half's broken edge.
    GameObject* left = Picture(root, "GlassHalfLeft", {-380, -620}, {120, 80});
    GameObject* spot = Picture(left->transform(), "GlueSpot", {40, 0}, {30, 30}, false);
    spot->SetActive(false);
    GameObject* right = Picture(root, "GlassHalfRight", {-100, -620}, {120, 80});
    level->glassParts = {Draggable(left), Draggable(right)};
    level->glassesGlue.emplace_back(spot->transform());

    Picture(root, "Regina", {300, -50}, {320, 560}, false);
    level->reginaFaces = Looks(root, {"ReginaFace", "ReginaFaceSmug", "ReginaFaceDone"}, {300, 120}, {200, 200});
    GameObject* paper = Picture(root, "ReginaPaper", {300, -380}, {220, 260});
    level->reginaPaper = Draggable(paper);
    level->reginaPaper->SetEnabled(false);
    // Her paper glows once it can be taken.
    auto* ready = s.level->AddComponent<game::fitness::EnabledCue>();
    ready->item = level->reginaPaper;
    ready->cue = Picture(paper->transform(), "ReginaPaperGlow", {}, {240, 280}, false);
    ready->cue->SetActive(false);

    level->locker = Sound("highschool20_locker", 0.6f);
    level->glueSound = Sound("highschool20_glue", 0.8f);
    level->yerlesme = Sound("highschool20_yerlesme", 0.5f);
    level->yaziYazma = Sound("highschool20_yazi_yazma", 3.0f);
    level->giggle = Sound("highschool20_giggle", 1.0f);
    level->laugh = Sound("highschool20_laugh", 1.5f);
    level->kayma = Sound("highschool20_kayma", 0.4f);
}

}  // namespace

void RegisterHighSchool20(SceneRegistry& registry) {
    registry.Register("HighSchool20", BuildHighSchool20);
    content::RegisterSolution("HighSchool20",
                              "tap Locker1\n"
                              "drag Glue GlassHalfLeft\n"
                              "waitfor GlueSpot\n"
                              "drag GlassHalfRight GlassHalfLeft\n"
                              "waitfor ReginaPaperGlow\n"
                              "drag ReginaPaper MeganPaper\n");
}

}  // namespace stories

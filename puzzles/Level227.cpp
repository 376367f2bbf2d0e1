/*
 * Runs a counting puzzle in which plus and minus change a shared counter and submit compares it
 * with correctValue. The teeth are a distraction: pressing one drops, fades and destroys it, but
 * doesn't touch the counter. A wrong answer leaves the buttons usable, so the player can go on
 * counting from the same number.
 */
#include "puzzles/Level227.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void Level227::Start() {
    // The field keeps the scene's text until the first plus or minus.
    counter_.inputField = inputField;
    for (const Ref<ButtonExtended>& tooth : teeth) {
        if (!tooth) continue;
        Ref<ButtonExtended> t = tooth;
        tooth->onPress.AddListener([this, t] {
            if (!t) return;
            Transform* tr = t->transform();
            Tweens::MoveY(tr, tr->position().y - 200.0f, 0.7f).SetEase(Ease::InCubic);
            if (auto* img = t->GetComponent<Image>()) Tweens::Fade(img, 0.0f, 0.7f).SetEase(Ease::InCubic);
            Ref<GameObject> go = t->gameObject();
            // The 1 s wait outlasts the 0.7 s drop and fade, so the tooth isn't destroyed while
            // they run.
            ExtensionMethods::WaitAndDo(this, 1.0f, [go] {
                if (go) Object::Destroy(go.get());
            });
            puzzles::PlayClip(teethFallSound);
        });
    }
    if (plus) plus->onPress.AddListener([this] {
        puzzles::Click();
        counter_.SetCurrentCount(counter_.currentCount() + 1);
    });
    if (minus) minus->onPress.AddListener([this] {
        puzzles::Click();
        counter_.SetCurrentCount(counter_.currentCount() - 1);
    });
    if (submit) submit->onPress.AddListener([this] {
        puzzles::Click();
        const puzzles::Place at = puzzles::At(*this, inputField ? inputField->transform() : nullptr);
        if (counter_.currentCount() == correctValue) {
            // Locked before the win starts, so a second tap can't win again.
            submit->interactable = false;
            puzzles::WinByEffect(*this, at, 0.3f);
        } else {
            puzzles::WrongMark(at);
        }
    });
}

}  // namespace game

/*
 * Hides each support as it is pressed and, once the other one is gone too, swaps the table to its
 * broken look and wins; which supports still show is the progress, and a flag keeps the win from
 * running twice.
 */
#include "stories/HighSchool/HighSchool14.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "stories/HighSchool/HighSchoolStage.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

void HighSchool14::Start() {
    if (reginaHand)
        Tweens::Rotate(reginaHand.get(), {0.0f, 180.0f, 220.0f}, 0.8f).SetLoops(-1, LoopType::Yoyo);
    ExtensionMethods::Play(laugh, false);
}

void HighSchool14::SupportPressed(int index) {
    if (index < 0 || index > 1 || supports.size() < 2) return;
    ExtensionMethods::Play(kutukSokme, false);
    if (over) return;
    level::Show(supports[static_cast<size_t>(index)], false);
    // Pressing 0 looks at 1 and pressing 1 looks at 0, so the first of the two ends here.
    if (highschool::ShownAt(supports, 1 - index)) return;
    over = true;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i) highschool::Swap(before[i], after[i]);
    highschool::Swap(meganFaces, 0, 1);
    Win(nullptr, 1.5f);
    ExtensionMethods::Play(masaKirilma, false);
    ExtensionMethods::Play(giggle, 0.3f);
}

}  // namespace game

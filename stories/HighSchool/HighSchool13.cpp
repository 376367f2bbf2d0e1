/*
 * Sets a 10 s walk against two touches. Walk moves Jack by a tween while Update watches his x: if
 * both of Megan's looks change before he reaches the line he turns, and crossing it then wins. If
 * the walk completes instead, the reset runs Res, which restores the start and calls Walk again.
 */
#include "stories/HighSchool/HighSchool13.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "stories/HighSchool/HighSchoolStage.h"
#include "game/kit/DraggableItem.h"

namespace game {

namespace {
void SetHighSchool13Band(const Ref<DraggableItem>& hairband, float alpha) {
    if (!hairband) return;
    if (auto* image = hairband->gameObject()->GetComponent<Image>()) image->SetColor(Color(1.0f, 1.0f, 1.0f, alpha));
}
}  // namespace

void HighSchool13::Start() {
    // Read before Walk moves him, since Res puts him back here.
    jackSp = highschool::Where(jack.get());
    if (glasses) {
        glassesSp = highschool::Where(glasses->transform());
        glasses->DragStartedEvent.AddListener(this, &HighSchool13::GlassesTouched);
    }
    if (hairband) {
        hairbandSp = highschool::Where(hairband->transform());
        hairband->DragStartedEvent.AddListener(this, &HighSchool13::HairbandTouched);
    }
    Walk();
}

void HighSchool13::GlassesTouched() {
    if (reset_.Showing()) return;
    highschool::Swap(meganFaces, 0, 1);
    ExtensionMethods::Play(glassesRemove, false);
}

void HighSchool13::HairbandTouched() {
    if (reset_.Showing()) return;
    SetHighSchool13Band(hairband, 1.0f);
    highschool::Swap(meganHairs, 0, 1);
    ExtensionMethods::Play(appear, false);
}

void HighSchool13::Walk() {
    if (!jack || !jackTarget1) return;
    Tweens::Move(jack.get(), jackTarget1->position(), 10.0f).SetEase(Ease::Linear).OnComplete([this] {
        reset_.Fail(*this, [this] { Res(); });
    });
}

void HighSchool13::Update() {
    if (!jack || !jackTarget2) return;
    const float x = jack->position().x;
    const float line = jackTarget2->position().x;
    // Both looks count only while he is right of the line: with it at x -120, a change finished
    // when he is at -130 no longer turns him, and he walks on to the fail.
    if (!isJackDone && highschool::ShownAt(meganFaces, 1) && highschool::ShownAt(meganHairs, 1) && x > line) {
        isJackDone = true;
        highschool::Swap(jackFaces, 0, 1);
        ExtensionMethods::Play(kafaCevirme, false);
        ExtensionMethods::Play(jackWow, 0.3f);
        ExtensionMethods::Play(giggle, 0.7f);
    }
    if (isJackDone && !isDone && x < line) {
        isDone = true;
        // Stops the tween short of its target, so its completion handler does not fail a level
        // already won.
        Tweens::Kill(jack.get());
        highschool::Swap(pyramids, 0, 1);
        Win(nullptr, 1.5f);
        ExtensionMethods::Play(dogFight, false);
    }
}

void HighSchool13::Res() {
    isJackDone = false;
    isDone = false;
    if (glasses) highschool::PutAt(glasses->transform(), glassesSp);
    if (hairband) highschool::PutAt(hairband->transform(), hairbandSp);
    highschool::Swap(meganFaces, 1, 0);
    SetHighSchool13Band(hairband, 0.0f);
    highschool::Swap(meganHairs, 1, 0);
    // He must be back at his start before Walk, whose tween sets out from wherever he stands.
    highschool::PutAt(jack.get(), jackSp);
    Walk();
}

}  // namespace game

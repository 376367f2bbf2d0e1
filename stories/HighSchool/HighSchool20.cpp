/*
 * Runs a chain of drags and timed callbacks: glue makes a spot on the glasses active, an active
 * spot lets the two halves join, and joining them starts the first writing. When that ends,
 * Regina's paper becomes draggable; dropped on Megan's, it trades places with it and starts the
 * second writing, which ends in the win. There is no step counter: progress is read from the
 * scene, by which glue spot is active, which of Megan's faces is shown and which drags are
 * enabled.
 */
#include "stories/HighSchool/HighSchool20.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "stories/HighSchool/HighSchoolStage.h"
#include "game/kit/DraggableItem.h"
#include "stories/Fitness/FitnessKit.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

void HighSchool20::Start() {
    if (glue) {
        glue->DragStartedEvent.AddListener(this, &HighSchool20::GlueTouched);
        glue->DragEndedEvent.AddListener(this, &HighSchool20::GlueDropped);
    }
    for (const Ref<DraggableItem>& part : glassParts)
        if (part) part->DragEndedEvent.AddListener(this, &HighSchool20::GlassesDropped);
    if (reginaPaper) reginaPaper->DragEndedEvent.AddListener(this, &HighSchool20::PaperDropped);
}

void HighSchool20::WardrobePressed(int index) {
    if (index < 0 || static_cast<size_t>(index) >= wardrobeClosed.size() ||
        static_cast<size_t>(index) >= wardrobeOpen.size())
        return;
    highschool::Swap(wardrobeClosed[static_cast<size_t>(index)], wardrobeOpen[static_cast<size_t>(index)]);
    ExtensionMethods::Play(locker, false);
}

// Sibling order counts only within one parent, so the glue has to leave the locker picture for the
// level's transform before being last can put it in front.
void HighSchool20::GlueTouched() {
    // Out of the wardrobe and over everything else.
    glue->transform()->SetParent(transform());
    glue->transform()->SetAsLastSibling();
}

void HighSchool20::GlueDropped() {
    if (highschool::ShownAt(meganFaces, 1)) return;
    for (const Ref<Transform>& spot : glassesGlue) {
        // A spot that is already glued is passed over, so a second drop on it starts no new
        // squeeze.
        if (!spot || spot->gameObject()->activeSelf()) continue;
        if (!(highschool::Distance(glue->transform(), spot.get()) < 50.0f)) continue;
        // Switched off directly inside its own drop: no drag-ended event comes of it.
        glue->SetEnabled(false);
        Transform* t = glue->transform();
        // The appended tweens last 0.5 + 1.0 + 0.5 = 2.0 s, so the spot appears and the glue can
        // be dragged again just as the squeeze ends.
        Sequence squeeze = Tweens::NewSequence();
        squeeze.Append(Tweens::Rotate(t, {0.0f, 0.0f, 150.0f}, 0.5f));
        squeeze.Append(Tweens::PunchScale(t, {0.1f, 0.03f, 0.0f}, 1.0f, 2, 1.0f));
        squeeze.Append(Tweens::Rotate(t, {0.0f, 0.0f, 0.0f}, 0.5f));
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] { ExtensionMethods::Play(glueSound, false); });
        Ref<Transform> glued = spot;
        ExtensionMethods::WaitAndDo(this, 2.0f, [this, glued] {
            if (glued) glued->gameObject()->SetActive(true);
            if (glue) glue->SetEnabled(true);
        });
    }
}

void HighSchool20::GlassesDropped() {
    // One active spot is enough. Either half may be the one dragged, since both report here and
    // only the gap between them is measured.
    const bool glued = std::any_of(glassesGlue.begin(), glassesGlue.end(),
                                   [](const Ref<Transform>& s) { return s && s->gameObject()->activeSelf(); });
    if (!glued || glassParts.size() < 2 || !glassParts[0] || !glassParts[1]) return;
    if (!(highschool::Distance(glassParts[0]->transform(), glassParts[1]->transform()) < 50.0f)) return;
    glassParts[0]->gameObject()->SetActive(false);
    glassParts[1]->gameObject()->SetActive(false);
    highschool::Swap(meganFaces, 0, 1);
    ExtensionMethods::Play(yerlesme, false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { Write1(); });
}

void HighSchool20::Write1() {
    if (writeAnim) writeAnim->SetTrigger("write");
    ExtensionMethods::Play(yaziYazma, false);
    // Three seconds is the length the scene gives the write state, so the sheet fills as the hand
    // stops.
    ExtensionMethods::WaitAndDo(this, 3.0f, [this] {
        if (meganPaper) meganPaper->SetSprite(fullSprite);
        if (reginaPaper) reginaPaper->SetEnabled(true);
    });
}

void HighSchool20::PaperDropped() {
    if (!reginaPaper || !meganPaper) return;
    Transform* paper = reginaPaper->transform();
    if (!(highschool::Distance(paper, meganPaper->transform()) < 50.0f)) {
        reginaPaper->ResetPosition();
        return;
    }
    // Switched off directly inside its own drop: no drag-ended event comes of it.
    reginaPaper->SetEnabled(false);
    // Megan's sheet must still be in its place when Regina's is put there; only then does it slide
    // off to Regina's startPos. Write2 waits out the same 1 s.
    highschool::PutAt(paper, highschool::Where(meganPaper->transform()));
    const Vector2 home = reginaPaper->startPos;
    Tweens::Move(meganPaper->transform(), {home.x, home.y, 0.0f}, 1.0f);
    ExtensionMethods::Play(kayma, false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { Write2(); });
}

void HighSchool20::Write2() {
    if (writeAnim) writeAnim->SetTrigger("write");
    highschool::Swap(reginaFaces, 0, 1);
    ExtensionMethods::Play(yaziYazma, false);
    ExtensionMethods::WaitAndDo(this, 3.0f, [this] {
        // Regina's paper now lies in front of Megan, so this is the sheet that gets the written
        // sprite.
        if (reginaPaper)
            if (auto* image = reginaPaper->gameObject()->GetComponent<Image>()) image->SetSprite(fullSprite);
        highschool::Swap(meganFaces, 1, 2);
        highschool::Swap(reginaFaces, 1, 2);
        Win(nullptr, 1.5f);
        ExtensionMethods::Play(giggle, false);
        ExtensionMethods::Play(laugh, false);
        pack::StoryCompleted(Story::HighSchool);
    });
}

}  // namespace game

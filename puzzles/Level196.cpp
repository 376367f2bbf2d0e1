/*
 * Plays the petal game in two stages. Each swipe on the daisy goes to Pluck, which sends one petal
 * off, flips both faces and counts; the eighth enables the leaf in the hair. Swiping that leaf
 * runs PluckHairLeaf, which sets the final faces and wins. The shared count picks the next petal
 * and marks when the first stage ends.
 */
#include "puzzles/Level196.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

// Flips between the first two looks; a picture showing neither of them goes to the first.
void Toggle(const Ref<Image>& who, const std::vector<Sprite>& looks) {
    if (!who || looks.size() < 2) return;
    who->SetSprite(who->sprite() == looks[0] ? looks[1] : looks[0]);
}

}  // namespace

void Level196::Start() {
    if (hairLeaf) hairLeaf->SetEnabled(false);
    if (daisy) daisy->onSwiped.AddListener([this] { Pluck(); });
    if (hairLeaf) hairLeaf->onSwiped.AddListener([this] { PluckHairLeaf(); });
}

void Level196::Pluck() {
    if (count >= kPetals) return;
    const int n = count;
    // A missing petal only skips the animation; the swipe still counts, so the level can be
    // finished.
    if (n < static_cast<int>(leaves.size()) && leaves[n]) {
        // 45 degrees a petal, clockwise from straight up.
        const float a = (45.0f * static_cast<float>(n) + 90.0f) * Mathf::Deg2Rad;
        // The negated cosine makes the angle run clockwise: petal 2 has 180 degrees and flies by
        // (200, 0), straight right.
        Tweens::AnchorPos(leaves[n].get(), {-200.0f * std::cos(a), 200.0f * std::sin(a)}, 1.0f).SetRelative();
        if (auto* img = leaves[n]->GetComponent<Image>()) Tweens::ColorTo(img, Color(1, 1, 1, 0), 1.0f);
    }
    // Read before the toggle below, so the sound follows the face shown at the moment of the
    // swipe: the first pluck laughs, the second does not.
    const bool laughs = boy && !botSprite.empty() && boy->sprite() == botSprite[0];
    puzzles::PlayClip(laughs ? laughSound : leafSound);
    Toggle(boy, botSprite);
    Toggle(girl, girlSprite);
    if (++count == kPetals && hairLeaf) hairLeaf->SetEnabled(true);
}

void Level196::PluckHairLeaf() {
    const float a = 45.0f * Mathf::Deg2Rad;
    if (auto* rt = hairLeaf->gameObject()->rectTransform())
        Tweens::AnchorPos(rt, {200.0f * std::cos(a), 200.0f * std::sin(a)}, 1.0f).SetRelative();
    if (auto* img = hairLeaf->GetComponent<Image>()) Tweens::Fade(img, 0.0f, 1.0f);
    puzzles::PlayClip(leafSound);
    puzzles::PlayClip(girlLaughSound);
    // Turned off so that a second swipe cannot win again.
    hairLeaf->SetEnabled(false);
    // Set outright, because eight toggles have brought both faces back to their first look.
    if (boy && botSprite.size() > 1) boy->SetSprite(botSprite[1]);
    if (girl && girlSprite.size() > 1) girl->SetSprite(girlSprite[1]);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
}

}  // namespace game

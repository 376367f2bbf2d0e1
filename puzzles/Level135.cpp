/*
 * Walks the mouse from waypoint to waypoint until something it touches decides the outcome. The Go
 * button starts Move, and each finished leg asks Next for the following point. Next reads the
 * blockOpen flags that Turn flips, and does so only on arrival, so a block turned during the walk
 * still counts. Fail stops the walk and brings the mouse back, but leaves the blocks as they are.
 */
#include "puzzles/Level135.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level135::Start() {
    // Turns canvas widths into world units: 0.25 on a canvas 1000 wide at scale 0.01 becomes 2.5
    // per second. It overwrites speed, so it must run once only.
    if (canvas) speed *= canvas->rect().width * canvas->localScale().x;
    if (mouse) {
        const Vector3 p = mouse->transform()->position();
        mouseStartPos = {p.x, p.y};
    }
    // Sized by points, not by blocks; an index past the end reads as shut in Open and is not
    // written by Turn.
    blockOpen.assign(points.size(), false);
    for (int i = 0; i < static_cast<int>(blocks.size()); ++i)
        if (blocks[i]) blocks[i]->onPress.AddListener([this, i] { Turn(i); });
    if (mouse) {
        mouse->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            // Past the cheese the walk goes on; nothing it meets then undoes the win.
            if (puzzles::Won()) return;
            if (other.CompareTag("Player")) {
                if (auto* walk = GetComponent<AudioSource>()) walk->Stop();
                puzzles::WinByEffect(*this, puzzles::Under(*this));
            } else {
                Fail();
            }
        });
    }
    if (goBtn) {
        goBtn->onClick.AddListener([this] {
            goBtn->SetInteractable(false);
            if (auto* walk = GetComponent<AudioSource>()) walk->Play();
            Move(1);
        });
    }
}

void Level135::Turn(int i) {
    puzzles::PlayClip(blockSes);
    Transform* block = blocks[i]->transform();
    Tweens::Kill(block);
    const bool vertical = block->gameObject()->name().find("vert") != std::string::npos;
    const bool wasOpen = Open(i);
    const float angle = wasOpen ? (vertical ? 0.0f : -90.0f) : (vertical ? 90.0f : 0.0f);
    Tweens::LocalRotate(block, {0, 0, angle}, 0.5f).SetId(block);
    // The collider is on only while the block is shut. An open block must not be touchable, since
    // the mouse takes any contact without the cheese's tag as a failure.
    if (auto* box = block->gameObject()->GetComponent<BoxCollider2D>()) box->SetEnabled(wasOpen);
    if (i < static_cast<int>(blockOpen.size())) blockOpen[i] = !wasOpen;
}

void Level135::Move(int point) {
    if (!mouse || point < 0 || point >= static_cast<int>(points.size()) || !points[point]) return;
    // With SetSpeedBased the last argument is a speed, not a duration, so long and short legs are
    // walked at the same pace.
    t = Tweens::Move(mouse->transform(), points[point]->position(), speed)
            .SetSpeedBased(true)
            .SetEase(Ease::Linear)
            .OnComplete([this, point] { Move(Next(point)); });
}

int Level135::Next(int cur) const {
    switch (cur) {
        // One shut block of the two is enough to send the walk round by 8, which joins the other
        // way again at 5.
        case 1: return Open(0) && Open(1) ? 2 : 8;
        case 2: return 3;
        case 3: return 4;
        case 4: return 5;
        case 8: return 5;
        case 5: return Open(3) ? 6 : 9;
        case 9: return 10;
        case 10: return Open(8) ? 14 : 11;
        case 11: return 12;
        case 12: return 13;
        case 13: return 14;
        // Points 6 and 14 both end here: 7 is where the cheese lies.
        default: return 7;
    }
}

void Level135::Fail() {
    if (puzzles::Won()) return;
    // Without this the running leg would finish and its OnComplete would send the mouse on to the
    // next point.
    t.Kill();
    if (auto* walk = GetComponent<AudioSource>()) walk->Stop();
    puzzles::FailByEffect(*this, puzzles::At(*this, mouse ? mouse->transform() : nullptr), [this] {
        if (mouse) mouse->transform()->SetPosition({mouseStartPos.x, mouseStartPos.y, 0.0f});
        if (goBtn) goBtn->SetInteractable(true);
    });
}

}  // namespace game

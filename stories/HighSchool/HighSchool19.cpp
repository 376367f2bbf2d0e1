/*
 * Each frame Update moves the principal towards the nearer girl, while Caught listens for his
 * trigger touching one. The success and fail flags keep the two outcomes apart: whichever comes
 * first blocks the other, and Res reopens the chase after a catch.
 */
#include "stories/HighSchool/HighSchool19.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "stories/HighSchool/HighSchoolStage.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void HighSchool19::Start() {
    if (principal) principalSp = highschool::Where(principal->transform());
    reginaSp = highschool::Where(regina.get());
    meganSp = highschool::Where(megan.get());
    startTime = Time::time();
    if (principal) principal->OnTriggerEnter2d.AddListener(this, &HighSchool19::Caught);
    ExtensionMethods::Play(principalSound, false);
}

void HighSchool19::Update() {
    if (fail || success || !principal || !megan || !regina) return;
    Transform* chaser = principal->transform();
    const Vector2 at = highschool::Where(chaser);
    // A tie goes to Regina.
    Transform* target = highschool::Distance(megan.get(), chaser) < highschool::Distance(regina.get(), chaser)
                            ? megan.get()
                            : regina.get();
    const Vector2 way = highschool::Where(target) - at;
    if (way.magnitude() >= 0.00001f) {
        // Scaling by frame time keeps him at 200 units a second: a 0.02 s frame moves him 4 units.
        const Vector2 step = at + way.normalized() * (200.0f * Time::deltaTime());
        chaser->SetPosition({step.x, step.y, chaser->position().z});
    }
    if (Time::time() - startTime < 8.0f) return;
    // Set before the one-second wait, so Update does not repeat this ending and a late touch
    // cannot fail the level.
    success = true;
    if (principalTired) principalTired->transform()->SetPosition(chaser->position());
    principal->gameObject()->SetActive(false);
    level::Show(principalTired, true);
    ExtensionMethods::Play(cough, false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { Win(nullptr, 1.5f); });
}

void HighSchool19::Caught(Collider2D& other) {
    if (fail || success) return;
    const std::string& name = other.gameObject()->name();
    if (name != "Regina" && name != "Megan") return;
    // Halts the chase and ignores further touches until Res clears it.
    fail = true;
    reset_.Fail(*this, [this] { Res(); });
}

void HighSchool19::Res() {
    if (principal) highschool::PutAt(principal->transform(), principalSp);
    highschool::PutAt(megan.get(), meganSp);
    highschool::PutAt(regina.get(), reginaSp);
    fail = false;
    // Each attempt needs its own full 8 s: after a reset at 7 s, the win comes at 15 s.
    startTime = Time::time();
}

}  // namespace game

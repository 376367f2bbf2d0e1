/*
 * Lets each press turn a player to the next angle of a list, then plays the whole pass as one
 * tween sequence. An angle, its target and the right index belong together by position in the
 * lists. Go reads all four facings at the kick and queues a move, a pause and a check for each
 * player. The first wrong check leads through Fail to Reset, which allows another kick; four right
 * ones win.
 */
#include "puzzles/Level213.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// limit accepts a difference of about 0.16 degrees.
bool Faces(const Transform* t, float angle) {
    return Quaternion::Dot(t->rotation(), Quaternion::Euler(0.0f, 0.0f, angle)) > 0.999999f;
}

}  // namespace

// Built anew on each call, but the entries point at the level's own lists: later changes to a list
// show through, and an entry must not outlive the level.
std::vector<Level213::Player> Level213::Players() {
    return {{player1Button.get(), &player1zAngles, &player1Targets, player1RightIndex},
            {player2Button.get(), &player2zAngles, &player2Targets, player2RightIndex},
            {player3Button.get(), &player3zAngles, &player3Targets, player3RightIndex},
            {player4Button.get(), &player4zAngles, &player4Targets, player4RightIndex}};
}

int Level213::ActiveIndex(const Player& p) {
    for (std::size_t i = 0; i < p.angles->size(); ++i)
        if (Faces(p.button->transform(), (*p.angles)[i])) return static_cast<int>(i);
    return 0;
}

void Level213::Start() {
    if (ball) ballStartPos = ball->transform()->position();
    for (int n = 0; n < 4; ++n) {
        Player p = Players()[static_cast<std::size_t>(n)];
        if (p.button) p.button->onPress.AddListener([this, n] { Turn(Players()[static_cast<std::size_t>(n)]); });
    }
    if (btnGo) btnGo->onClick.AddListener([this] { Go(); });
}

void Level213::Turn(const Player& p) {
    const auto& angles = *p.angles;
    if (angles.empty()) return;
    // Takes the last match, unlike ActiveIndex. With an angle listed twice, going on from the
    // first match would loop between the two and never reach what follows.
    int last = -1;
    for (std::size_t i = 0; i < angles.size(); ++i)
        if (Faces(p.button->transform(), angles[i])) last = static_cast<int>(i);
    // A player facing none of the angles is treated as standing at the first, so it turns to the
    // second, or to the only one there is.
    int next = last < 0 ? (angles.size() == 1 ? 0 : 1) : (last + 1) % static_cast<int>(angles.size());
    p.button->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, angles[static_cast<std::size_t>(next)]));
    puzzles::PlayClip(playerTurnSound);
}

void Level213::Go() {
    if (!ball) return;
    // Stays off until Reset, so a second kick cannot start while the ball is moving; after a win
    // it is not turned on again.
    btnGo->SetInteractable(false);
    Sequence seq = Tweens::NewSequence();
    seq.SetId("seq");
    puzzles::Click();
    const std::vector<Player> players = Players();
    for (std::size_t n = 0; n < players.size(); ++n) {
        const Player& p = players[n];
        const int index = ActiveIndex(p);
        Transform* marker = index < static_cast<int>(p.targets->size()) ? (*p.targets)[static_cast<std::size_t>(index)].get() : nullptr;
        const Vector3 to = marker ? marker->position() : ball->transform()->position();
        seq.Append(Tweens::Move(ball->transform(), to, 0.5f).OnStart([this] { puzzles::PlayClip(ballMoveSound); }));
        seq.AppendInterval(0.3f);
        const bool right = index == p.rightIndex;
        const bool last = n + 1 == players.size();
        // The outcome is captured by value at the kick, so turning a player during the run changes
        // nothing. Checks come 0.8 s apart: at 0.8, 1.6, 2.4 and 3.2 s.
        seq.AppendCallback([this, right, last] {
            if (!right) {
                Fail();
            } else if (last) {
                puzzles::PlayClip(goalSound);
                puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
            }
        });
    }
}

void Level213::Fail() {
    // Drops the passes still queued, so the ball stays where the wrong pass left it until Reset.
    Tweens::Kill("seq");
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] { puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Reset(); }); });
}

// Puts back the ball and the button but not the players, who keep their facings for the next try.
void Level213::Reset() {
    Tweens::Kill("seq");
    if (ball) ball->transform()->SetPosition(ballStartPos);
    if (btnGo) btnGo->SetInteractable(true);
}

}  // namespace game

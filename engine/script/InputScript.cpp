/*
 * Turns a text script of input commands into touches, keys and sensor values fed to the
 * InputSystem frame by frame. ParseInputScript checks the whole text first and yields either
 * commands, with each while and end linked, or one error. ScriptPlayer::BeforeFrame then takes the
 * commands in order: Expand turns one into timed steps, a one-finger gesture or a wait condition,
 * and busyUntil_ holds back the next. Times are seconds on the clock passed in as elapsed. Steps
 * and gestures point into commands_, so that list must stay unchanged while the script plays.
 */
#include "engine/script/InputScript.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

#include "base/Invariant.h"
#include "base/StringUtil.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/ui/ScreenContents.h"

namespace engine {

using engine::Vector2;
using engine::Vector3;
using Kind = ScriptCommand::Kind;

namespace {

// Moves are spaced for 60 frames a second whatever the real rate; a slower frame makes several at
// once.
constexpr double kFrame = 1.0 / 60.0;
// Absorbs rounding when times built from multiples of kFrame are compared with the clock.
constexpr double kEpsilon = 1e-9;
// Far past any screen; beyond it a number is a typo, and huge values break the maths after it.
constexpr float kMaxPixels = 1e6f;
// How far either finger of a twist is from its point.
constexpr float kTwistRadius = 100.0f;

// Infinity and NaN count as no number, so the range checks built on this see finite values only.
std::optional<float> Number(const std::string& word) {
    auto v = base::Invariant::ParseFloat(word);
    return v && std::isfinite(*v) ? v : std::nullopt;
}

std::optional<float> Pixels(const std::string& word) {
    auto v = Number(word);
    return v && std::fabs(*v) <= kMaxPixels ? v : std::nullopt;
}

std::optional<float> Seconds(const std::string& word) {
    auto v = Number(word);
    return v && *v >= 0.0f && *v <= kMaxSeconds ? v : std::nullopt;
}

// "x,y" or a name; none for a position that is out of bounds.
std::optional<ScriptCommand::Point> PointOf(const std::string& word) {
    ScriptCommand::Point p;
    auto comma = word.find(',');
    if (comma != std::string::npos) {
        const std::string xs = word.substr(0, comma), ys = word.substr(comma + 1);
        // A comma makes a position only when both halves are numbers, so "12,door" stays an object
        // name, while "2000000,5" is refused instead of being looked up as a name.
        if (base::Invariant::ParseFloat(xs) && base::Invariant::ParseFloat(ys)) {
            auto x = Pixels(xs), y = Pixels(ys);
            if (!x || !y) return std::nullopt;
            p.position = {*x, *y};
            return p;
        }
    }
    p.name = word;
    return p;
}

std::optional<engine::DeviceOrientation> OrientationOf(const std::string& w) {
    using O = engine::DeviceOrientation;
    if (w == "Portrait") return O::Portrait;
    if (w == "PortraitUpsideDown") return O::PortraitUpsideDown;
    if (w == "LandscapeLeft") return O::LandscapeLeft;
    if (w == "LandscapeRight") return O::LandscapeRight;
    if (w == "FaceUp") return O::FaceUp;
    if (w == "FaceDown") return O::FaceDown;
    return std::nullopt;
}

// Where a point is now: an object is looked up when its step runs, since objects move.
std::optional<Vector2> Resolve(const ScriptCommand::Point& p) {
    // An empty name marks a fixed position.
    if (p.name.empty()) return p.position;
    engine::GameObject* go = engine::GameObject::Find(p.name);
    if (!go) return std::nullopt;
    return engine::ScreenContents::ScreenPositionOf(*go);
}

// Built from the same limit that Seconds checks, so the message cannot drift from the rule.
const std::string kSecondsRange = " (0 to " + base::Invariant::ToString(kMaxSeconds) + ")";

}  // namespace

// Stops at the first bad line: error then names it and commands is emptied, so no half-read list
// is handed out. Line numbers start at 1 and count blank and comment lines too.
ParsedScript ParseInputScript(const std::string& text) {
    ParsedScript out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A # starts a comment anywhere in a line, even inside an object name or a file name.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        auto words = base::StringUtil::Split(base::StringUtil::Trim(line), ' ', base::StringUtil::SplitOptions::RemoveEmptyEntries);
        if (words.empty()) continue;
        ScriptCommand c;
        c.line = number;
        c.text = base::StringUtil::Trim(line);
        const std::string& verb = words[0];
        auto fail = [&](const std::string& why) {
            out.error = "line " + std::to_string(number) + ": " + base::StringUtil::EscapeControl(why);
            out.commands.clear();
            return out;
        };
        // "x y" as two numbers, or one word; the index of the word after it, or 0 when there is
        // no point or it is out of bounds.
        auto pointArgs = [&](size_t at, ScriptCommand::Point& p) -> size_t {
            // "tap 100 200" uses two words and returns 3; "tap 100,200" and "tap Door" use one and
            // return 2. 0 is free to mean failure because a point never starts before word 1.
            if (at + 1 < words.size() && words[at].find(',') == std::string::npos && base::Invariant::ParseFloat(words[at]) &&
                base::Invariant::ParseFloat(words[at + 1])) {
                auto x = Pixels(words[at]), y = Pixels(words[at + 1]);
                if (!x || !y) return 0;
                p.position = {*x, *y};
                return at + 2;
            }
            if (at >= words.size()) return 0;
            auto point = PointOf(words[at]);
            if (!point) return 0;
            p = *point;
            return at + 1;
        };
        if (verb == "while") {
            if (words.size() < 2) return fail("while needs a scene name");
            c.kind = Kind::While;
            c.word = words[1];
        } else if (verb == "end") {
            c.kind = Kind::End;
        } else if (verb == "waitfor" || verb == "waitscene") {
            if (words.size() < 2) return fail(verb + " needs a name");
            c.kind = verb == "waitfor" ? Kind::WaitFor : Kind::WaitScene;
            c.word = words[1];
        } else if (verb == "wait" || verb == "at") {
            auto s = words.size() > 1 ? Seconds(words[1]) : std::nullopt;
            if (!s) return fail(verb + " needs a number of seconds" + kSecondsRange);
            c.kind = verb == "wait" ? Kind::Wait : Kind::At;
            c.seconds = *s;
        } else if (verb == "tap") {
            c.kind = Kind::Tap;
            if (!pointArgs(1, c.from)) return fail("tap needs an object or a position on the screen");
        } else if (verb == "press") {
            c.kind = Kind::Press;
            const size_t after = pointArgs(1, c.from);
            if (!after) return fail("press needs an object or a position on the screen");
            // "press Door 50,80" has one word left after its point, so it slides there in 0.3
            // seconds. In "press 10 20 30" the word left is a number, which falls through to the
            // error instead of being taken for an object's name.
            if (after + 1 == words.size() && !base::Invariant::ParseFloat(words[after])) {
                auto to = PointOf(words[after]);
                if (!to) return fail("press slides to an object or to x,y on the screen");
                c.to = *to;
                c.slides = true;
                c.seconds = 0.3f;
            } else if (after != words.size()) {
                return fail("press needs an object or a position on the screen");
            }
        } else if (verb == "lift") {
            c.kind = Kind::Lift;
        } else if (verb == "hold") {
            c.kind = Kind::Hold;
            const size_t after = pointArgs(1, c.from);
            if (!after) return fail("hold needs an object or a position on the screen");
            // The time must be the last word: "hold 100 200 1.5" reads its point from words 1 and
            // 2, then 1.5 at index 3.
            auto s = after + 1 == words.size() ? Seconds(words[after]) : std::nullopt;
            if (!s) return fail("hold needs a number of seconds" + kSecondsRange + " after its point");
            c.seconds = *s;
        } else if (verb == "drag") {
            c.kind = Kind::Drag;
            if (words.size() < 3 || words.size() > 4) return fail("drag needs a start, an end and at most a time");
            // Points are single words here, so a position must be written "x,y"; "drag 10 20"
            // looks for objects named 10 and 20.
            auto from = PointOf(words[1]), to = PointOf(words[2]);
            if (!from || !to) return fail("drag needs points on the screen");
            c.from = *from;
            c.to = *to;
            c.seconds = 0.4f;
            if (words.size() == 4) {
                auto s = Seconds(words[3]);
                if (!s) return fail("drag's time is a number of seconds" + kSecondsRange);
                c.seconds = *s;
            }
        } else if (verb == "swipe") {
            c.kind = Kind::Swipe;
            if (words.size() < 3 || words.size() > 4) return fail("swipe needs a start, a direction and at most a length");
            auto from = PointOf(words[1]);
            if (!from) return fail("swipe needs a point on the screen");
            c.from = *from;
            c.word = words[2];
            if (c.word != "left" && c.word != "right" && c.word != "up" && c.word != "down")
                return fail("swipe direction is left, right, up or down");
            if (words.size() == 4) {
                auto length = Pixels(words[3]);
                if (!length) return fail("swipe length is a number of pixels");
                c.length = *length;
            }
        } else if (verb == "pinch") {
            c.kind = Kind::Pinch;
            if (words.size() < 4 || words.size() > 5) return fail("pinch needs a point, two distances and at most a time");
            auto at = PointOf(words[1]);
            if (!at) return fail("pinch needs a point on the screen");
            c.from = *at;
            auto from = Pixels(words[2]), to = Pixels(words[3]);
            if (!from || !to || *from <= 0.0f || *to <= 0.0f) return fail("pinch distances are numbers of pixels above 0");
            // vector carries the start and end distances between the two fingers; a twist keeps
            // its degrees in x, and a tilt uses all three parts.
            c.vector = {*from, *to, 0.0f};
            c.seconds = 0.3f;
            if (words.size() == 5) {
                auto s = Seconds(words[4]);
                if (!s) return fail("pinch's time is a number of seconds" + kSecondsRange);
                c.seconds = *s;
            }
        } else if (verb == "twist") {
            c.kind = Kind::Twist;
            if (words.size() < 3 || words.size() > 4) return fail("twist needs a point, the degrees and at most a time");
            auto at = PointOf(words[1]);
            if (!at) return fail("twist needs a point on the screen");
            c.from = *at;
            auto degrees = Number(words[2]);
            if (!degrees || std::fabs(*degrees) > 3600.0f) return fail("twist's turn is a number of degrees (-3600 to 3600)");
            c.vector = {*degrees, 0.0f, 0.0f};
            c.seconds = 0.5f;
            if (words.size() == 4) {
                auto s = Seconds(words[3]);
                if (!s) return fail("twist's time is a number of seconds" + kSecondsRange);
                c.seconds = *s;
            }
        } else if (verb == "tilt") {
            c.kind = Kind::Tilt;
            if (words.size() < 4 || !Number(words[1]) || !Number(words[2]) || !Number(words[3]))
                return fail("tilt needs three numbers");
            c.vector = {*Number(words[1]), *Number(words[2]), *Number(words[3])};
        } else if (verb == "shake") {
            c.kind = Kind::Shake;
        } else if (verb == "orientation") {
            c.kind = Kind::Orientation;
            // Checked here because Expand takes the orientation out of its optional without
            // testing it again.
            if (words.size() < 2 || !OrientationOf(words[1])) return fail("unknown orientation");
            c.word = words[1];
        } else if (verb == "back") {
            c.kind = Kind::Back;
        } else if (verb == "show") {
            c.kind = Kind::Show;
        } else if (verb == "quit") {
            c.kind = Kind::Quit;
        } else if (verb == "shot") {
            // The rest of the line, so a file name may hold spaces.
            c.kind = Kind::Shot;
            // Cut from the line itself, since the split words have lost any repeated spaces.
            c.word = base::StringUtil::Trim(base::StringUtil::Trim(line).substr(verb.size()));
            if (c.word.empty()) return fail("shot needs a file");
        } else {
            return fail("unknown command '" + verb + "'");
        }
        out.commands.push_back(std::move(c));
    }
    // Pair each while with its end.
    std::vector<std::size_t> open;
    // open is a stack of while indexes, so an end closes the innermost one. For while, while, tap,
    // end, end at indexes 0 to 4, the pairs are 1 with 3 and 0 with 4, and either side holds the
    // other's index in match.
    for (std::size_t i = 0; i < out.commands.size(); ++i) {
        auto& c = out.commands[i];
        // Read before the push and the pop, so an outermost while does not count as inside a loop,
        // but its end does.
        c.inLoop = !open.empty();
        if (c.kind == Kind::While) {
            open.push_back(i);
        } else if (c.kind == Kind::End) {
            if (open.empty()) {
                out.error = "line " + std::to_string(c.line) + ": end without while";
                out.commands.clear();
                return out;
            }
            c.match = open.back();
            out.commands[open.back()].match = i;
            open.pop_back();
        }
    }
    // With several left open, the innermost is the one reported.
    if (!open.empty()) {
        out.error = "line " + std::to_string(out.commands[open.back()].line) + ": while without end";
        out.commands.clear();
    }
    return out;
}

// A finger gesture: down at `from`, one move a frame along `path` for `frames` frames, a rest,
// then up. Its moves are made as it plays, so a long hold costs nothing up front.
struct ScriptPlayer::Gesture {
    const ScriptCommand* command = nullptr;
    double start = 0.0;
    int frames = 1;
    // The finger's place after `k` (0..1] of the way from where it went down (0: checked at the
    // press); none when the object it heads for (named `target`) has not been on screen.
    std::function<std::optional<Vector2>(Vector2, float)> path;
    std::string target;
    // Where the finger went down; it stays the start of the path even if the object pressed moves
    // on.
    Vector2 origin;
    // Moves made so far, up to frames; the next is due at start + (moved + 1) * kFrame.
    int moved = 0;
    bool pressed = false;
    // Set when the press found no place: nothing touches the screen, but the gesture still lasts
    // until ReleaseAt.
    bool abandoned = false;

    // Three frames of rest follow the last move: a drag of 0.4 seconds has 24 moves and lifts 27
    // frames, or 0.45 seconds, after its start.
    double ReleaseAt() const { return start + (frames + 3) * kFrame; }
};

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, Printer print)
    : commands_(std::move(commands)), print_(std::move(print)) {}

// Defined here, where Gesture is complete, because deleting what gesture_ owns needs the full
// type.
ScriptPlayer::~ScriptPlayer() = default;

// A trailing wait counts through holdUntil_, but the pause that busyUntil_ leaves after a gesture
// does not: a script ending in a tap is finished once the finger lifts.
bool ScriptPlayer::finished() const {
    return !failed() && next_ >= commands_.size() && steps_.empty() && !gesture_ && !waitUntil_ &&
           lastElapsed_ + kEpsilon >= holdUntil_;
}

// The command still under way is preferred to the next one to start. started_ is one past the
// index of the last expanded command, so 0 means there is none to name.
const ScriptCommand* ScriptPlayer::waitingOn() const {
    if (failed() || finished()) return nullptr;
    const bool busy = waitUntil_ || gesture_ || !steps_.empty() || lastElapsed_ < busyUntil_ || lastElapsed_ + kEpsilon < holdUntil_;
    if (busy && started_ > 0) return &commands_[started_ - 1];
    return next_ < commands_.size() ? &commands_[next_] : nullptr;
}

// Gives lines such as: button Play "Start" (off). Empty texts are left out, while a button without
// a label is still listed by its object.
std::vector<std::string> ScriptPlayer::DescribeScreen() {
    std::vector<std::string> lines;
    for (const auto& t : engine::ScreenContents::VisibleTexts())
        if (!t.text.empty()) lines.push_back("text   " + t.object + ": " + t.text);
    for (const auto& b : engine::ScreenContents::VisibleButtons())
        lines.push_back("button " + b.object + (b.label.empty() ? "" : " \"" + b.label + "\"") +
                        (b.interactable ? "" : " (off)"));
    return lines;
}

// Outside a loop the first missing object becomes the error, and later ones do not replace it.
// Inside a loop it is only printed and play goes on.
void ScriptPlayer::Missing(const ScriptCommand& c, const std::string& name) {
    const std::string what = "line " + std::to_string(c.line) + ": no object '" + base::StringUtil::EscapeControl(name) +
                             "' on screen";
    if (!c.inLoop) {
        if (error_.empty()) error_ = what;
        return;
    }
    // Said once a line: a move in a loop may find nothing many times over.
    if (reportedMissing_.insert(c.line).second) print_("[Script] " + what);
}

// Called once a frame while a gesture exists. The first call presses touch 0; each call then makes
// the moves that have fallen due and lifts the finger when its time is up.
void ScriptPlayer::RunGesture(double elapsed) {
    Gesture& g = *gesture_;
    auto& input = engine::InputSystem::Current();
    if (!g.pressed && !g.abandoned) {
        auto p = Resolve(g.command->from);
        // The path is tried at 0 before pressing, so a drag whose end object is absent never puts
        // a finger down.
        if (!p || !g.path(*p, 0.0f)) {
            g.abandoned = true;
            Missing(*g.command, p ? g.target : g.command->from.name);
        } else {
            g.origin = *p;
            g.pressed = true;
            input.PressTouch(0, *p);
        }
    }
    // Makes up for missed frames: 0.05 seconds after the start of a 24-move drag, three moves are
    // due and the finger ends 3/24 of the way along.
    while (g.pressed && g.moved < g.frames && g.start + (g.moved + 1) * kFrame <= elapsed + kEpsilon) {
        ++g.moved;
        auto p = g.path(g.origin, static_cast<float>(g.moved) / static_cast<float>(g.frames));
        if (p) input.MoveTouch(0, *p);
        else Missing(*g.command, g.target);
    }
    // Reached by an abandoned gesture too: gesture_ must be cleared, or no further command would
    // start.
    if (g.ReleaseAt() <= elapsed + kEpsilon) {
        if (g.pressed) input.ReleaseTouch(0);
        gesture_.reset();
    }
}

// Held fingers are touches 1 to heldFingers_, released from the highest down. With none held this
// does nothing.
void ScriptPlayer::LiftHeldFingers() {
    for (; heldFingers_ > 0; --heldFingers_) engine::InputSystem::Current().ReleaseTouch(heldFingers_);
}

// Queues a whole pinch or twist as steps: both fingers down at t, one move a frame, and a lift
// three frames after the last move. place gives the two positions for a share k of the way, from 0
// to 1.
void ScriptPlayer::TwoFingers(const ScriptCommand& c, double t, TwoFingerPlace place) {
    const int frames = std::max(1, static_cast<int>(std::lround(c.seconds / kFrame)));
    // Shared by all the steps and filled in by the first. If the object is missing it stays empty
    // and the later steps do nothing; once set, it keeps its place even when the object moves.
    auto centre = std::make_shared<std::optional<Vector2>>();
    const ScriptCommand* command = &c;
    steps_.push_back({t, [this, command, centre, place](engine::Engine&) {
                          *centre = Resolve(command->from);
                          if (!*centre) return Missing(*command, command->from.name);
                          auto [a, b] = place(**centre, 0.0f);
                          auto& input = engine::InputSystem::Current();
                          // Touch 1 may belong to a held press, so those fingers go up before the
                          // pair takes its number over.
                          LiftHeldFingers();
                          input.PressTouch(0, a);
                          input.PressTouch(1, b);
                      }});
    for (int i = 1; i <= frames; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(frames);
        steps_.push_back({t + i * kFrame, [centre, place, k](engine::Engine&) {
                              if (!*centre) return;
                              auto [a, b] = place(**centre, k);
                              engine::InputSystem::Current().MoveTouch(0, a);
                              engine::InputSystem::Current().MoveTouch(1, b);
                          }});
    }
    // The true flag marks this step, so EndPassesLeft can tell that two fingers are still in use
    // while it is queued.
    steps_.push_back({t + (frames + 3) * kFrame,
                      [centre](engine::Engine&) {
                          if (!*centre) return;
                          engine::InputSystem::Current().ReleaseTouch(0);
                          engine::InputSystem::Current().ReleaseTouch(1);
                      },
                      true});
    busyUntil_ = t + (frames + 5) * kFrame;
}

// Everything a command does is laid out from its start time t. Each case also sets busyUntil_,
// before which BeforeFrame will not start the next command.
void ScriptPlayer::Expand(const ScriptCommand& c, double t) {
    auto gesture = [&](std::function<std::optional<Vector2>(Vector2, float)> path, float seconds,
                       std::string target = {}) {
        // At least one frame, so a tap of 0 seconds still has a move: it lifts after 4 frames, and
        // the next command waits for 6.
        const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
        gesture_ = std::make_unique<Gesture>();
        gesture_->command = &c;
        gesture_->start = t;
        gesture_->frames = frames;
        gesture_->path = std::move(path);
        gesture_->target = std::move(target);
        busyUntil_ = t + (frames + 5) * kFrame;
    };
    switch (c.kind) {
        case Kind::Wait: busyUntil_ = holdUntil_ = t + c.seconds; break;
        // "at 5" reached at 3 seconds waits until 5; reached at 7 it goes on at once.
        case Kind::At: busyUntil_ = holdUntil_ = std::max(t, static_cast<double>(c.seconds)); break;
        case Kind::While:
        case Kind::End: break;  // handled by BeforeFrame
        case Kind::WaitFor: {
            std::string name = c.word;
            // BeforeFrame tests this in the same frame it is set, so an object that is already
            // there costs no wait.
            waitUntil_ = [name](engine::Engine&) { return engine::GameObject::Find(name) != nullptr; };
            busyUntil_ = t;
            break;
        }
        case Kind::WaitScene: {
            std::string name = c.word;
            // The scene is active and has had a frame to start.
            auto seen = std::make_shared<int>(0);
            waitUntil_ = [name, seen](engine::Engine& e) {
                // The assignment resets the count and yields false. BeforeFrame asks once a frame,
                // so the wait ends on the third frame in a row that finds the scene active.
                if (e.scenes().activeScene().name() != name) return (*seen = 0) != 0;
                return ++*seen > 2;
            };
            busyUntil_ = t;
            break;
        }
        case Kind::Tap: gesture([](Vector2 s, float) { return s; }, 0.0f); break;
        case Kind::Hold: gesture([](Vector2 s, float) { return s; }, c.seconds); break;
        case Kind::Drag: {
            // The end follows its object while it is there; once the drag has made the level take
            // it away (a spider swatted on the way), the finger goes on to where it was last.
            ScriptCommand::Point to = c.to;
            auto last = std::make_shared<std::optional<Vector2>>();
            gesture(
                [to, last](Vector2 s, float k) -> std::optional<Vector2> {
                    if (auto end = Resolve(to)) *last = end;
                    if (!*last) return std::nullopt;
                    return Vector2::Lerp(s, **last, k);
                },
                c.seconds, to.name);
            break;
        }
        case Kind::Swipe: {
            // Screen y grows upwards, so up is +1.
            Vector2 dir = c.word == "left" ? Vector2(-1, 0) : c.word == "right" ? Vector2(1, 0)
                          : c.word == "up" ? Vector2(0, 1) : Vector2(0, -1);
            float length = c.length;
            // 0.15 seconds makes 9 moves, each covering a ninth of the length.
            gesture([dir, length](Vector2 s, float k) { return s + dir * (length * k); }, 0.15f);
            break;
        }
        case Kind::Pinch: {
            const float from = c.vector.x, to = c.vector.y;
            TwoFingers(c, t, [from, to](Vector2 centre, float k) {
                // half is each finger's distance from the centre: a pinch from 200 to 100 pixels
                // has, halfway, (200 - 50) / 2 = 75.
                const float half = (from + (to - from) * k) / 2.0f;
                return std::pair{centre - Vector2(half, 0.0f), centre + Vector2(half, 0.0f)};
            });
            break;
        }
        case Kind::Twist: {
            const float degrees = c.vector.x;
            TwoFingers(c, t, [degrees](Vector2 centre, float k) {
                // The arm starts along +x and positive degrees turn it counter-clockwise: a twist
                // of 90 ends with the first finger 100 pixels above the point and the second 100
                // below.
                const float a = degrees * k * Mathf::Deg2Rad;
                const Vector2 arm = Vector2(std::cos(a), std::sin(a)) * kTwistRadius;
                return std::pair{centre + arm, centre - arm};
            });
            break;
        }
        case Kind::Tilt: {
            Vector3 v = c.vector;
            // No step sets the value back afterwards, so a script levels the device with another
            // tilt.
            steps_.push_back({t, [v](engine::Engine&) { engine::InputSystem::Current().SetAcceleration(v); }});
            busyUntil_ = t + 0.3;
            break;
        }
        case Kind::Shake:
            steps_.push_back({t, [](engine::Engine&) {
                                  std::vector<Vector3> samples;
                                  // Eight samples swing x between -4 and 4 while y stays at -1.
                                  for (int i = 0; i < 8; ++i) samples.push_back({i % 2 ? 4.0f : -4.0f, -1.0f, 0.0f});
                                  engine::InputSystem::Current().QueueAccelerationSamples(samples);
                              }});
            busyUntil_ = t + 10 * kFrame;
            break;
        case Kind::Press: {
            // Touches 1 and up, so the gestures of the first finger go on meanwhile; a press with
            // every held finger down moves the last one.
            const ScriptCommand* command = &c;
            steps_.push_back({t, [this, command](engine::Engine&) {
                                  auto p = Resolve(command->from);
                                  if (!p) {
                                      Missing(*command, command->from.name);
                                      return;
                                  }
                                  auto& input = engine::InputSystem::Current();
                                  // Releases the last finger and steps the count back, so the
                                  // press below takes the same touch number again.
                                  if (heldFingers_ == kMaxHeldFingers) input.ReleaseTouch(heldFingers_--);
                                  input.PressTouch(++heldFingers_, *p);
                              }});
            busyUntil_ = t + 2 * kFrame;
            if (!c.slides) break;
            {
                // The finger slides from where it went down toward its end, which follows its object.
                const int frames = std::max(1, static_cast<int>(std::lround(c.seconds / kFrame)));
                auto from = std::make_shared<std::optional<Vector2>>();
                auto last = std::make_shared<std::optional<Vector2>>();
                for (int i = 1; i <= frames; ++i) {
                    const float k = static_cast<float>(i) / static_cast<float>(frames);
                    steps_.push_back({t + i * kFrame, [this, command, from, last, k](engine::Engine&) {
                                          // The start is looked up once, at the first move that
                                          // finds it, and kept. The end is looked up at each move
                                          // and falls back to where it was last seen.
                                          if (!*from) *from = Resolve(command->from);
                                          if (auto end = Resolve(command->to)) *last = end;
                                          // heldFingers_ is the number of the newest held touch.
                                          // At 0 there is none to move, and touch 0 belongs to the
                                          // one-finger gestures.
                                          if (!*from || heldFingers_ == 0) return;
                                          if (!*last) return Missing(*command, command->to.name);
                                          engine::InputSystem::Current().MoveTouch(heldFingers_, Vector2::Lerp(**from, **last, k));
                                      }});
                }
                busyUntil_ = t + (frames + 2) * kFrame;
            }
            break;
        }
        case Kind::Lift:
            steps_.push_back({t, [this](engine::Engine&) { LiftHeldFingers(); }});
            busyUntil_ = t + 2 * kFrame;
            break;
        case Kind::Orientation: {
            auto o = *OrientationOf(c.word);
            steps_.push_back({t, [o](engine::Engine&) { engine::InputSystem::Current().SetDeviceOrientation(o); }});
            busyUntil_ = t + 2 * kFrame;
            break;
        }
        case Kind::Back:
            steps_.push_back({t, [](engine::Engine&) {
                                  engine::InputSystem::Current().PressKey(engine::KeyCode::Escape);
                                  engine::InputSystem::Current().ReleaseKey(engine::KeyCode::Escape);
                              }});
            busyUntil_ = t + 2 * kFrame;
            break;
        case Kind::Show:
            steps_.push_back({t, [this](engine::Engine& e) {
                                  print_("[Screen] " + e.scenes().activeScene().name());
                                  for (const auto& l : DescribeScreen()) print_("[Screen]   " + l);
                              }});
            busyUntil_ = t;
            break;
        case Kind::Quit:
            steps_.push_back({t, [this](engine::Engine&) { quit_ = true; }});
            busyUntil_ = t;
            break;
        case Kind::Shot:
            steps_.push_back({t, [this, file = c.word, line = c.line](engine::Engine&) {
                                  // Without a shooter the shot is only reported, and the script
                                  // goes on.
                                  if (shooter_) shooter_(file);
                                  else
                                      print_("[Script] line " + std::to_string(line) + ": no renderer for shot " +
                                             base::StringUtil::EscapeControl(file));
                              }});
            busyUntil_ = t;
            break;
    }
}

// Cuts short the loop passes whose scene is no longer active and sends the script back to their
// while. passes_ runs from the outermost loop inwards, so the first mismatch ends the passes
// inside it as well. Passes are matched by scene handle, although a while is entered by scene
// name.
void ScriptPlayer::EndPassesLeft(engine::Engine& engine, double elapsed) {
    const int scene = engine.scenes().activeScene().handle();
    auto left = std::find_if(passes_.begin(), passes_.end(), [scene](const Pass& p) { return p.scene != scene; });
    if (left == passes_.end()) return;
    auto& input = engine::InputSystem::Current();
    // Touches go up before the gesture and the steps are dropped, because nothing would release
    // them afterwards.
    if (gesture_ && gesture_->pressed) input.ReleaseTouch(0);
    // A pinch or a twist under way holds fingers 0 and 1 until its last step.
    const bool twoFingers = std::any_of(steps_.begin(), steps_.end(), [](const Step& s) { return s.twoFingerRelease; });
    if (twoFingers) {
        // Touch 0 may have been released just above and must not be released twice.
        if (!gesture_ || !gesture_->pressed) input.ReleaseTouch(0);
        input.ReleaseTouch(1);
    }
    LiftHeldFingers();
    gesture_.reset();
    steps_.clear();
    waitUntil_ = nullptr;
    busyUntil_ = holdUntil_ = elapsed;
    // Back to the while itself, which BeforeFrame judges again in this frame: if its scene name is
    // active a new pass starts, otherwise play goes on after its end.
    next_ = left->loop;
    // Keeps waitingOn from naming a command that was cut short.
    started_ = 0;
    passes_.erase(left, passes_.end());
}

// The order matters: passes left behind are dropped first, then commands start, then due steps
// run, then the gesture moves. A command started now can therefore act in this same frame, and
// commands that take no time, such as show and shot, can share one.
void ScriptPlayer::BeforeFrame(engine::Engine& engine, double elapsed) {
    lastElapsed_ = elapsed;
    if (!failed()) EndPassesLeft(engine, elapsed);
    while (!failed()) {
        if (waitUntil_) {
            if (!waitUntil_(engine)) break;
            waitUntil_ = nullptr;
            // Time spent waiting is not made up: the next command starts from now.
            busyUntil_ = std::max(busyUntil_, elapsed);
        }
        // A long frame can pass a gesture's end and the next command's start at once: the finger
        // lifts first, so two gestures never merge into one held touch.
        if (next_ >= commands_.size() || elapsed < busyUntil_ || gesture_) break;
        const ScriptCommand& c = commands_[next_];
        if (c.kind == Kind::While) {
            // Into the loop while the scene is active; past its end otherwise. A new pass begins
            // in the scene as it is now.
            const std::size_t loop = next_;
            // Drops this loop's previous pass and those of later loops, so passes_ stays ordered
            // by loop index, which EndPassesLeft relies on.
            std::erase_if(passes_, [loop](const Pass& p) { return p.loop >= loop; });
            const engine::Scene active = engine.scenes().activeScene();
            if (active.name() == c.word) {
                passes_.push_back({loop, active.handle()});
                next_ = loop + 1;
            } else {
                next_ = c.match + 1;
            }
            continue;
        }
        if (c.kind == Kind::End) {
            // Goes to the while rather than to the first command inside, so the scene is checked
            // before each pass.
            next_ = c.match;
            // One pass a frame at most, so an empty or instant loop cannot spin.
            busyUntil_ = std::max(busyUntil_, elapsed + 1e-6);
            continue;
        }
        started_ = next_ + 1;
        Expand(commands_[next_++], std::max(elapsed, busyUntil_));
    }
    if (failed()) return;
    std::vector<Step> due;
    // Due steps leave the list before the first of them runs, and keep the order they were added
    // in. After a long frame a pinch's press, moves and lift can all fall due together, and they
    // must still happen in that order.
    std::erase_if(steps_, [&](Step& s) {
        if (s.at > elapsed + kEpsilon) return false;
        due.push_back(std::move(s));
        return true;
    });
    for (auto& s : due) s.run(engine);
    if (gesture_) RunGesture(elapsed);
}

}  // namespace engine

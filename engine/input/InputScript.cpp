/*
 * Turns the text of an input script into a list of commands and plays them against the running
 * engine, one frame at a time. Parsing checks every line first and links each loop start to its
 * end, so playback can jump by index. During play, BeforeFrame starts the next command once the
 * previous one's time or wait condition has passed, and Expand turns it into small timed steps.
 * Those steps queue touches, keys and sensor values on the InputSystem, which applies them when
 * its own frame begins. Objects are looked up by name when a step runs, not when the script is
 * read.
 */
#include "engine/input/InputScript.h"

#include <cmath>
#include <sstream>

#include "base/Invariant.h"
#include "base/StringUtil.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/ScreenContents.h"

namespace engine {

using engine::Vector2;
using engine::Vector3;
using Kind = ScriptCommand::Kind;

namespace {

// Spacing of the steps within a gesture. It is fixed at 60 a second whatever the real frame rate,
// so on slower frames several steps fall due together.
constexpr double kFrame = 1.0 / 60.0;

std::optional<float> Number(const std::string& word) {
    auto v = base::Invariant::ParseFloat(word);
    return v ? std::optional<float>(*v) : std::nullopt;
}

// "x,y" or a name.
ScriptCommand::Point PointOf(const std::string& word) {
    // A word is a position only when both halves around the first comma parse as numbers: "120,40"
    // gives (120, 40), while "a,b" is kept whole as an object name.
    ScriptCommand::Point p;
    auto comma = word.find(',');
    if (comma != std::string::npos) {
        auto x = Number(word.substr(0, comma)), y = Number(word.substr(comma + 1));
        if (x && y) {
            p.position = {*x, *y};
            return p;
        }
    }
    p.name = word;
    return p;
}

// Accepts the exact, case-sensitive names of the six known orientations. Unknown is not among
// them, so a script cannot set it.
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
    // An empty name marks a fixed position. For a named point, the result is empty when no such
    // object is found or when it has no screen position, and callers must cope with both.
    if (p.name.empty()) return p.position;
    engine::GameObject* go = engine::GameObject::Find(p.name);
    if (!go) return std::nullopt;
    return engine::ScreenContents::ScreenPositionOf(*go);
}

}  // namespace

// Stops at the first bad line and reports it in `error`. The commands read up to then stay in the
// result, so a caller has to look at `error` before playing them.
ParsedScript ParseInputScript(const std::string& text) {
    ParsedScript out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A '#' starts a comment anywhere in the line, so neither object names nor file names can
        // contain one. Blank and comment lines are still counted, which keeps the reported numbers
        // equal to those in the text.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        auto words = base::StringUtil::Split(base::StringUtil::Trim(line), ' ', base::StringUtil::SplitOptions::RemoveEmptyEntries);
        if (words.empty()) continue;
        ScriptCommand c;
        c.line = number;
        const std::string& verb = words[0];
        auto fail = [&](const std::string& why) {
            out.error = "line " + std::to_string(number) + ": " + why;
            return out;
        };
        // Reads a point starting at word `at`. A first word with a comma is never taken as the x
        // of a pair, so in "hold 100,200 2" the point is (100, 200) and the 2 is left over as the
        // duration.
        auto pointArgs = [&](size_t at, ScriptCommand::Point& p) -> bool {
            // "x y" as two numbers, or one word.
            if (at + 1 < words.size() && Number(words[at]) && Number(words[at + 1]) && words[at].find(',') == std::string::npos) {
                p.position = {*Number(words[at]), *Number(words[at + 1])};
                return true;
            }
            if (at < words.size()) {
                p = PointOf(words[at]);
                return true;
            }
            return false;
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
            auto s = words.size() > 1 ? Number(words[1]) : std::nullopt;
            if (!s || *s < 0) return fail(verb + " needs a number of seconds");
            c.kind = verb == "wait" ? Kind::Wait : Kind::At;
            c.seconds = *s;
        } else if (verb == "tap") {
            c.kind = Kind::Tap;
            if (!pointArgs(1, c.from)) return fail("tap needs an object or a position");
        } else if (verb == "hold") {
            c.kind = Kind::Hold;
            if (!pointArgs(1, c.from)) return fail("hold needs an object or a position");
            auto s = Number(words.back());
            if (words.size() < 3 || !s) return fail("hold needs a number of seconds");
            c.seconds = *s;
        } else if (verb == "drag") {
            c.kind = Kind::Drag;
            if (words.size() < 3) return fail("drag needs a start and an end");
            // Each point is a single word here, so positions must be written with a comma: "drag
            // 10,20 30,40 1". A missing or unreadable duration falls back to 0.4 seconds instead
            // of failing.
            c.from = PointOf(words[1]);
            c.to = PointOf(words[2]);
            c.seconds = words.size() > 3 && Number(words[3]) ? *Number(words[3]) : 0.4f;
        } else if (verb == "swipe") {
            c.kind = Kind::Swipe;
            if (words.size() < 3) return fail("swipe needs a start and a direction");
            c.from = PointOf(words[1]);
            c.word = words[2];
            if (c.word != "left" && c.word != "right" && c.word != "up" && c.word != "down")
                return fail("swipe direction is left, right, up or down");
            // Without a readable fourth word the command keeps its default length.
            if (words.size() > 3 && Number(words[3])) c.length = *Number(words[3]);
        } else if (verb == "tilt") {
            c.kind = Kind::Tilt;
            if (words.size() < 4 || !Number(words[1]) || !Number(words[2]) || !Number(words[3]))
                return fail("tilt needs three numbers");
            c.vector = {*Number(words[1]), *Number(words[2]), *Number(words[3])};
        } else if (verb == "shake") {
            c.kind = Kind::Shake;
        } else if (verb == "orientation") {
            c.kind = Kind::Orientation;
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
            // Cut from the trimmed line rather than from the split words, since splitting would
            // lose runs of spaces inside the name.
            c.word = base::StringUtil::Trim(base::StringUtil::Trim(line).substr(verb.size()));
            if (c.word.empty()) return fail("shot needs a file");
        } else {
            return fail("unknown command '" + verb + "'");
        }
        out.commands.push_back(std::move(c));
    }
    // Pair each while with its end.
    std::vector<std::size_t> open;
    // A stack of open loops gives proper nesting: for while, while, end, end at indexes 0 to 3,
    // the pairs are 1 with 2 and 0 with 3. Each side stores the index of the other, so the command
    // list must not be reordered or trimmed afterwards.
    for (std::size_t i = 0; i < out.commands.size(); ++i) {
        auto& c = out.commands[i];
        if (c.kind == Kind::While) {
            open.push_back(i);
        } else if (c.kind == Kind::End) {
            if (open.empty()) {
                out.error = "line " + std::to_string(c.line) + ": end without while";
                return out;
            }
            c.match = open.back();
            out.commands[open.back()].match = i;
            open.pop_back();
        }
    }
    // With several loops left open, the innermost is the one reported.
    if (!open.empty()) out.error = "line " + std::to_string(out.commands[open.back()].line) + ": while without end";
    return out;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, Printer print)
    : commands_(std::move(commands)), print_(std::move(print)) {}

// Texts that are empty are left out, but a button without a label is still listed by its object
// name. "(off)" marks a button that cannot be pressed at the moment.
std::vector<std::string> ScriptPlayer::DescribeScreen() {
    std::vector<std::string> lines;
    for (const auto& t : engine::ScreenContents::VisibleTexts())
        if (!t.text.empty()) lines.push_back("text   " + t.object + ": " + t.text);
    for (const auto& b : engine::ScreenContents::VisibleButtons())
        lines.push_back("button " + b.object + (b.label.empty() ? "" : " \"" + b.label + "\"") +
                        (b.interactable ? "" : " (off)"));
    return lines;
}

// Schedules one command from time `t` and sets `busyUntil_` to when the next may start; nothing is
// sent to the InputSystem yet. Some steps capture `this`, so the player must stay at the same
// address while steps are pending.
void ScriptPlayer::Expand(const ScriptCommand& c, double t) {
    auto& steps = steps_;
    // Said once a line: a move in a loop may find nothing many times over.
    auto missing = [this, line = c.line](const std::string& name) {
        if (!reportedMissing_.insert(line).second) return;
        print_("[Script] line " + std::to_string(line) + ": no object '" + name + "' on screen");
    };
    // A finger gesture: down at `from`, moves along `at(s)` for `seconds`, rests, lifts.
    auto gesture = [&](ScriptCommand::Point from, std::function<std::optional<Vector2>(Vector2, float)> at,
                       float seconds) {
        // The steps run in different frames and each holds its own copy of the captures, so the
        // start point and the success flag are shared through pointers. If the press finds no
        // object, `ok` stays false and the later moves and the lift do nothing.
        auto start = std::make_shared<Vector2>();
        auto ok = std::make_shared<bool>(false);
        steps.push_back({t, [=](engine::Engine&) {
                             auto p = Resolve(from);
                             if (!p) return missing(from.name);
                             *start = *p;
                             *ok = true;
                             engine::InputSystem::Current().PressTouch(0, *p);
                         }});
        // At least one move is made, even for zero seconds. A drag of 0.4 seconds gives 24 moves,
        // and `k` reaches exactly 1 on the last, so the finger ends on its target.
        int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
        for (int i = 1; i <= frames; ++i) {
            float k = static_cast<float>(i) / static_cast<float>(frames);
            steps.push_back({t + i * kFrame, [=](engine::Engine&) {
                                 if (!*ok) return;
                                 if (auto p = at(*start, k)) engine::InputSystem::Current().MoveTouch(0, *p);
                             }});
        }
        // The lift comes three frames after the last move, and the next command two frames after
        // that. For a tap, with its single move, this means press at 0, move at frame 1, lift at
        // frame 4 and the next command from frame 6.
        steps.push_back({t + (frames + 3) * kFrame, [=](engine::Engine&) {
                             if (*ok) engine::InputSystem::Current().ReleaseTouch(0);
                         }});
        busyUntil_ = t + (frames + 5) * kFrame;
    };
    switch (c.kind) {
        case Kind::Wait: busyUntil_ = t + c.seconds; break;
        // An absolute time on the same clock as `elapsed`, unlike wait. If that moment has already
        // passed, the script goes on without a pause.
        case Kind::At: busyUntil_ = std::max(t, static_cast<double>(c.seconds)); break;
        case Kind::While:
        case Kind::End: break;  // handled by BeforeFrame
        case Kind::WaitFor: {
            std::string name = c.word;
            // Only installs the condition; BeforeFrame asks it once a frame and holds back all
            // further commands until it is true. There is no time limit.
            waitUntil_ = [name](engine::Engine&) { return engine::GameObject::Find(name) != nullptr; };
            busyUntil_ = t;
            break;
        }
        case Kind::WaitScene: {
            std::string name = c.word;
            // The scene is active and has had a frame to start.
            auto seen = std::make_shared<int>(0);
            waitUntil_ = [name, seen](engine::Engine& e) {
                // Another scene resets the count, and this expression is always false. The wait
                // therefore ends on the third frame in a row that finds the named scene active.
                if (e.scenes().activeScene().name() != name) return (*seen = 0) != 0;
                return ++*seen > 2;
            };
            busyUntil_ = t;
            break;
        }
        case Kind::Tap: gesture(c.from, [](Vector2 s, float) { return s; }, 0.0f); break;
        case Kind::Hold: gesture(c.from, [](Vector2 s, float) { return s; }, c.seconds); break;
        case Kind::Drag: {
            ScriptCommand::Point to = c.to;
            gesture(c.from,
                    [to](Vector2 s, float k) -> std::optional<Vector2> {
                        // The end point is looked up again for every move, so the drag follows a
                        // target that moves. When the target is gone, that move is skipped, but
                        // the finger still lifts at the end.
                        auto end = Resolve(to);
                        if (!end) return std::nullopt;
                        return Vector2::Lerp(s, *end, k);
                    },
                    c.seconds);
            break;
        }
        case Kind::Swipe: {
            // Screen y grows upwards, so "up" is +1. The parser admits only the four direction
            // words, which is why the last branch can stand for "down" without a test.
            Vector2 dir = c.word == "left" ? Vector2(-1, 0) : c.word == "right" ? Vector2(1, 0)
                          : c.word == "up" ? Vector2(0, 1) : Vector2(0, -1);
            float length = c.length;
            // Runs for 0.15 seconds, which is nine moves: with a length of 90 the finger advances
            // 10 per move.
            gesture(c.from, [dir, length](Vector2 s, float k) { return s + dir * (length * k); }, 0.15f);
            break;
        }
        case Kind::Tilt: {
            // The tilt stays in force after the 0.3 second pause, until another command changes
            // the acceleration.
            Vector3 v = c.vector;
            steps.push_back({t, [v](engine::Engine&) { engine::InputSystem::Current().SetAcceleration(v); }});
            busyUntil_ = t + 0.3;
            break;
        }
        case Kind::Shake:
            steps.push_back({t, [](engine::Engine&) {
                                 std::vector<Vector3> samples;
                                 // Sideways samples alternate between -4 and 4 with a steady pull
                                 // of -1 in y. The InputSystem takes one per frame, so the eight
                                 // samples need eight frames, within the ten that are waited for.
                                 for (int i = 0; i < 8; ++i) samples.push_back({i % 2 ? 4.0f : -4.0f, -1.0f, 0.0f});
                                 engine::InputSystem::Current().QueueAccelerationSamples(samples);
                             }});
            busyUntil_ = t + 10 * kFrame;
            break;
        case Kind::Orientation: {
            // Dereferenced without a check because the parser has already rejected unknown names.
            // Commands built in any other way must keep to the same names.
            auto o = *OrientationOf(c.word);
            steps.push_back({t, [o](engine::Engine&) { engine::InputSystem::Current().SetDeviceOrientation(o); }});
            busyUntil_ = t + 2 * kFrame;
            break;
        }
        case Kind::Back:
            // Both events are queued together, yet scripts see the key go down in one frame and up
            // in the next, since the InputSystem applies one change per key and frame. The two
            // frames of waiting cover both.
            steps.push_back({t, [](engine::Engine&) {
                                 engine::InputSystem::Current().PressKey(engine::KeyCode::Escape);
                                 engine::InputSystem::Current().ReleaseKey(engine::KeyCode::Escape);
                             }});
            busyUntil_ = t + 2 * kFrame;
            break;
        case Kind::Show:
            steps.push_back({t, [this](engine::Engine& e) {
                                 print_("[Screen] " + e.scenes().activeScene().name());
                                 for (const auto& l : DescribeScreen()) print_("[Screen]   " + l);
                             }});
            busyUntil_ = t;
            break;
        case Kind::Quit:
            steps.push_back({t, [this](engine::Engine&) { quit_ = true; }});
            busyUntil_ = t;
            break;
        case Kind::Shot:
            // The shooter is looked at when the step runs, so it may be set after the script has
            // started.
            steps.push_back({t, [this, file = c.word, line = c.line](engine::Engine&) {
                                 if (shooter_) shooter_(file);
                                 else print_("[Script] line " + std::to_string(line) + ": no renderer for shot " + file);
                             }});
            busyUntil_ = t;
            break;
    }
}

// Call once per frame, before the InputSystem begins its own, with a clock that does not run
// backwards. The loop starts as many commands as fit into this moment, so instant ones such as
// show follow each other without losing a frame.
void ScriptPlayer::BeforeFrame(engine::Engine& engine, double elapsed) {
    while (true) {
        if (waitUntil_) {
            // An unmet condition ends only the search for new commands; steps that are already
            // scheduled still run below.
            if (!waitUntil_(engine)) break;
            waitUntil_ = nullptr;
            busyUntil_ = std::max(busyUntil_, elapsed);
        }
        if (next_ >= commands_.size() || elapsed < busyUntil_) break;
        const ScriptCommand& c = commands_[next_];
        // Entering or skipping the loop takes no time. With a while at 3 and its end at 7, play
        // goes on at 4 or at 8; the scene is tested only here, so a change in mid-loop takes
        // effect at the next pass.
        if (c.kind == Kind::While) {
            // Into the loop while the scene is active; past its end otherwise.
            next_ = engine.scenes().activeScene().name() == c.word ? next_ + 1 : c.match + 1;
            continue;
        }
        if (c.kind == Kind::End) {
            next_ = c.match;
            // One pass a frame at most, so an empty or instant loop cannot spin.
            busyUntil_ = std::max(busyUntil_, elapsed + 1e-6);
            continue;
        }
        // A command counts from the frame that starts it: if the previous one was done at 1.000
        // and this frame is at 1.010, its steps are laid out from 1.010.
        Expand(commands_[next_++], std::max(elapsed, busyUntil_));
    }
    // Due steps are taken out of the list before any of them runs, and they run in the order they
    // were scheduled. The small tolerance keeps rounding in the step times from delaying a step by
    // a whole frame.
    std::vector<Step> due;
    std::erase_if(steps_, [&](Step& s) {
        if (s.at > elapsed + 1e-9) return false;
        due.push_back(std::move(s));
        return true;
    });
    for (auto& s : due) s.run(engine);
}

}  // namespace engine

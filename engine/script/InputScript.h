#pragma once
// Input from a script, so the game runs without a screen (the app's --script) and tests play the
// same moves. One command a line:
//
//   wait 1.5                  wait 1.5 s from the end of the previous command
//   at 12                     wait until 12 s after the start
//   waitfor <Name>            wait until an active object of that name is there
//   waitscene <Name>          wait until that scene is the active one
//   while <Scene> ... end     repeat the lines between while that scene is the active one (a
//                             level's moves until it is decided); loops may nest. A pass ends
//                             where it stands when the scene is left or loaded anew (a lost
//                             level comes again), so each attempt gets the moves from the top
//   tap <x> <y> | tap <Name>  press and lift a finger (an object's name aims at its centre)
//   hold <Name|x y> <secs>    press, keep the finger down, lift
//   press <Name|x y> [to]     a further finger goes down and stays while the next moves play
//                             (each press adds one, up to three held); with `to` (a name or
//                             "x,y") it first slides there in 0.3 s, as a finger holding a drag
//   lift                      the held fingers come up
//   drag <from> <to> [secs]   from/to: an object's name or "x,y" in screen pixels
//   swipe <Name|x,y> <left|right|up|down> [length]
//   pinch <Name|x,y> <from> <to> [secs]   two fingers on a level line through the point, from
//                             one distance apart (pixels) to another: apart grows, together shrinks
//                             (fingers held by press are lifted first)
//   twist <Name|x,y> <degrees> [secs]     two fingers on a level line through the point, 100
//                             pixels either side of it, turn about it by the degrees
//                             (counter-clockwise positive; fingers held by press are lifted first)
//   tilt <ax> <ay> <az>       accelerometer reading (g)
//   shake                     a burst of strong accelerometer readings
//   orientation <Portrait|PortraitUpsideDown|LandscapeLeft|LandscapeRight|FaceUp|FaceDown>
//   back                      the back key
//   show                      print what the screen shows (texts and buttons)
//   quit                      end the run
//   shot <file>               write a picture of the screen as a PNG (where a renderer is hooked
//                             up: the app and the test kit's script runner)
// Text after '#' is a comment. Screen pixels have their origin at the bottom left. Times are
// seconds from 0 to a day (kMaxSeconds); numbers must be finite, positions and lengths within a
// million pixels.
//
// A move aimed at an object that is not on screen when the move starts (either end of a drag) fails
// the script, so moves that found nothing cannot hide a level that was decided too early; inside a
// while block it is logged once a line and the loop goes on (a level's moves repeat until one
// lands). A drag's end follows its object, and heads on for where it was last if the level takes
// it away on the way.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Engine;

struct ScriptCommand {
    enum class Kind { Wait, At, WaitFor, WaitScene, While, End, Tap, Hold, Drag, Swipe, Pinch, Tilt, Shake, Orientation, Back, Show, Quit, Shot, Press, Lift, Twist };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string text;  // the line as written, without its comment
    // A point: an object's name, or a screen position.
    struct Point {
        std::string name;
        Vector2 position;
    };
    Point from, to;
    float seconds = 0.0f;
    float length = 300.0f;
    Vector3 vector;  // Tilt: the reading; Pinch: x and y the fingers' distances apart; Twist: x the degrees
    std::string word;
    std::size_t match = 0;  // While: the index of its End; End: the index of its While
    bool inLoop = false;    // between a while and its end
    bool slides = false;    // Press: the held finger slides to `to`
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // empty when the whole script parsed; the script's own bytes are escaped
};

inline constexpr float kMaxSeconds = 86400.0f;

ParsedScript ParseInputScript(const std::string& text);

// Plays a script frame by frame: call BeforeFrame before every engine step. A gesture's moves are
// made as it plays, one per frame, however long it lasts.
class ScriptPlayer {
public:
    using Printer = std::function<void(const std::string&)>;
    ScriptPlayer(std::vector<ScriptCommand> commands, Printer print);
    ~ScriptPlayer();

    // Runs what is due before the frame; `elapsedSeconds` is the real time since the start.
    void BeforeFrame(Engine& engine, double elapsedSeconds);
    // What `shot` calls with its file; without one a shot is reported and skipped.
    using Shooter = std::function<void(const std::string& file)>;
    void SetShooter(Shooter shooter) { shooter_ = std::move(shooter); }
    // Ran to its end (a failed script never finishes).
    bool finished() const;
    bool quitRequested() const { return quit_; }
    // Why the script failed ("line 4: no object 'Play' on screen"); empty while it has not.
    const std::string& error() const { return error_; }
    bool failed() const { return !error_.empty(); }
    // The command the script has not got past yet (the one under way or waited on, else the next
    // one); none once it has finished or failed.
    const ScriptCommand* waitingOn() const;

    // What the open screens show, one line each.
    static std::vector<std::string> DescribeScreen();

private:
    struct Step {
        double at;
        std::function<void(Engine&)> run;
        bool twoFingerRelease = false;  // lifts the two fingers of a pinch or twist
    };
    struct Gesture;
    void Expand(const ScriptCommand& c, double start);
    // Fingers 0 and 1 down together at place(0), a step a frame to place(1), then both lifted;
    // a second finger held by press is lifted first.
    using TwoFingerPlace = std::function<std::pair<Vector2, Vector2>(Vector2 centre, float k)>;
    void TwoFingers(const ScriptCommand& c, double start, TwoFingerPlace place);
    void RunGesture(double elapsed);
    // An object a move aims at is not there: fails the script outside loops.
    void Missing(const ScriptCommand& c, const std::string& name);

    std::vector<ScriptCommand> commands_;
    Printer print_;
    std::size_t next_ = 0;
    std::size_t started_ = 0;  // one past the last command started (0: none yet)
    std::vector<Step> steps_;
    std::unique_ptr<Gesture> gesture_;  // the finger gesture under way
    double busyUntil_ = 0.0;
    // A `wait` or `at` holds the script's end too: a script that ends on one runs until it is over.
    double holdUntil_ = 0.0;
    double lastElapsed_ = 0.0;
    // A wait on a condition (waitfor / waitscene), checked before each frame.
    std::function<bool(Engine&)> waitUntil_;
    bool quit_ = false;
    std::string error_;
    std::set<int> reportedMissing_;
    // The loops under way, outermost first: each while's index and the scene its pass began in.
    struct Pass {
        std::size_t loop;
        int scene;
    };
    std::vector<Pass> passes_;
    // A pass whose scene was left or loaded anew ends: back to its while, fingers up.
    void EndPassesLeft(Engine& engine, double elapsed);
    // Fingers held by press: touches 1 to heldFingers_.
    static constexpr int kMaxHeldFingers = 3;
    int heldFingers_ = 0;
    void LiftHeldFingers();
    Shooter shooter_;
};

}  // namespace engine

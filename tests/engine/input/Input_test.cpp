/*
 * Checks the frame-by-frame picture that Input gives of events injected into InputSystem. Tests
 * inject touches, keys, mouse buttons or sensor readings, step the harness and then read Input,
 * because what is injected shows only from the next frame on. A press and its release never share
 * a frame, which is why several checks need one more step than there are injections.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;

namespace {

class InputTest : public testing::Test {
protected:
    testkit::EngineHarness h;
    InputSystem& in() { return InputSystem::Current(); }
    // "finger:phase" for each touch of the frame.
    std::vector<std::string> Phases() {
        // Indexed by the number of the phase, so the order has to match the enum's.
        static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        std::vector<std::string> out;
        for (const Touch& t : Input::touches()) out.push_back(std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)]);
        return out;
    }
};

TEST_F(InputTest, TouchPhasesAdvanceOnceAFrame) {
    struct Frame {
        std::function<void(InputSystem&)> inject;
        std::vector<std::string> phases;
        // Expected movement of the first touch in the list; not looked at in a frame without
        // touches.
        Vector2 delta0;
    };
    // Moves within one frame add up: (100, 100) by way of (110, 100) to (130, 90) gives a delta of
    // (30, -10). A move to the place where the finger already is leaves it Stationary. When finger
    // 1 is lifted and pressed again in one frame, the frame shows the end and the next one the new
    // touch.
    const Frame frames[] = {
        {[](InputSystem& s) { s.PressTouch(0, {100, 100}); }, {"0:Began"}, {0, 0}},
        {[](InputSystem&) {}, {"0:Stationary"}, {0, 0}},
        {[](InputSystem& s) { s.MoveTouch(0, {110, 100}); s.MoveTouch(0, {130, 90}); s.PressTouch(1, {500, 500}); },
         {"0:Moved", "1:Began"}, {30, -10}},
        {[](InputSystem& s) { s.ReleaseTouch(1); s.PressTouch(1, {600, 600}); s.MoveTouch(0, {130, 90}); },
         {"0:Stationary", "1:Ended"}, {0, 0}},
        {[](InputSystem&) {}, {"0:Stationary", "1:Began"}, {0, 0}},  // the press waited a frame
        {[](InputSystem& s) { s.CancelTouch(0); s.ReleaseTouch(1); }, {"0:Canceled", "1:Ended"}, {0, 0}},
        {[](InputSystem&) {}, {}, {0, 0}},
    };
    int frame = 0;
    for (const Frame& f : frames) {
        f.inject(in());
        h.Step();
        EXPECT_EQ(Phases(), f.phases) << "frame " << frame;
        if (Input::touchCount() > 0) {
            EXPECT_EQ(Input::GetTouch(0).deltaPosition, f.delta0) << "frame " << frame;
        }
        ++frame;
    }
    // The last frame of the table has no touches left, so even index 0 is out of range.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, APressAndAReleaseInjectedTogetherTakeTwoFrames) {
    in().PressTouch(0, {10, 10});
    in().ReleaseTouch(0);
    h.Step();
    // The release was injected too, but it is held back so that the press can be seen for a frame.
    EXPECT_EQ(Phases(), std::vector<std::string>{"0:Began"});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    h.Step();
    EXPECT_EQ(Phases(), std::vector<std::string>{"0:Ended"});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // Keys are spread in the same way: down and held in the first frame, up in the second, nothing
    // in the third.
    in().PressKey(KeyCode::Escape);
    in().ReleaseKey(KeyCode::Escape);
    h.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    h.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    h.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, OnAPhoneTheFirstTouchIsTheMouse) {
    // The rest depends on the harness's default device having touch; the desktop case sets its own
    // options.
    ASSERT_TRUE(Input::touchSupported());
    in().PressTouch(0, {100, 200});
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    // Finger 1 is never lifted, so after finger 0 goes there is still a touch on the screen but no
    // mouse button held.
    in().PressTouch(1, {900, 900});
    in().MoveTouch(0, {120, 220});
    h.Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(120, 220, 0)) << "a second finger does not take the mouse";
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    in().ReleaseTouch(0);
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    h.Step();
    EXPECT_FALSE(Input::GetMouseButton(0)) << "the finger still down came down while the first was held";
    EXPECT_EQ(Input::mousePosition(), Vector3(120, 220, 0)) << "the mouse stays where the finger lifted";
}

TEST(InputDesktopTest, OnADesktopTheMouseIsItsOwn) {
    // The device is chosen when the harness is built, so this test makes its own harness instead
    // of using the fixture's.
    testkit::HarnessOptions options;
    options.device.deviceType = DeviceType::Desktop;
    options.device.platform = RuntimePlatform::WindowsPlayer;
    testkit::EngineHarness h(options);
    auto& in = InputSystem::Current();
    EXPECT_FALSE(Input::touchSupported());
    EXPECT_TRUE(Input::mousePresent());
    in.SetMousePosition({300, 400});
    in.PressMouseButton(0);
    // Injected for the same frame as the mouse press, so a touch that took over the mouse would
    // show as position (10, 10).
    in.PressTouch(0, {10, 10});
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(300, 400, 0)) << "touches do not drive the mouse here";
    // The left mouse button can also be read as a key.
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
}

TEST_F(InputTest, SensorsHoldTheirReadingsAndQueuedSamplesPlayOneAFrame) {
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::Portrait);
    EXPECT_EQ(Input::acceleration(), Vector3(0, -1, 0)) << "held upright";
    in().SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::Portrait) << "applied at the next frame";
    in().QueueAccelerationSamples({{1, 0, 0}, {2, 0, 0}});
    h.Step();
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(Input::acceleration(), Vector3(1, 0, 0));
    ASSERT_EQ(Input::accelerationEventCount(), 1);
    EXPECT_EQ(Input::GetAccelerationEvent(0).acceleration, Vector3(1, 0, 0));
    // The first of these steps plays the second sample; the other two find the queue empty and
    // keep the reading.
    h.Steps(3);
    EXPECT_EQ(Input::acceleration(), Vector3(2, 0, 0)) << "the last sample stays";

    EXPECT_EQ(Input::gyro().rotationRate(), Vector3()) << "off until switched on";
    // Readings set while the gyroscope is off are kept but read as zero. Switching it on shows
    // them at once, without another step.
    in().SetGyroscope(Quaternion::Euler(0, 0, 30), {0, 0, 1}, {0, -1, 0}, {0.1f, 0, 0});
    h.Step();
    EXPECT_EQ(Input::gyro().rotationRate(), Vector3());
    Input::gyro().SetEnabled(true);
    EXPECT_EQ(Input::gyro().rotationRate(), Vector3(0, 0, 1));
    // Equal unit quaternions have a dot product of 1, so this compares the rotations with room for
    // rounding.
    EXPECT_GT(Quaternion::Dot(Input::gyro().attitude(), Quaternion::Euler(0, 0, 30)), 0.99999f);
}

}  // namespace

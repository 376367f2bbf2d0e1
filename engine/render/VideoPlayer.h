#pragma once
// Plays a video file into a texture. Headless nothing is decoded: preparing checks that the
// file exists and completes after a number of frames (set per run with SetPrepareFrames, so
// tests choose fast or slow preparation); a missing file raises errorReceived instead and never
// prepares. Once prepared, the player plays until stopped (no clip length is known, so `loop`
// changes nothing seen). Going dark stops it.
#include <string>

#include "base/Event.h"
#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"

namespace engine {

namespace detail {
class VideoSystem;
}

class VideoPlayer : public Behaviour {
public:
    VideoPlayer() = default;
    // A clone starts unprepared.
    VideoPlayer(const VideoPlayer& other);

    // A local file path or a file:// address; setting it stops the player.
    const std::string& url() const { return url_; }
    void SetUrl(std::string url);
    bool loop = false;
    // Where the picture goes; when none is set the player makes its own texture.
    Texture targetTexture;

    void Prepare();
    bool isPrepared() const { return state_ == State::Prepared; }
    // Prepares first when needed, then plays.
    void Play();
    // Stops and drops the preparation.
    void Stop();
    bool isPlaying() const { return playing_; }
    // The picture: none until prepared, then targetTexture or the player's own texture.
    Texture texture() const;

    base::Event<VideoPlayer&> prepareCompleted;
    base::Event<VideoPlayer&, const std::string&> errorReceived;

    // Frames a preparation takes in this run (2 unless set; 0 completes within Prepare).
    static int prepareFrames();
    static void SetPrepareFrames(int frames);

protected:
    void EngineDeactivated() override;

private:
    friend class detail::VideoSystem;
    enum class State { Idle, Preparing, Prepared };
    // One frame of a preparation; true when it is over.
    bool CountDown();
    void FinishPrepare();

    std::string url_;
    Texture ownTexture_;
    State state_ = State::Idle;
    int framesLeft_ = 0;
    bool playing_ = false;
    bool playWhenPrepared_ = false;
};

}  // namespace engine

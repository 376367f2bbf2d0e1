/*
 * Moves a video player from idle through preparing to prepared, without decoding anything. Prepare
 * queues the player in a per-engine system whose BeginFrame counts it down; FinishPrepare then
 * checks the file and raises prepareCompleted or errorReceived. Play may be called before the
 * player is prepared, and Stop returns it to idle from any state.
 */
#include "engine/render/VideoPlayer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {
// Counts the preparations down at the start of each frame.
class VideoSystem : public EngineSystem {
public:
    explicit VideoSystem(Engine&) {}

    void BeginFrame() override {
        std::erase_if(preparing_, [](const Ref<VideoPlayer>& p) { return !p; });
        // Handlers run by FinishPrepare may prepare or stop players and so change preparing_,
        // hence the walk over a copy. A player destroyed on the way shows up as null below.
        const std::vector<Ref<VideoPlayer>> snapshot = preparing_;
        for (const Ref<VideoPlayer>& ref : snapshot) {
            VideoPlayer* p = ref.get();
            if (!p || !p->CountDown()) continue;
            // Taken off the list before its handlers run: one that calls Prepare again adds a new
            // entry, which a later Remove would wipe out.
            Remove(p);
            p->FinishPrepare();
        }
    }
    void Add(VideoPlayer* p) { preparing_.emplace_back(p); }
    void Remove(VideoPlayer* p) {
        std::erase_if(preparing_, [&](const Ref<VideoPlayer>& r) { return r.id() == p->id(); });
    }

    int prepareFrames = 2;

private:
    std::vector<Ref<VideoPlayer>> preparing_;
};
}  // namespace detail

namespace {
detail::VideoSystem& Videos() { return Engine::Current().GetSystem<detail::VideoSystem>(); }

constexpr std::string_view kFileScheme = "file://";

// The local file behind the address, or an error text.
bool LocalPath(const std::string& url, std::filesystem::path& path, std::string& error) {
    std::string_view u = url;
    if (u.empty()) {
        error = "no video file set";
        return false;
    }
    if (u.starts_with(kFileScheme)) {
        u.remove_prefix(kFileScheme.size());
    } else if (u.find("://") != std::string_view::npos) {
        error = "only local video files can be played: " + url;
        return false;
    }
    path = std::filesystem::path(std::string(u));
    std::error_code ec;
    // With the error code overload a path that cannot be examined counts as no file instead of
    // throwing. A folder is refused too.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "cannot read video file " + path.string();
        return false;
    }
    return true;
}
}  // namespace

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Behaviour(other),
      loop(other.loop),
      targetTexture(other.targetTexture),
      url_(other.url_) {}

int VideoPlayer::prepareFrames() { return Videos().prepareFrames; }

void VideoPlayer::SetPrepareFrames(int frames) { Videos().prepareFrames = std::max(0, frames); }

void VideoPlayer::SetUrl(std::string url) {
    if (url == url_) return;
    Stop();
    url_ = std::move(url);
}

void VideoPlayer::Prepare() {
    if (!isLive()) {
        base::Log::Warningf("VideoPlayer on '{}': can not prepare while disabled or inactive", name());
        return;
    }
    if (state_ != State::Idle) return;
    state_ = State::Preparing;
    // Copied here, so SetPrepareFrames affects later preparations only. A count of 2 ends on the
    // second BeginFrame after this.
    framesLeft_ = Videos().prepareFrames;
    if (framesLeft_ == 0) {
        FinishPrepare();
        return;
    }
    Videos().Add(this);
}

// A player that is no longer preparing reports true without touching its count; FinishPrepare then
// returns at once.
bool VideoPlayer::CountDown() { return state_ != State::Preparing || --framesLeft_ <= 0; }

void VideoPlayer::FinishPrepare() {
    if (state_ != State::Preparing) return;
    std::filesystem::path path;
    std::string error;
    if (!LocalPath(url_, path, error)) {
        state_ = State::Idle;
        playWhenPrepared_ = false;
        base::Log::Warningf("VideoPlayer on '{}': {}", name(), error);
        World::Guarded(this, "errorReceived", [&] { errorReceived.Invoke(*this, error); });
        return;
    }
    state_ = State::Prepared;
    if (!targetTexture && !ownTexture_) ownTexture_ = Texture::Create(name() + " video", 0, 0);
    if (playWhenPrepared_) {
        playWhenPrepared_ = false;
        // Set before the event, so a prepareCompleted handler already sees isPlaying() as true.
        playing_ = true;
    }
    World::Guarded(this, "prepareCompleted", [&] { prepareCompleted.Invoke(*this); });
}

void VideoPlayer::Play() {
    if (!isLive()) {
        base::Log::Warningf("VideoPlayer on '{}': can not play while disabled or inactive", name());
        return;
    }
    if (isPrepared()) {
        playing_ = true;
        return;
    }
    // Set before Prepare, which with 0 frames finishes inside the call and reads the flag. If a
    // preparation is already running, Prepare returns at once and the flag starts playback when it
    // ends.
    playWhenPrepared_ = true;
    Prepare();
}

void VideoPlayer::Stop() {
    if (state_ == State::Preparing) Videos().Remove(this);
    state_ = State::Idle;
    playing_ = false;
    playWhenPrepared_ = false;
}

Texture VideoPlayer::texture() const {
    if (!isPrepared()) return {};
    return targetTexture ? targetTexture : ownTexture_;
}

void VideoPlayer::EngineDeactivated() { Stop(); }

}  // namespace engine

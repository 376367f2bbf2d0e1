#pragma once
// The system share sheet. While it is open the game is in the background: the app pauses when
// it opens and resumes when the sheet closes, before the result arrives.
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct ShareRequest {
    std::string text{};
    std::string subject{};
    std::string url{};
    std::string title{};
};

// Android cannot always tell whether something was shared: Unknown.
enum class ShareResult { Unknown, Shared, NotShared };
const char* ToString(ShareResult result);

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // done (may be empty): the result and the target app's name when known.
    virtual void Share(const ShareRequest& request, std::function<void(ShareResult, const std::string& target)> done) = 0;

    static std::shared_ptr<ShareSheet> MakeDefault();
};

}  // namespace platform

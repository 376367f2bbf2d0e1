/*
 * Reads a configuration text as a bool, integer or double when asked, and names the enums for
 * display. The text is kept as it came and parsed anew on each typed read, so a bad value shows up
 * only at the read that needs that type.
 */
#include "platform/RemoteConfig.h"

#include "base/Invariant.h"
#include "base/StringUtil.h"

namespace platform {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a number outside the enumerators, which is then named like the catch-all
    // status.
    return "UnavailableOther";
}

// These names carry a "Value" suffix that the enumerators lack: Remote gives "RemoteValue".
const char* ToString(ValueSource source) {
    switch (source) {
        case ValueSource::Static: return "StaticValue";
        case ValueSource::Default: return "DefaultValue";
        case ValueSource::Remote: return "RemoteValue";
    }
    return "StaticValue";
}

bool ConfigValue::BooleanValue() const {
    const std::string t = base::StringUtil::ToLowerInvariant(text_);
    if (t == "true" || t == "1" || t == "yes" || t == "y" || t == "on" || t == "t") return true;
    // Empty text must count as false here, or a key with no value would reach the throw below.
    if (t.empty() || t == "false" || t == "0" || t == "no" || t == "n" || t == "off" || t == "f") return false;
    throw RemoteConfigError("[" + text_ + "] is not a valid boolean value");
}

std::int64_t ConfigValue::LongValue() const {
    // Checked before parsing, so an unset key reads as 0, while "abc" throws "[abc] is not a valid
    // long value".
    if (text_.empty()) return 0;
    if (auto v = base::Invariant::ParseInt64(text_)) return *v;
    throw RemoteConfigError("[" + text_ + "] is not a valid long value");
}

double ConfigValue::DoubleValue() const {
    if (text_.empty()) return 0.0;
    if (auto v = base::Invariant::ParseDouble(text_)) return *v;
    throw RemoteConfigError("[" + text_ + "] is not a valid double value");
}

}  // namespace platform

/*
 * Turns typed event values into text through one visitor, shared by both ToText overloads, so a
 * value reads the same in either.
 */
#include "platform/Parameters.h"

#include "base/Invariant.h"
#include "platform/EngagementAnalytics.h"

namespace platform {

namespace {
// A bool or monostate never comes from a ParameterValue, which holds text, int64 or double.
struct ValueText {
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(std::int64_t v) const { return base::Invariant::ToString(v); }
    std::string operator()(double v) const { return base::Invariant::ToString(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(std::monostate) const { return "null"; }
};
}  // namespace

// A parameter "level" holding the integer 3 gives "level=3".
std::string ToText(const Parameter& parameter) { return parameter.name + "=" + std::visit(ValueText{}, parameter.value); }

std::string ToText(const EngagementValue& value) { return std::visit(ValueText{}, value); }

}  // namespace platform

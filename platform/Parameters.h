#pragma once
// Typed event parameters of the analytics services: text, 64-bit integer or double.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using ParameterValue = std::variant<std::string, std::int64_t, double>;

struct Parameter {
    std::string name{};
    ParameterValue value{};
    bool operator==(const Parameter&) const = default;
};

using Parameters = std::vector<Parameter>;

// "name=value", numbers in invariant form.
std::string ToText(const Parameter& parameter);

}  // namespace platform

#pragma once
// Helpers of the competition model tests: a model's compact JSON with nulls written (before the
// backend session installs its defaults) or left out (after), reading under either, and the text
// with which a full constructor refuses a missing value.
#include <string>
#include <string_view>

#include "rest/core/Errors.h"
#include "rest/core/JsonModel.h"
#include "rest/core/JsonSettings.h"

namespace rest::competition_test {

inline core::JsonOptions Options(core::NullValueHandling nulls = core::NullValueHandling::Include) {
    core::JsonOptions options = core::ResolveJsonOptions(nullptr);
    options.NullValues = nulls;
    return options;
}

template <class T>
std::string Compact(const T& model, core::NullValueHandling nulls = core::NullValueHandling::Include) {
    return core::ToJsonText(model, Options(nulls));
}

template <class T>
T Read(std::string_view text, core::NullValueHandling nulls = core::NullValueHandling::Include) {
    return core::FromJsonText<T>(text, Options(nulls));
}

// The reading's error text, or "read".
template <class T>
std::string ReadError(std::string_view text) {
    try {
        Read<T>(text);
    } catch (const core::JsonError& e) {
        return e.what();
    }
    return "read";
}

// The parameter text of the full constructor's refusal, or "made".
template <class F>
std::string Refusal(F make) {
    try {
        make();
    } catch (const core::MissingArgumentError& e) {
        return e.ParamName();
    }
    return "made";
}

}  // namespace rest::competition_test

// Invariant number and truth-value text: every parse either fails or gives a value whose own text
// reads back as the same value.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/Invariant.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using namespace base::Invariant;
    if (auto v = ParseInt(text)) fuzz::Check(ParseInt(ToString(*v)) == v);
    if (auto v = ParseInt64(text)) fuzz::Check(ParseInt64(ToString(*v)) == v);
    if (auto v = ParseDouble(text)) {
        auto back = ParseDouble(ToString(*v));
        fuzz::Check(back && (std::isnan(*v) ? std::isnan(*back) : *back == *v && std::signbit(*back) == std::signbit(*v)));
    }
    if (auto v = ParseFloat(text)) {
        auto back = ParseFloat(ToString(*v));
        fuzz::Check(back && (std::isnan(*v) ? std::isnan(*back) : *back == *v && std::signbit(*back) == std::signbit(*v)));
    }
    if (auto v = ParseBool(text)) fuzz::Check(ParseBool(ToString(*v)) == v);
    return 0;
}

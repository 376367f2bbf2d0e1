#include "base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "base/Invariant.h"

namespace base {
namespace {

// A decimal value 0.d1d2d3... x 10^scale; digits carry no leading or trailing zeros, empty is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }

    void Normalize() {
        const auto first = digits.find_first_not_of('0');
        if (first == std::string::npos) {
            digits.clear();
            scale = 0;
            return;
        }
        digits.erase(0, first);
        scale -= static_cast<int>(first);
        digits.erase(digits.find_last_not_of('0') + 1);
    }

    // Keeps `keep` leading digits, rounding half away from zero.
    void RoundTo(int keep) {
        if (keep >= static_cast<int>(digits.size())) return;
        if (keep < 0) {
            digits.clear();
            Normalize();
            return;
        }
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = keep - 1;
            for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) digits[static_cast<std::size_t>(i)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++scale;
            }
        }
        Normalize();
    }

    // Integer digits without leading zeros ("" below 1).
    std::string IntegerDigits() const {
        if (scale <= 0) return {};
        std::string s = digits.substr(0, static_cast<std::size_t>(std::min<int>(scale, static_cast<int>(digits.size()))));
        s.append(static_cast<std::size_t>(scale) - s.size(), '0');
        return s;
    }

    char FractionDigit(int j) const {
        const int i = scale + j;
        return i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
    }

    // Fraction places up to the last non-zero digit.
    int FractionLength() const { return std::max(0, static_cast<int>(digits.size()) - scale); }
};

Decimal FromUnsigned(std::uint64_t value, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(value);
    d.scale = static_cast<int>(d.digits.size());
    d.Normalize();
    return d;
}

Decimal FromSigned(std::int64_t value) {
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return FromUnsigned(magnitude, value < 0);
}

// significant < 0: every digit of the exact binary value; else that many significant digits.
Decimal FromDouble(double value, int significant) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    char buf[800];
    const int precision = significant < 0 ? 767 : significant - 1;  // 767 digits hold any double exactly
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, precision);
    const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = text.find('e');
    for (const char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    d.scale = exponent + 1;
    d.Normalize();
    return d;
}

void AppendGrouped(std::string& out, const std::string& integer) {
    const std::size_t n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += integer[i];
        const std::size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
}

std::string Fixed(Decimal d, int decimals, bool grouped) {
    d.RoundTo(d.scale + decimals);
    std::string out = d.negative && !d.IsZero() ? "-" : "";
    std::string integer = d.IntegerDigits();
    if (integer.empty()) integer = "0";
    if (grouped) AppendGrouped(out, integer);
    else out += integer;
    if (decimals > 0) {
        out += '.';
        for (int j = 0; j < decimals; ++j) out += d.FractionDigit(j);
    }
    return out;
}

std::optional<std::string> Custom(Decimal d, std::string_view format) {
    // First pass: where the placeholders are.
    int intPlaceholders = 0, firstIntZero = -1, fracPlaceholders = 0, lastFracZero = -1, percent = 0;
    bool seenPoint = false, grouped = false, pendingComma = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            const auto end = format.find(c, i + 1);
            if (end == std::string_view::npos) return std::nullopt;
            i = end;
        } else if (c == '\\') {
            if (++i >= format.size()) return std::nullopt;
        } else if (c == '0' || c == '#') {
            if (seenPoint) {
                if (c == '0') lastFracZero = fracPlaceholders;
                ++fracPlaceholders;
            } else {
                if (pendingComma) grouped = true;
                pendingComma = false;
                if (c == '0' && firstIntZero < 0) firstIntZero = intPlaceholders;
                ++intPlaceholders;
            }
        } else if (c == '.') {
            if (pendingComma) return std::nullopt;  // a comma scaling by 1000: not supported
            seenPoint = true;
        } else if (c == ',') {
            if (seenPoint || intPlaceholders == 0) return std::nullopt;
            pendingComma = true;
        } else if (c == '%') {
            ++percent;
        } else if (c == ';') {
            return std::nullopt;  // sections: not supported
        } else if ((c == 'E' || c == 'e') && i + 1 < format.size() &&
                   (format[i + 1] == '0' || ((format[i + 1] == '+' || format[i + 1] == '-') && i + 2 < format.size() &&
                                             format[i + 2] == '0'))) {
            return std::nullopt;  // scientific: not supported
        }
    }
    if (pendingComma) return std::nullopt;
    if (intPlaceholders + fracPlaceholders == 0) return std::nullopt;

    if (!d.IsZero()) d.scale += 2 * percent;
    d.RoundTo(d.scale + fracPlaceholders);
    const std::string integer = d.IntegerDigits();
    const int length = static_cast<int>(integer.size());
    const int requiredInt = firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero;
    const int top = std::max(length, requiredInt);
    const int fracShown = std::max(lastFracZero + 1, std::min(fracPlaceholders, d.FractionLength()));

    std::string out = d.negative && !d.IsZero() ? "-" : "";
    auto emitInt = [&](int position) {
        out += position < length ? integer[static_cast<std::size_t>(length - 1 - position)] : '0';
        if (grouped && position > 0 && position % 3 == 0) out += ',';
    };
    int intIndex = 0, fracIndex = 0;
    seenPoint = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            const auto end = format.find(c, i + 1);
            out.append(format.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '\\') {
            out += format[++i];
        } else if (c == '0' || c == '#') {
            if (seenPoint) {
                if (fracIndex < fracShown) out += d.FractionDigit(fracIndex);
                ++fracIndex;
            } else {
                const int position = intPlaceholders - 1 - intIndex;
                if (intIndex == 0) {
                    for (int q = top - 1; q >= position; --q) emitInt(q);
                } else if (position < top) {
                    emitInt(position);
                }
                ++intIndex;
            }
        } else if (c == '.') {
            if (!seenPoint && intPlaceholders == 0)
                for (int q = top - 1; q >= 0; --q) emitInt(q);  // ".00" still shows 12 of 12.5
            if (!seenPoint && fracShown > 0) out += '.';
            seenPoint = true;
        } else if (c != ',') {
            out += c;
        }
    }
    return out;
}

bool ParsePrecision(std::string_view digits, int& out) {
    out = -1;
    if (digits.empty()) return true;
    if (digits.size() > 2) return false;
    out = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

bool IsStandard(std::string_view format) {
    if (format.empty()) return false;
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return std::all_of(format.begin() + 1, format.end(), [](char d) { return d >= '0' && d <= '9'; });
}

std::optional<std::string> FormatInteger(const FormatArg& arg, std::string_view format) {
    const bool isSigned = arg.type() == FormatArg::Type::Signed;
    const Decimal d = isSigned ? FromSigned(arg.AsSigned()) : FromUnsigned(arg.AsUnsigned(), false);
    if (format.empty()) return Fixed(d, 0, false);
    if (!IsStandard(format)) return Custom(d, format);
    int precision;
    if (!ParsePrecision(format.substr(1), precision)) return std::nullopt;
    switch (format[0]) {
        case 'G': case 'g':
            if (precision > 0) return std::nullopt;
            return Fixed(d, 0, false);
        case 'D': case 'd': {
            std::string digits = d.IntegerDigits();
            if (digits.empty()) digits = "0";
            if (precision > static_cast<int>(digits.size()))
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            return (d.negative ? "-" : "") + digits;
        }
        case 'X': case 'x': {
            std::uint64_t bits = isSigned ? static_cast<std::uint64_t>(arg.AsSigned()) : arg.AsUnsigned();
            if (arg.Bits() < 64) bits &= (std::uint64_t{1} << arg.Bits()) - 1;
            char buf[17];
            const auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
            std::string hex(buf, r.ptr);
            if (format[0] == 'X') std::transform(hex.begin(), hex.end(), hex.begin(), [](char c) {
                return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
            });
            if (precision > static_cast<int>(hex.size())) hex.insert(0, static_cast<std::size_t>(precision) - hex.size(), '0');
            return hex;
        }
        case 'F': case 'f': return Fixed(d, precision < 0 ? 2 : precision, false);
        case 'N': case 'n': return Fixed(d, precision < 0 ? 2 : precision, true);
        default: return std::nullopt;
    }
}

std::optional<std::string> FormatReal(const FormatArg& arg, std::string_view format) {
    const bool isFloat = arg.type() == FormatArg::Type::Float;
    const double value = arg.AsDouble();
    auto shortest = [&] {
        return isFloat ? Invariant::ToString(static_cast<float>(value)) : Invariant::ToString(value);
    };
    if (format.empty()) return shortest();
    int precision = -1;
    const bool standard = IsStandard(format);
    if (standard && !ParsePrecision(format.substr(1), precision)) return std::nullopt;
    const char kind = standard ? format[0] : '\0';
    if (standard && !(kind == 'G' || kind == 'g' || kind == 'R' || kind == 'r' || kind == 'F' || kind == 'f' ||
                      kind == 'N' || kind == 'n'))
        return std::nullopt;
    if (!std::isfinite(value) || kind == 'G' || kind == 'g' || kind == 'R' || kind == 'r') {
        if ((kind == 'G' || kind == 'g') && precision > 0) return std::nullopt;
        return shortest();
    }
    if (standard) return Fixed(FromDouble(value, -1), precision < 0 ? 2 : precision, kind == 'N' || kind == 'n');
    return Custom(FromDouble(value, isFloat ? 7 : 15), format);
}

std::optional<std::string> FormatOne(const FormatArg& arg, std::string_view format) {
    switch (arg.type()) {
        case FormatArg::Type::Signed:
        case FormatArg::Type::Unsigned: return FormatInteger(arg, format);
        case FormatArg::Type::Float:
        case FormatArg::Type::Double: return FormatReal(arg, format);
        case FormatArg::Type::Bool: return Invariant::ToString(arg.AsSigned() != 0);
        case FormatArg::Type::Char: return std::string(1, static_cast<char>(arg.AsSigned()));
        case FormatArg::Type::String: return std::string(arg.AsString());
    }
    return std::nullopt;
}

bool IsFormatDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a placeholder that starts at text[start] == '{'. Returns the position after its '}', or
// nullopt when it is malformed, names a missing argument or asks for an unsupported format.
std::optional<std::size_t> AppendItem(std::string& out, std::string_view text, std::size_t start,
                                      std::span<const FormatArg> args) {
    constexpr int maxNumber = 99'999;
    std::size_t i = start + 1;
    auto skipSpaces = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    auto number = [&](int& value) {
        value = 0;
        const std::size_t from = i;
        while (i < text.size() && IsFormatDigit(text[i])) {
            value = value * 10 + (text[i++] - '0');
            if (value > maxNumber) return false;
        }
        return i > from;
    };
    int index, width = 0;
    if (!number(index)) return std::nullopt;
    skipSpaces();
    bool left = false;
    if (i < text.size() && text[i] == ',') {
        ++i;
        skipSpaces();
        if (i < text.size() && text[i] == '-') {
            left = true;
            ++i;
        }
        if (!number(width)) return std::nullopt;
        skipSpaces();
    }
    std::string_view format;
    if (i < text.size() && text[i] == ':') {
        const std::size_t close = text.find_first_of("{}", i + 1);
        if (close == std::string_view::npos || text[close] != '}') return std::nullopt;
        format = text.substr(i + 1, close - i - 1);
        i = close;
    }
    if (i >= text.size() || text[i] != '}') return std::nullopt;
    if (index >= static_cast<int>(args.size())) return std::nullopt;
    const auto value = FormatOne(args[static_cast<std::size_t>(index)], format);
    if (!value) return std::nullopt;
    const std::size_t pad = static_cast<std::size_t>(width) > value->size() ? width - value->size() : 0;
    if (!left) out.append(pad, ' ');
    out += *value;
    if (left) out.append(pad, ' ');
    return i + 1;
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
        } else if (c == '{') {
            if (const auto next = AppendItem(out, format, i, args)) {
                i = *next;
            } else {
                out += c;  // not a usable placeholder: keep it as text and read on
                ++i;
            }
        } else {
            out += c;  // includes a stray '}'
            ++i;
        }
    }
    return out;
}

std::string FormatValue(const FormatArg& value, std::string_view format) {
    if (auto text = FormatOne(value, format)) return *std::move(text);
    throw std::invalid_argument("unsupported format \"" + std::string(format) + "\"");
}

}  // namespace base

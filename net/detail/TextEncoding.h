#pragma once
// Body text to and from bytes. Texts in memory are UTF-8. Supported charsets (names ignore case):
// utf-8, utf-16 (big-endian unless a byte-order mark says otherwise), utf-16le, utf-16be,
// iso-8859-1 (latin1) and us-ascii.
#include <optional>
#include <string>
#include <string_view>

namespace net::detail {

bool IsSupportedCharset(std::string_view charset);

// Decodes by the charset when it is given and supported, else by a leading byte-order mark
// (UTF-8, UTF-16 LE or BE), else as UTF-8. A byte-order mark of the chosen encoding is dropped.
// Malformed sequences become U+FFFD.
std::string DecodeText(std::string_view bytes, std::optional<std::string_view> charset);

// Encodes UTF-8 text in the charset, without a byte-order mark. Throws std::invalid_argument for an
// unsupported charset, text that is not valid UTF-8, or a character the charset cannot hold.
std::string EncodeText(std::string_view utf8, std::string_view charset);

}  // namespace net::detail

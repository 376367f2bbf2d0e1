#pragma once
// Bits of HTTP and MIME syntax shared by the headers, bodies and the transport.
#include <cstdint>
#include <string>
#include <string_view>

namespace net::detail {

// RFC 9110 tchar: ALPHA DIGIT and !#$%&'*+-.^_`|~
bool IsTokenChar(char c);
// A non-empty run of token characters.
bool IsToken(std::string_view text);
// No CR, LF or NUL: a value that cannot start a header line of its own.
bool IsSafeFieldValue(std::string_view text);
// Leading and trailing spaces and tabs removed.
std::string_view TrimOws(std::string_view text);
// A token as it is, anything else as a quoted string with '"' and '\' escaped.
std::string QuoteIfNeeded(std::string_view value);
// A value in double quotes loses them and its backslash escapes.
std::string Unquote(std::string_view value);
bool HasNonAscii(std::string_view text);
std::string Base64(std::string_view bytes);
// The standard phrase of a status code; empty for codes without one.
std::string_view StandardReasonPhrase(int statusCode);

}  // namespace net::detail

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rivo {

// Windows-1257 (Estonian ANSI code page) at the file boundary; UTF-8 inside.
// Both return false when a character has no counterpart on the other side.
bool utf8ToCp1257(const std::string& utf8, std::string& out);
bool cp1257ToUtf8(const std::string& bytes, std::string& out);

// Number of code points in a UTF-8 text (continuation bytes not counted).
std::size_t utf8Length(std::string_view text);

// Length of the well-formed UTF-8 sequence at `text[pos]` (1 for ASCII), or 0
// where the bytes are not UTF-8 (overlong forms, surrogates and code points
// above U+10FFFF included).
std::size_t utf8SequenceLength(std::string_view text, std::size_t pos);

// Whether the whole of `text` is well-formed UTF-8.
bool isUtf8(std::string_view text);

// The first control character of the UTF-8 `text`: U+0000 to U+001F but the
// tab, U+007F, and U+0080 to U+009F; nothing when it has none. Bytes that are
// not UTF-8 are passed over (they are refused as such).
std::optional<char32_t> firstControlCharacter(std::string_view text);

// A code point as messages name it: "U+0007".
std::string codePointName(char32_t c);

// A token read from a file, in quotes, fit for a one-line UTF-8 message:
// control and unmappable bytes become "?", and a long token is cut short.
std::string shownToken(std::string_view token);

}  // namespace rivo

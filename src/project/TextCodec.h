#pragma once

#include <string>

// Windows-1257 (Estonian ANSI code page) at the file boundary; UTF-8 inside.
// Both return false when a character has no counterpart on the other side.
bool utf8ToCp1257(const std::string& utf8, std::string& out);
bool cp1257ToUtf8(const std::string& bytes, std::string& out);

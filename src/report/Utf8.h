#pragma once

#include <cstddef>
#include <string>

// Number of code points in a UTF-8 text (continuation bytes not counted).
inline std::size_t utf8Length(const std::string& text)
{
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

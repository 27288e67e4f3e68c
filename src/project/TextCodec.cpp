#include "project/TextCodec.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace rivo {

namespace {

// Converts the whole of `in`; no transliteration, so a character without a
// counterpart fails the call instead of turning into '?' in a saved file.
bool convert(const char* to, const char* from, const std::string& in, std::string& out)
{
    if (in.empty()) {
        out.clear();
        return true;
    }

    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;

    // Both directions grow by at most three bytes per input byte.
    std::string result(in.size() * 3 + 4, '\0');
    char* inPtr = const_cast<char*>(in.data());  // iconv's signature is not const-correct
    std::size_t inLeft = in.size();
    char* outPtr = result.data();
    std::size_t outLeft = result.size();

    bool ok = true;
    while (inLeft > 0) {
        const std::size_t n = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        if (n == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) {
                const std::size_t used = result.size() - outLeft;
                result.resize(result.size() * 2);
                outPtr = result.data() + used;
                outLeft = result.size() - used;
                continue;
            }
            ok = false;  // EILSEQ or EINVAL: not convertible, or cut off mid-character
            break;
        }
        // A non-zero count means glibc substituted something irreversibly.
        if (n != 0) {
            ok = false;
            break;
        }
    }
    if (ok && iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        ok = false;
    iconv_close(cd);

    if (!ok)
        return false;
    result.resize(result.size() - outLeft);
    out = std::move(result);
    return true;
}

}  // namespace

bool utf8ToCp1257(const std::string& utf8, std::string& out)
{
    return convert("WINDOWS-1257", "UTF-8", utf8, out);
}

bool cp1257ToUtf8(const std::string& bytes, std::string& out)
{
    // Each byte on its own: the system's converter is asked once per byte
    // value, then the table does the work (a run over many projects converts
    // every profile name of the library it reads).
    static const std::array<std::optional<std::string>, 256> table = [] {
        std::array<std::optional<std::string>, 256> t;
        for (int b = 0; b < 256; ++b) {
            std::string utf8;
            if (b == 0 || convert("UTF-8", "WINDOWS-1257", std::string(1, static_cast<char>(b)), utf8))
                t[static_cast<std::size_t>(b)] = b == 0 ? std::string(1, '\0') : utf8;
        }
        return t;
    }();
    std::string result;
    result.reserve(bytes.size());
    for (const unsigned char b : bytes) {
        const std::optional<std::string>& utf8 = table[b];
        if (!utf8)
            return false;
        result += *utf8;
    }
    out = std::move(result);
    return true;
}

std::string shownToken(std::string_view token)
{
    constexpr std::size_t shownLength = 40;
    std::string shown;
    for (std::size_t i = 0; i < token.size() && i < shownLength; ++i) {
        const auto byte = static_cast<unsigned char>(token[i]);
        std::string character;
        if (byte < 0x20 || byte == 0x7F || !cp1257ToUtf8(std::string(1, token[i]), character))
            character.assign(1, '?');  // not = "?": GCC 12 warns (-Wrestrict) on that assignment
        shown += character;
    }
    if (token.size() > shownLength)
        shown += "...";
    return "\"" + shown + "\"";
}

std::size_t utf8Length(std::string_view text)
{
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

std::size_t utf8SequenceLength(std::string_view text, std::size_t pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || pos + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(pos + i) & 0xC0) != 0x80)
            return 0;
    if ((lead == 0xE0 && byte(pos + 1) < 0xA0) || (lead == 0xED && byte(pos + 1) > 0x9F) ||
        (lead == 0xF0 && byte(pos + 1) < 0x90) || (lead == 0xF4 && byte(pos + 1) > 0x8F))
        return 0;
    return length;
}

bool isUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8SequenceLength(text, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::optional<char32_t> firstControlCharacter(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
            return byte;
        // U+0080 to U+009F are C2 80 to C2 9F.
        if (byte == 0xC2 && pos + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[pos + 1]);
            if (next >= 0x80 && next <= 0x9F)
                return next;
        }
        const std::size_t length = utf8SequenceLength(text, pos);
        pos += length == 0 ? 1 : length;
    }
    return std::nullopt;
}

std::string codePointName(char32_t c)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

}  // namespace rivo

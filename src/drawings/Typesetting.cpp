#include "drawings/Typesetting.h"

#include <locale.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace rivo {

namespace {

constexpr int maxNumberText = 199;
constexpr int maxPieceText = 99;

// How one piece position of a routine treats the style codes.
struct Honours {
    bool sub = false;
    bool greek = false;
    bool sup = false;
    bool greekSmall = false;
    int subDy = 7;
    bool supInNormalFont = false;  // writePieces10 raises but keeps height 19
    int greekSmallDy = 0;
};

constexpr Honours normalOnly{};
constexpr Honours subGreekSup{.sub = true, .greek = true, .sup = true};
constexpr Honours subSup{.sub = true, .sup = true};

int weightValue(Weight w)
{
    return w == Weight::Bold ? weightBold : weightNormal;
}

// Copies into the routines' fixed buffers kept pieces to 99 characters.
std::string clipPiece(const std::string& text)
{
    if (text.size() <= maxPieceText)
        return text;
    std::size_t n = maxPieceText;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;  // never split a UTF-8 sequence
    return text.substr(0, n);
}

// printf in the C locale, so that the decimal point is a full stop whatever
// LC_NUMERIC the process runs in.
std::string printC(const char* format, double value)
{
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = ::uselocale(cLocale);
    char buffer[maxNumberText + 1];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
#pragma GCC diagnostic pop
    ::uselocale(previous);
    if (n < 0)
        return {};
    return std::string(buffer, static_cast<std::size_t>(n < maxNumberText ? n : maxNumberText));
}

std::string clipNumberText(std::string text)
{
    if (text.size() <= maxNumberText)
        return text;
    std::size_t n = maxNumberText;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;  // never split a UTF-8 sequence
    text.resize(n);
    return text;
}

// A format as the text before its one floating-point conversion, the
// conversion itself and the text after it ("%%" already read as "%").
struct FormatParts {
    std::string before, conversion, after;
    bool number = false;  // false: not of that shape, printed as it is
};

FormatParts splitFormat(const char* format)
{
    FormatParts parts;
    const std::string_view f(format);
    std::string* literal = &parts.before;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') {
            *literal += f[i];
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '%') {
            *literal += '%';
            ++i;
            continue;
        }
        if (parts.number)
            return {};  // a second conversion
        const std::size_t end = f.find_first_not_of("-+ #0123456789.l", i + 1);
        if (end == std::string_view::npos || std::string_view("fFeEgG").find(f[end]) == std::string_view::npos)
            return {};
        parts.conversion = std::string(f.substr(i, end - i + 1));
        parts.number = true;
        literal = &parts.after;
        i = end;
    }
    return parts.number ? parts : FormatParts{};
}

// Whether a printed number shows a digit other than zero before its exponent.
bool hasNonZeroDigit(const std::string& number)
{
    for (char c : number) {
        if (c == 'e' || c == 'E')
            break;
        if (c >= '1' && c <= '9')
            return true;
    }
    return false;
}

int drawPiece(DrawingSurface& s, int x, int y, const Piece& piece, const Honours& h, Weight weight, bool clip = false)
{
    const int w = weightValue(weight);
    FontSpec font{faceTimes, 19, w, 0};
    int dy = 0;
    std::string text = clip ? clipPiece(piece.text) : piece.text;
    switch (piece.style) {
    case styleSub:
        if (h.sub) {
            font = {faceTimes, 13, w, 0};
            dy = h.subDy;
        }
        break;
    case styleGreek:
        if (h.greek) {
            font = {faceSymbol, 23, w, 0};
            dy = -5;
            text = toGreek(text);
        }
        break;
    case styleSup:
        if (h.sup) {
            if (!h.supInNormalFont)
                font = {faceTimes, 13, w, 0};
            dy = -5;
        }
        break;
    case styleGreekSmall:
        if (h.greekSmall) {
            font = {faceSymbol, 19, w, 0};
            dy = h.greekSmallDy;
            text = toGreek(text);
        }
        break;
    default: break;
    }
    s.setFont(font);
    if (text.empty())
        return x;
    const int width = s.textWidth(text);
    s.textOut(x, y + dy, text);
    return x + width;
}

int drawNumber(DrawingSurface& s, int x, int y, const char* format, double value, Weight weight = Weight::Normal)
{
    s.setFont({faceTimes, 19, weightValue(weight), 0});
    const std::string text = formatValue(format, value);
    if (text.empty())
        return x;
    const int width = s.textWidth(text);
    s.textOut(x, y, text);
    return x + width;
}

int drawNormal(DrawingSurface& s, int x, int y, const std::string& text, Weight weight = Weight::Normal)
{
    return drawPiece(s, x, y, {text, styleNormal}, normalOnly, weight);
}

}  // namespace

std::string toGreek(const std::string& latin)
{
    // The letters of the Symbol font's Latin positions.
    static constexpr std::array<std::string_view, 26> lower{"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι",
                                                            "ϕ", "κ", "λ", "μ", "ν", "ο", "π", "θ", "ρ",
                                                            "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
    static constexpr std::array<std::string_view, 26> upper{"Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι",
                                                            "ϑ", "Κ", "Λ", "Μ", "Ν", "Ο", "Π", "Θ", "Ρ",
                                                            "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
    std::string out;
    out.reserve(latin.size() * 2);
    for (char c : latin) {
        if (c >= 'a' && c <= 'z')
            out += lower[static_cast<std::size_t>(c - 'a')];
        else if (c >= 'A' && c <= 'Z')
            out += upper[static_cast<std::size_t>(c - 'A')];
        else
            out += c;
    }
    return out;
}

std::string formatValue(const char* format, double value)
{
    const FormatParts parts = splitFormat(format);
    if (!parts.number)  // no format of the report's; still never "nan" or "inf"
        return std::isfinite(value) ? clipNumberText(printC(format, value)) : std::string(notComputed);
    std::string number;
    if (!std::isfinite(value)) {
        // A value that is not a number, or too large for a double, was not
        // computed: the engineer reads a dash in its place, never "nan" or
        // "inf", and the text around it stays.
        number = notComputed;
    } else {
        number = printC(parts.conversion.c_str(), value);
        // A value that rounds to zero prints as zero: "-0.00" would tell
        // the engineer of a sign that the shown digits do not carry.
        if (std::signbit(value) && !hasNonZeroDigit(number))
            number = printC(parts.conversion.c_str(), 0.0);
    }
    return clipNumberText(parts.before + number + parts.after);
}

int writeQuantity(DrawingSurface& s, int x, int y, const Piece& symbol, const Piece& sub, const Piece& spacer,
                  const std::string& unit, const Piece& power, double value)
{
    x = drawPiece(s, x, y, symbol, {.greek = true}, Weight::Normal);
    x = drawPiece(s, x, y, sub, {.sub = true, .greek = true}, Weight::Normal);
    x = drawPiece(s, x, y, spacer, {.sub = true, .subDy = 9}, Weight::Normal);
    x = drawNumber(s, x, y, " = %3.2lf ", value);
    x = drawNormal(s, x, y, unit);
    return drawPiece(s, x, y, power, {.sup = true}, Weight::Normal);
}

int writeGreekQuantity(DrawingSurface& s, int x, int y, const std::string& label, const std::string& greek,
                       double value)
{
    x = drawNormal(s, x, y, label);
    x = drawPiece(s, x, y, {greek, styleGreek}, {.greek = true}, Weight::Normal);
    return drawNumber(s, x, y, "= %1.4lf ", value);
}

int writePieces10(DrawingSurface& s, int x, int y, const Piece& p1, const Piece& p2, const Piece& p3, const Piece& p4,
                  const Piece& p5, const Piece& p6, const Piece& p7, const Piece& p8, const Piece& p9, const Piece& p10)
{
    constexpr Honours h{.sub = true, .greek = true, .sup = true, .supInNormalFont = true};
    for (const Piece* p : {&p1, &p2, &p3, &p4, &p5, &p6, &p7, &p8, &p9, &p10})
        x = drawPiece(s, x, y, *p, h, Weight::Normal, true);
    return x;
}

int writePieces3(DrawingSurface& s, int x, int y, const Piece& p1, const Piece& p2, const Piece& p3)
{
    for (const Piece* p : {&p1, &p2, &p3})
        x = drawPiece(s, x, y, *p, subGreekSup, Weight::Normal, true);
    return x;
}

int writePieces3Value(DrawingSurface& s, int x, int y, const std::string& text1, const std::string& text2, int style2,
                      const std::string& text3, double value)
{
    x = drawNormal(s, x, y, text1);
    x = drawPiece(s, x, y, {text2, style2}, subSup, Weight::Normal);
    x = drawNormal(s, x, y, text3);
    return drawNumber(s, x, y, "%3.2lf ", value);
}

int writePieces3Format(DrawingSurface& s, int x, int y, const Piece& p1, const Piece& p2, const Piece& p3, double value,
                       const char* format)
{
    x = drawPiece(s, x, y, p1, subGreekSup, Weight::Normal);
    x = drawPiece(s, x, y, p2, subSup, Weight::Normal);
    x = drawPiece(s, x, y, p3, subSup, Weight::Normal);
    return drawNumber(s, x, y, format, value);
}

int writeUnitPower(DrawingSurface& s, int x, int y, const std::string& text, const std::string& power, int powerStyle)
{
    x = drawNormal(s, x, y, text);
    return drawPiece(s, x, y, {power, powerStyle}, {.sup = true}, Weight::Normal);
}

int writeWeightedValue(DrawingSurface& s, int x, int y, const Piece& p1, const Piece& p2, const std::string& text3,
                       const char* format, Weight weight, double value)
{
    x = drawPiece(s, x, y, p1, subSup, weight);
    x = drawPiece(s, x, y, p2, {.sub = true, .greekSmall = true, .greekSmallDy = -1}, weight);
    x = drawNormal(s, x, y, text3, weight);
    // The number is drawn in the normal font of the call's weight.
    return drawNumber(s, x, y, format, value, weight);
}

int writeWeightedPieces3(DrawingSurface& s, int x, int y, const Piece& p1, const Piece& p2, const Piece& p3,
                         Weight weight)
{
    constexpr Honours h{.sub = true, .greek = true, .sup = true, .greekSmall = true, .greekSmallDy = 0};
    for (const Piece* p : {&p1, &p2, &p3})
        x = drawPiece(s, x, y, *p, h, weight, true);
    return x;
}

}  // namespace rivo

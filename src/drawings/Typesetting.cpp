#include "drawings/Typesetting.h"

#include <locale.h>

#include <array>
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
    // A full stop whatever locale the process runs in: printf follows
    // LC_NUMERIC, so the numbers are printed in the C locale of this thread.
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

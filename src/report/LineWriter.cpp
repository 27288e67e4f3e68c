/*
 * Lays out a line given as Spans, where a span with a format is a number and the rest are texts.
 * Each number is drawn together with the texts just before it, up to three that fit the style
 * pattern its routine accepts. Earlier texts of that run are drawn first through the three-piece
 * routines. The x each routine returns is passed to the next, and the functions return where the
 * line ends.
 */
#include "report/LineWriter.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <string_view>

namespace rivo {

namespace {

bool oneOf(int style, std::initializer_list<int> styles)
{
    return std::find(styles.begin(), styles.end(), style) != styles.end();
}

using Styles = std::initializer_list<int>;

// How many of the last texts (at most three) a writer's text positions can
// take: the k last, in order, must have the styles allowed at positions 0..k-1.
std::size_t trailingFit(const Spans& texts, const Styles (&allowed)[3])
{
    const std::size_t n = texts.size();
    auto fits = [&](std::size_t k) {
        const Span* p = texts.data() + (n - k);
        for (std::size_t i = 0; i < k; ++i)
            if (!oneOf(p[i].style, allowed[i]))
                return false;
        return true;
    };
    // The longest tail is tried first and k drops until a tail fits; texts that fit no position
    // give 0. For writeWeightedValue's pattern, [t("N"), sub(" y"), t(" = ")] fits with k = 3.
    for (std::size_t k = std::min<std::size_t>(3, n); k > 0; --k)
        if (fits(k))
            return k;
    return 0;
}

// writeWeightedValue: sub or sup, then sub or small Greek, then plain.
std::size_t weightedValueFit(const Spans& texts)
{
    return trailingFit(texts,
                       {{styleNormal, styleSub, styleSup}, {styleNormal, styleSub, styleGreekSmall}, {styleNormal}});
}

// writePieces3Value: plain, sub or sup, plain.
std::size_t piecesValueFit(const Spans& texts)
{
    return trailingFit(texts, {{styleNormal}, {styleNormal, styleSub, styleSup}, {styleNormal}});
}

// writePieces3Format: sub, Greek or sup first, then sub or sup.
std::size_t piecesFormatFit(const Spans& texts)
{
    return trailingFit(texts, {{styleNormal, styleSub, styleGreek, styleSup},
                               {styleNormal, styleSub, styleSup},
                               {styleNormal, styleSub, styleSup}});
}

Piece pieceOf(const Spans& spans, std::size_t i)
{
    return i < spans.size() ? Piece{spans[i].text, spans[i].style} : Piece{};
}

int flushWeighted(DrawingSurface& s, int x, int y, const Spans& texts, std::size_t count, Weight weight)
{
    // With count 4 the groups are texts 0 to 2, then text 3 padded by two empty pieces.
    for (std::size_t i = 0; i < count; i += 3) {
        Spans group(texts.begin() + static_cast<std::ptrdiff_t>(i),
                    texts.begin() + static_cast<std::ptrdiff_t>(std::min(count, i + 3)));
        x = writeWeightedPieces3(s, x, y, pieceOf(group, 0), pieceOf(group, 1), pieceOf(group, 2), weight);
    }
    return x;
}

int flushPlain(DrawingSurface& s, int x, int y, const Spans& texts, std::size_t count)
{
    for (std::size_t i = 0; i < count; i += 3) {
        Spans group(texts.begin() + static_cast<std::ptrdiff_t>(i),
                    texts.begin() + static_cast<std::ptrdiff_t>(std::min(count, i + 3)));
        x = writePieces3(s, x, y, pieceOf(group, 0), pieceOf(group, 1), pieceOf(group, 2));
    }
    return x;
}

}  // namespace

int writeWeightedLine(DrawingSurface& s, int x, int y, const Spans& spans, Weight weight)
{
    Spans texts;
    for (const Span& span : spans) {
        if (!span.format) {
            texts.push_back(span);
            continue;
        }
        // The run's texts other than the k that fit are drawn first; the k texts become the
        // number's label, the third one passed as plain text.
        const std::size_t k = weightedValueFit(texts);
        x = flushWeighted(s, x, y, texts, texts.size() - k, weight);
        const Spans last(texts.end() - static_cast<std::ptrdiff_t>(k), texts.end());
        x = writeWeightedValue(s, x, y, pieceOf(last, 0), pieceOf(last, 1), k >= 3 ? last[2].text : std::string(),
                               span.format, weight, span.value);
        // Texts after a number start a new run; the last run, with no number after it, is drawn
        // whole.
        texts.clear();
    }
    return flushWeighted(s, x, y, texts, texts.size(), weight);
}

int spansWidth(DrawingSurface& s, const Spans& spans, Weight weight)
{
    // Numbers are not measured; subscripts are measured at height 13, every other style at 19, and
    // only styleGreek uses the Symbol face.
    const int w = weight == Weight::Bold ? weightBold : weightNormal;
    int width = 0;
    for (const Span& span : spans)
        width += s.textWidthIn(
            {span.style == styleGreek ? faceSymbol : faceTimes, span.style == styleSub ? 13 : 19, w, 0}, span.text);
    return width;
}

int writeNumbersLine(DrawingSurface& s, int x, int y, const Spans& spans)
{
    Spans texts;
    for (const Span& span : spans) {
        if (!span.format) {
            texts.push_back(span);
            continue;
        }
        // "%3.2lf " is writePieces3Value's own format; any other goes through
        // writePieces3Format.
        const bool plainValue = std::string_view(span.format) == "%3.2lf ";
        // In t("× 10"), sup("-3"), t("×"), num(fyk, "%3.2lf ") the three texts fit piecesValueFit
        // with k = 3 and are drawn as writePieces3Value("× 10", "-3", styleSup, "×", fyk).
        const std::size_t k = plainValue ? piecesValueFit(texts) : piecesFormatFit(texts);
        x = flushPlain(s, x, y, texts, texts.size() - k);
        const Spans last(texts.end() - static_cast<std::ptrdiff_t>(k), texts.end());
        if (plainValue)
            x = writePieces3Value(s, x, y, k >= 1 ? last[0].text : std::string(), k >= 2 ? last[1].text : std::string(),
                                  k >= 2 ? last[1].style : styleSub, k >= 3 ? last[2].text : std::string(), span.value);
        else
            x = writePieces3Format(s, x, y, pieceOf(last, 0), pieceOf(last, 1), pieceOf(last, 2), span.value,
                                   span.format);
        texts.clear();
    }
    // The unit that closes the line: a text and its power.
    if (texts.size() <= 2 && (texts.empty() || texts[0].style == styleNormal) &&
        (texts.size() < 2 || oneOf(texts[1].style, {styleNormal, styleSup}))) {
        if (!texts.empty())
            x = writeUnitPower(s, x, y, texts[0].text, texts.size() > 1 ? texts[1].text : std::string(),
                               texts.size() > 1 ? texts[1].style : styleSup);
        return x;
    }
    return flushPlain(s, x, y, texts, texts.size());
}

}  // namespace rivo

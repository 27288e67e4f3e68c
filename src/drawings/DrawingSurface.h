#pragma once

#include <cstdint>
#include <string>

namespace rivo {

// What the report, the sketches and the previews draw on: integer logical
// units, x to the right, y downwards. Implementations: QPainterSurface (screen,
// printer, PDF, PNG) and RecordingSurface (tests, transcript).

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb red{255, 0, 0};

enum class PenStyle { Solid, Dash, DashDot };

// Faces by the names the report uses; surfaces map them to installed fonts.
// "Symbol" receives Greek code points, never Latin stand-ins.
inline constexpr const char* faceTimes = "Times New Roman";
inline constexpr const char* faceSymbol = "Symbol";
inline constexpr const char* faceArial = "Arial";
inline constexpr const char* faceArialBold = "Arial Bold";

inline constexpr int weightNormal = 400;
inline constexpr int weightBold = 700;

struct FontSpec {
    std::string face = faceTimes;
    int height = 19;  // cell height: ascent + descent
    int weight = weightNormal;
    int escapement = 0;  // tenths of a degree, counter-clockwise
    bool operator==(const FontSpec&) const = default;
};

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    virtual void setFont(const FontSpec& font) = 0;
    virtual void setPen(PenStyle style, int width, Rgb colour) = 0;
    virtual void setSolidBrush(Rgb colour) = 0;
    virtual void setHollowBrush() = 0;
    virtual void setTextColour(Rgb colour) = 0;
    virtual void setBackgroundColour(Rgb colour) = 0;

    // Reference point at the top left of the text cell; drawn opaque on the
    // background colour. Text is UTF-8.
    virtual void textOut(int x, int y, const std::string& text) = 0;
    virtual int textWidth(const std::string& text) = 0;
    // The width of a text in `font`, measuring only: the current font may
    // change, and a surface that keeps its calls keeps nothing of this one.
    virtual int textWidthIn(const FontSpec& font, const std::string& text)
    {
        setFont(font);
        return textWidth(text);
    }
    // A text that must end left of `right` (a name in the page's header, a
    // caption): where it does not fit it is drawn shortened with "…". A
    // surface that keeps texts (the transcript) keeps the whole text.
    virtual void textOutWithin(int x, int y, const std::string& text, int right);

    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    // Outlined with the pen, filled with the brush.
    virtual void rectangle(int left, int top, int right, int bottom) = 0;
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
    // An image, its file's encoded bytes (PNG), scaled into the rectangle
    // keeping its proportions. A surface that keeps only lines and texts
    // ignores it.
    virtual void image(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/, const std::string& /*encoded*/) { }

    // Bracket a dimensioned sketch, so that a text transcript can tell its
    // labels from the report's lines. Drawing surfaces ignore them.
    virtual void beginFigure() { }
    virtual void endFigure() { }
};

}  // namespace rivo

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drawings/DrawingSurface.h"

namespace rivo {

// Records every call with its arguments. Text widths are deterministic (half
// the cell height per character) so tests can assert positions exactly, unless
// a measure is given, as the text export does to lay lines out as printed.
class RecordingSurface : public DrawingSurface {
public:
    enum class Op {
        Font,
        Pen,
        SolidBrush,
        HollowBrush,
        TextColour,
        BackgroundColour,
        Text,
        MoveTo,
        LineTo,
        Rectangle,
        Ellipse,
        BeginFigure,
        EndFigure,
        Image
    };

    struct Call {
        Op op;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        std::string text;  // for Image, the image's encoded bytes
        // A text drawn shortened to end left of a limit: what was drawn; `text`
        // keeps the whole for the transcript. Empty when drawn whole.
        std::string shown;
        // State at the time of the call: the font; the pen; the colour set, the
        // text colour for Text, the pen colour for shapes; the background colour
        // for Text, the brush colour of a filled Rectangle.
        FontSpec font;
        PenStyle penStyle = PenStyle::Solid;
        int penWidth = 0;
        Rgb colour;
        Rgb background;
    };

    std::vector<Call> calls;  // a Text call's x2 is where the text ends

    std::function<int(const FontSpec&, const std::string&)> measure;

    // Current state, for assertions on what a routine left behind.
    FontSpec font;
    PenStyle penStyle = PenStyle::Solid;
    int penWidth = 0;
    Rgb penColour = black;
    Rgb textColour = black;
    Rgb backgroundColour = white;
    bool brushHollow = false;
    Rgb brushColour = white;

    static int widthOf(const std::string& text, int height);

    void setFont(const FontSpec& f) override;
    void setPen(PenStyle style, int width, Rgb colour) override;
    void setSolidBrush(Rgb colour) override;
    void setHollowBrush() override;
    void setTextColour(Rgb colour) override;
    void setBackgroundColour(Rgb colour) override;
    void textOut(int x, int y, const std::string& text) override;
    void textOutWithin(int x, int y, const std::string& text, int right) override;
    int textWidth(const std::string& text) override;
    int textWidthIn(const FontSpec& font, const std::string& text) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void image(int left, int top, int right, int bottom, const std::string& encoded) override;
    void beginFigure() override
    {
        add(Op::BeginFigure);
    }
    void endFigure() override
    {
        add(Op::EndFigure);
    }

    // Convenience for tests.
    std::vector<Call> texts() const;
    const Call* findText(const std::string& text) const;

private:
    int penX_ = 0, penY_ = 0;
    Call& add(Op op);
    void addShape(Op op, int x1, int y1, int x2, int y2);
};

// Plays recorded calls onto another surface, in order, as they were made.
void replay(const std::vector<RecordingSurface::Call>& calls, DrawingSurface& target);
// One recorded call onto `target`.
void replayCall(const RecordingSurface::Call& call, DrawingSurface& target);

}  // namespace rivo

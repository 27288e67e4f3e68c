/*
 * Records each drawing call as a Call entry, so that tests can check what was drawn and a
 * recording can later be played onto another surface. Each setter updates the surface's current
 * state and appends an entry whose font, pen and background are copied in by add(). Drawing calls
 * then fill in that entry's coordinates and text. lineTo takes its start from wherever the last
 * moveTo or lineTo left the pen. replay sends the entries back through the DrawingSurface
 * interface in recorded order.
 */
#include "report/RecordingSurface.h"

#include "drawings/Primitives.h"

#include "project/TextCodec.h"

namespace rivo {

int RecordingSurface::widthOf(const std::string& text, int height)
{
    // Example: three characters at height 16 are 3 × 8 = 24 wide. The halving is integer division,
    // so height 15 gives 7 per character.
    return static_cast<int>(utf8Length(text)) * (height / 2);
}

RecordingSurface::Call& RecordingSurface::add(Op op)
{
    // The returned reference points into `calls`, so callers must fill it in before the next add,
    // because another emplace_back may reallocate the vector and leave the reference dangling.
    Call& c = calls.emplace_back();
    c.op = op;
    c.font = font;
    c.penStyle = penStyle;
    c.penWidth = penWidth;
    c.colour = penColour;
    c.background = backgroundColour;
    return c;
}

void RecordingSurface::setFont(const FontSpec& f)
{
    font = f;
    add(Op::Font);
}

void RecordingSurface::setPen(PenStyle style, int width, Rgb colour)
{
    penStyle = style;
    penWidth = width;
    penColour = colour;
    add(Op::Pen);
}

void RecordingSurface::setSolidBrush(Rgb colour)
{
    brushHollow = false;
    brushColour = colour;
    // A brush entry's colour is the brush colour, overwriting the pen colour that add() put there,
    // and replay reads it back from that field.
    add(Op::SolidBrush).colour = colour;
}

void RecordingSurface::setHollowBrush()
{
    brushHollow = true;
    add(Op::HollowBrush);
}

void RecordingSurface::setTextColour(Rgb colour)
{
    textColour = colour;
    add(Op::TextColour).colour = colour;
}

void RecordingSurface::setBackgroundColour(Rgb colour)
{
    backgroundColour = colour;
    add(Op::BackgroundColour).colour = colour;
}

void RecordingSurface::textOut(int x, int y, const std::string& text)
{
    Call& c = add(Op::Text);
    c.x1 = x;
    c.y1 = y;
    c.text = text;
    c.colour = textColour;
    c.x2 = x + textWidth(text);
}

void RecordingSurface::textOutWithin(int x, int y, const std::string& text, int right)
{
    // The Text entry's x2 is measured on the shortened text, as drawn. `text` is then set back to
    // the whole string, and `shown` keeps the shortened one only when the two differ.
    std::string shown = shortenedToFit(*this, text, right - x);
    textOut(x, y, shown);
    Call& c = calls.back();
    c.text = text;
    if (shown != text)
        c.shown = std::move(shown);
}

int RecordingSurface::textWidth(const std::string& text)
{
    return measure ? measure(font, text) : widthOf(text, font.height);
}

int RecordingSurface::textWidthIn(const FontSpec& f, const std::string& text)
{
    return measure ? measure(f, text) : widthOf(text, f.height);
}

void RecordingSurface::moveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
    Call& c = add(Op::MoveTo);
    c.x1 = x;
    c.y1 = y;
}

void RecordingSurface::addShape(Op op, int x1, int y1, int x2, int y2)
{
    Call& c = add(op);
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
}

void RecordingSurface::lineTo(int x, int y)
{
    // The start point comes from the pen position, not from an argument. Replay passes only x2 and
    // y2, because the target keeps its own pen position from the replayed moveTo.
    addShape(Op::LineTo, penX_, penY_, x, y);
    penX_ = x;
    penY_ = y;
}

void RecordingSurface::rectangle(int left, int top, int right, int bottom)
{
    addShape(Op::Rectangle, left, top, right, bottom);
    // A hollow brush records a default-constructed Rgb in place of the fill colour.
    calls.back().background = brushHollow ? Rgb{} : brushColour;
}

void RecordingSurface::ellipse(int left, int top, int right, int bottom)
{
    addShape(Op::Ellipse, left, top, right, bottom);
}

void RecordingSurface::image(int left, int top, int right, int bottom, const std::string& encoded)
{
    addShape(Op::Image, left, top, right, bottom);
    calls.back().text = encoded;
}

std::vector<RecordingSurface::Call> RecordingSurface::texts() const
{
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.op == Op::Text)
            out.push_back(c);
    return out;
}

// Matches the whole text, not the shortened `shown`, and returns the first match. The pointer
// points into `calls` and does not survive further recording.
const RecordingSurface::Call* RecordingSurface::findText(const std::string& text) const
{
    for (const Call& c : calls)
        if (c.op == Op::Text && c.text == text)
            return &c;
    return nullptr;
}

void replayCall(const RecordingSurface::Call& c, DrawingSurface& target)
{
    using Op = RecordingSurface::Op;
    switch (c.op) {
    case Op::Font: target.setFont(c.font); break;
    case Op::Pen: target.setPen(c.penStyle, c.penWidth, c.colour); break;
    case Op::SolidBrush: target.setSolidBrush(c.colour); break;
    case Op::HollowBrush: target.setHollowBrush(); break;
    case Op::TextColour: target.setTextColour(c.colour); break;
    case Op::BackgroundColour: target.setBackgroundColour(c.colour); break;
    // A shortened text is replayed as drawn, through plain textOut, so the target does not shorten
    // it again by its own measure.
    case Op::Text: target.textOut(c.x1, c.y1, c.shown.empty() ? c.text : c.shown); break;
    case Op::MoveTo: target.moveTo(c.x1, c.y1); break;
    case Op::LineTo: target.lineTo(c.x2, c.y2); break;
    case Op::Rectangle: target.rectangle(c.x1, c.y1, c.x2, c.y2); break;
    case Op::Ellipse: target.ellipse(c.x1, c.y1, c.x2, c.y2); break;
    case Op::BeginFigure: target.beginFigure(); break;
    case Op::EndFigure: target.endFigure(); break;
    case Op::Image: target.image(c.x1, c.y1, c.x2, c.y2, c.text); break;
    }
}

void replay(const std::vector<RecordingSurface::Call>& calls, DrawingSurface& target)
{
    for (const RecordingSurface::Call& c : calls)
        replayCall(c, target);
}

}  // namespace rivo

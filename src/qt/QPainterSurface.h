#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPen>

#include "report/DrawingSurface.h"

// DrawingSurface on a QPainter: screen, preview, printer, PDF and PNG alike.
// Logical units are whatever the painter's transform maps; font sizes are cell
// heights in those units.
class QPainterSurface : public DrawingSurface {
public:
    explicit QPainterSurface(QPainter& painter);

    void setFont(const FontSpec& font) override;
    void setPen(PenStyle style, int width, Rgb colour) override;
    void setSolidBrush(Rgb colour) override;
    void setHollowBrush() override;
    void setTextColour(Rgb colour) override;
    void setBackgroundColour(Rgb colour) override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void ellipse(int left, int top, int right, int bottom) override;

    // The installed family that stands in for a report face.
    static QString familyFor(const std::string& face);

private:
    struct CachedFont {
        QFont font;
        QFontMetricsF metrics;
        double ascent = 0;
    };

    QPainter& painter_;
    QPen pen_;
    QColor textColour_ = Qt::black;
    QColor background_ = Qt::white;
    QPoint current_;
    FontSpec spec_;
    const CachedFont* font_ = nullptr;
    QRectF visible_;  // the painter's clip in logical units; empty: everything

    const CachedFont& fontFor(const FontSpec& spec);
    void applyPen();
};

#include "plot/axes.h"

#include "format/numberformat.h"
#include "plot/viewport.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quorvel {

namespace {

constexpr int MaxTicksPerSide = 8;
constexpr const char *AxisFontFace = "Trebuchet MS";

// The characters of the text of a whole value.
int WholeTextLength(Real whole)
{
    // Within 64 bits the integer text is the one the program writes everywhere; beyond
    // that the value is written out digit by digit, exactly, by to_chars.
    if (std::fabs(whole) < 0x1p63)
        return static_cast<int>(IntToText(static_cast<std::int64_t>(whole)).size());
    char buffer[std::numeric_limits<Real>::max_exponent10 + 8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    return static_cast<int>(result.ptr - buffer);
}

} // namespace

Real TickStep(Real v)
{
    if (!std::isfinite(v))
        return std::numeric_limits<Real>::infinity();
    return std::pow(Real(10), WholeTextLength(std::trunc(v)));
}

void DrawAxisLines(PlotCanvas &canvas)
{
    const PlotMapping &m = canvas.mapping;
    const QColor &grey = canvas.style.axisColour;
    DrawStyledLine(canvas, m.viewXMin, 0, m.viewXMax, 0, 0, grey);
    DrawStyledLine(canvas, 0, m.viewYMin, 0, m.viewYMax, 0, grey);
}

void DrawAxes(PlotCanvas &canvas)
{
    PlotPainting painting(canvas);
    DrawAxisLines(canvas);
    SelectPlotFont(canvas, AxisFontFace);

    const PlotMapping &m = canvas.mapping;
    const QColor &grey = canvas.style.axisColour;
    const Real stepX = TickStep(m.viewXMax / 10);
    const Real stepY = TickStep(m.viewYMax / 10);
    const Real marginX = stepX / 10;
    const Real marginY = stepY / 10;
    // Half the length of every mark, on both axes: an x-sized length.
    const Real tick = m.viewXMax / 100;
    // The y labels begin 4 pixels per character of the right edge's text left of the axis.
    const Real labelX = -4 * static_cast<Real>(FormatReal(m.viewXMax, 3).size()) / m.scaleX;

    // The limits are strict and differ by side: two tenths of a step stay free at the
    // right and at the bottom, one tenth at the left and at the top.
    for (int i = -MaxTicksPerSide; i <= MaxTicksPerSide; ++i) {
        const Real v = i * stepX;
        if (i == 0 || !(m.viewXMin + marginX < v && v < m.viewXMax - 2 * marginX))
            continue;
        DrawStyledLine(canvas, v, tick, v, -tick, 0, grey);
        DrawTextWorld(canvas, v - marginX, -1.2 * tick, FormatRealRounded(v, 6));
    }
    for (int i = -MaxTicksPerSide; i <= MaxTicksPerSide; ++i) {
        const Real w = i * stepY;
        if (i == 0 || !(m.viewYMin + 2 * marginY < w && w < m.viewYMax - marginY))
            continue;
        DrawStyledLine(canvas, tick, w, -tick, w, 0, grey);
        DrawTextWorld(canvas, labelX, w + marginY, FormatRealRounded(w, 6));
    }
}

} // namespace quorvel

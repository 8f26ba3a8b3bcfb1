#include "plot/axes.h"

#include "plot/viewport.h"

namespace quorvel {

namespace {

constexpr const char *AxisFontFace = "Trebuchet MS";

} // namespace

void DrawAxisLines(PlotCanvas &canvas)
{
    const PlotMapping &m = canvas.mapping;
    const QColor &grey = canvas.style.axisColour;
    const Qt::PenStyle dashes = canvas.style.axisDashes;
    DrawStyledLine(canvas, m.viewXMin, 0, m.viewXMax, 0, 0, grey, dashes);
    DrawStyledLine(canvas, 0, m.viewYMin, 0, m.viewYMax, 0, grey, dashes);
}

void DrawAxes(PlotCanvas &canvas)
{
    PlotPainting painting(canvas);
    DrawAxisLines(canvas);
    SelectPlotFont(canvas, AxisFontFace);

    const AxisLayout axes = LayOutAxes(canvas.mapping);
    const QColor &grey = canvas.style.axisColour;
    for (const AxisTick &tick : axes.xTicks) {
        DrawStyledLine(canvas, tick.value, axes.tick, tick.value, -axes.tick, 0, grey);
        DrawTextWorld(canvas, tick.value - axes.marginX, -1.2 * axes.tick, tick.label);
    }
    for (const AxisTick &tick : axes.yTicks) {
        DrawStyledLine(canvas, axes.tick, tick.value, -axes.tick, tick.value, 0, grey);
        DrawTextWorld(canvas, axes.labelX, tick.value + axes.marginY, tick.label);
    }
}

} // namespace quorvel

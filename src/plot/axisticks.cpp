#include "plot/axisticks.h"

#include "format/numberformat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quorvel {

namespace {

constexpr int MaxTicksPerSide = 8;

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

AxisLayout LayOutAxes(const PlotMapping &m)
{
    AxisLayout axes;
    axes.stepX = TickStep(m.viewXMax / 10);
    axes.stepY = TickStep(m.viewYMax / 10);
    axes.marginX = axes.stepX / 10;
    axes.marginY = axes.stepY / 10;
    axes.tick = m.viewXMax / 100;
    axes.labelX = -4 * static_cast<Real>(FormatReal(m.viewXMax, 3).size()) / m.scaleX;
    for (int i = -MaxTicksPerSide; i <= MaxTicksPerSide; ++i) {
        const Real v = i * axes.stepX;
        if (i != 0 && m.viewXMin + axes.marginX < v && v < m.viewXMax - 2 * axes.marginX)
            axes.xTicks.push_back({v, FormatRealRounded(v, 6)});
    }
    for (int i = -MaxTicksPerSide; i <= MaxTicksPerSide; ++i) {
        const Real w = i * axes.stepY;
        if (i != 0 && m.viewYMin + 2 * axes.marginY < w && w < m.viewYMax - axes.marginY)
            axes.yTicks.push_back({w, FormatRealRounded(w, 6)});
    }
    return axes;
}

} // namespace quorvel

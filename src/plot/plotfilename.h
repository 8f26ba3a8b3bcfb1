#pragma once
// What the name and the size of a plot file say, without drawing anything: the format
// by the extension and the size text "WxH". The command-line solver checks its options
// with these before it knows whether it will draw at all.

#include <string>

namespace quorvel {

enum class PlotFileFormat {
    Unknown,
    Png,
    Svg,
    Pdf,
    Tikz,
};

// By the extension, in any letter case: ".png", ".svg", ".pdf" or ".tex"; "-" (standard
// output) is PNG.
PlotFileFormat PlotFileFormatOf(const std::string &path);

// Client sizes a plot file may have, in pixels on each side.
inline constexpr int MinPlotFileSide = 3;
inline constexpr int MaxPlotFileSide = 8192;

// "WxH" with W and H whole numbers from MinPlotFileSide to MaxPlotFileSide, such as
// "318x216". False (width and height untouched) for anything else.
bool ParsePlotSize(const std::string &text, int &width, int &height);

// The size of a plot file when none is given: the client size of the dialog's plot.
inline constexpr int DefaultPlotFileWidth = 318;
inline constexpr int DefaultPlotFileHeight = 216;

} // namespace quorvel

#pragma once
// The plot of a solved problem written to a file, for the command-line solver: the
// same drawing as on screen, as a PNG image or an SVG drawing, by the file's extension.

#include "model/problem.h"

#include <string>

namespace quorvel {

enum class PlotFileFormat {
    Unknown,
    Png,
    Svg,
};

// By the extension, in any letter case: ".png" or ".svg"; "-" (standard output) is PNG.
PlotFileFormat PlotFileFormatOf(const std::string &path);

// Client sizes a plot file may have, in pixels on each side.
inline constexpr int MinPlotFileSide = 3;
inline constexpr int MaxPlotFileSide = 8192;

// "WxH" with W and H whole numbers from MinPlotFileSide to MaxPlotFileSide, such as
// "318x216". False (width and height untouched) for anything else.
bool ParsePlotSize(const std::string &text, int &width, int &height);

// Draws the solution on a plot of width x height client pixels and writes it to `path`
// (UTF-8) through the program's file writer, or to standard output for "-". Creates an offscreen QGuiApplication for the
// fonts when the process has none. False with `error` set when the file cannot be
// written or the format is unknown.
bool WritePlotFile(const std::string &path, int width, int height, const ProblemState &state,
                   const PlotWindow &window, std::string &error);

} // namespace quorvel

#pragma once
// The plot written to a file, by the file's extension: a PNG image, an SVG or PDF
// drawing of exactly the chosen size, or a LaTeX document with a TikZ picture in world
// coordinates. The command-line solver writes the solution this way; the plot window
// and the dialog's plot export whatever they show.

#include "model/problem.h"
#include "plot/plotscene.h"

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

// Draws the solution on a plot of width x height client pixels and writes it to `path`
// (UTF-8) through the program's file writer, or to standard output for "-". Creates an offscreen QGuiApplication for the
// fonts when the process has none. False with `error` set when the file cannot be
// written or the format is unknown.
bool WritePlotFile(const std::string &path, int width, int height, const ProblemState &state,
                   const PlotWindow &window, std::string &error);

// The bytes of the file that shows `scene` on a plot of width x height pixels (a PDF page
// of that size at 96 pixels to the inch). Needs a GUI application for every format but
// TikZ.
std::string RenderPlotFile(PlotFileFormat format, int width, int height, const ProblemState &state,
                           const PlotScene &scene, const PlotOptions &options);

// RenderPlotFile into `path` (UTF-8) through the program's file writer.
bool WritePictureFile(const std::string &path, int width, int height, const ProblemState &state,
                      const PlotScene &scene, const PlotOptions &options, std::string &error);

} // namespace quorvel

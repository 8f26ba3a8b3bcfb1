#pragma once
// The plot as a LaTeX document holding one tikzpicture, drawn in world coordinates from
// the same geometry as the screen: the window's background and frame, the axes with
// their marks and numbers, the region, the constraint lines, the vertices with their
// letters and the lines of Z. pdflatex with the tikz package compiles it as it is; the
// picture itself can be copied into any document that loads tikz.
//
// TikZ cannot hold numbers of 16384 or more, so when the window reaches that far (or is
// very narrow) its coordinates are written in units of a power of ten, which a comment
// and the scaling of the axes state.

#include "model/problem.h"
#include "plot/plotscene.h"

#include <string>

namespace quorvel {

// A plot of width x height pixels (96 to the inch) showing `scene`.
std::string TikzPictureDocument(const ProblemState &state, const PlotScene &scene, int width, int height,
                                const PlotOptions &options);

} // namespace quorvel

#include "plot/plotfilename.h"

#include <algorithm>
#include <cctype>

namespace quorvel {

namespace {

bool EndsWithNoCase(const std::string &text, const std::string &suffix)
{
    if (text.size() < suffix.size())
        return false;
    return std::equal(text.end() - static_cast<std::ptrdiff_t>(suffix.size()), text.end(), suffix.begin(),
                      [](char t, char s) { return std::tolower(static_cast<unsigned char>(t)) == s; });
}

} // namespace

PlotFileFormat PlotFileFormatOf(const std::string &path)
{
    if (path == "-" || EndsWithNoCase(path, ".png"))
        return PlotFileFormat::Png;
    if (EndsWithNoCase(path, ".svg"))
        return PlotFileFormat::Svg;
    if (EndsWithNoCase(path, ".pdf"))
        return PlotFileFormat::Pdf;
    if (EndsWithNoCase(path, ".tex"))
        return PlotFileFormat::Tikz;
    return PlotFileFormat::Unknown;
}

bool ParsePlotSize(const std::string &text, int &width, int &height)
{
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos)
        return false;
    int side[2] = {0, 0};
    const std::string parts[2] = {text.substr(0, cross), text.substr(cross + 1)};
    for (int i = 0; i < 2; ++i) {
        const std::string &digits = parts[i];
        if (digits.empty() || digits.size() > 5
            || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
            return false;
        side[i] = std::stoi(digits);
        if (side[i] < MinPlotFileSide || side[i] > MaxPlotFileSide)
            return false;
    }
    width = side[0];
    height = side[1];
    return true;
}

} // namespace quorvel

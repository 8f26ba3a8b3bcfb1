#include "plot/plotfile.h"

#include "files/filewriter.h"
#include "plot/solutiondrawing.h"
#include "plot/viewport.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QString>
#include <QSvgGenerator>

#include <algorithm>
#include <cctype>
#include <optional>

namespace quorvel {

namespace {

bool EndsWithNoCase(const std::string &text, const std::string &suffix)
{
    if (text.size() < suffix.size())
        return false;
    return std::equal(text.end() - static_cast<std::ptrdiff_t>(suffix.size()), text.end(), suffix.begin(),
                      [](char t, char s) { return std::tolower(static_cast<unsigned char>(t)) == s; });
}

QByteArray RenderPng(PlotCanvas &canvas, const ProblemState &state, const PlotWindow &window)
{
    DrawSolution(canvas, state, window);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    canvas.image.save(&buffer, "PNG");
    return bytes;
}

QByteArray RenderSvg(PlotCanvas &canvas, const ProblemState &state, const PlotWindow &window)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(canvas.image.size());
    generator.setViewBox(QRect(QPoint(0, 0), canvas.image.size()));
    generator.setResolution(96);
    generator.setTitle(QStringLiteral("Quorvel plot"));
    canvas.target = &generator;
    {
        // One painter session for the whole drawing: the generator writes the document
        // when it ends.
        const PlotPainting painting(canvas);
        DrawSolution(canvas, state, window);
    }
    canvas.target = nullptr;
    return bytes;
}

} // namespace

PlotFileFormat PlotFileFormatOf(const std::string &path)
{
    if (path == "-" || EndsWithNoCase(path, ".png"))
        return PlotFileFormat::Png;
    if (EndsWithNoCase(path, ".svg"))
        return PlotFileFormat::Svg;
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

bool WritePlotFile(const std::string &path, int width, int height, const ProblemState &state,
                   const PlotWindow &window, std::string &error)
{
    const PlotFileFormat format = PlotFileFormatOf(path);
    if (format == PlotFileFormat::Unknown) {
        error = "unknown plot file type (use .png or .svg)";
        return false;
    }

    // Fonts need a GUI application; a command-line run gets one without a display.
    static int argc = 1;
    static char name[] = "quorvel-solve";
    static char *argv[] = {name, nullptr};
    std::optional<QGuiApplication> application;
    if (!QCoreApplication::instance()) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application.emplace(argc, argv);
    } else if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        error = "drawing needs a GUI application, and this process already runs another kind";
        return false;
    }

    PlotCanvas canvas;
    PlotWindow setupWindow;
    SetupPlot(canvas, setupWindow, QSize(width, height));
    const QByteArray bytes =
        format == PlotFileFormat::Png ? RenderPng(canvas, state, window) : RenderSvg(canvas, state, window);

    return WriteWholeFileOrStandardOutput(path, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                          error);
}

} // namespace quorvel

#include "plot/plotfile.h"

#include "files/filewriter.h"
#include "plot/plotrender.h"
#include "plot/solutiondrawing.h"
#include "plot/tikzpicture.h"
#include "plot/viewport.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QSvgGenerator>

#include <algorithm>
#include <cctype>
#include <optional>

namespace quorvel {

namespace {

constexpr int PixelsPerInch = 96;

static_assert(DefaultPlotFileWidth == PlotClientWidth && DefaultPlotFileHeight == PlotClientHeight,
              "a plot file is as large as the dialog's plot unless asked otherwise");

std::string Bytes(const QByteArray &bytes)
{
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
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
    generator.setSize(canvas.clientSize);
    generator.setViewBox(QRect(QPoint(0, 0), canvas.clientSize));
    generator.setResolution(PixelsPerInch);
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

// Fonts need a GUI application; a command-line run gets one without a display. False
// when the process runs another kind of application.
bool EnsureGuiApplication(std::optional<QGuiApplication> &application, std::string &error)
{
    static int argc = 1;
    static char name[] = "quorvel-solve";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application.emplace(argc, argv);
    } else if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        error = "drawing needs a GUI application, and this process already runs another kind";
        return false;
    }
    return true;
}

} // namespace

std::string RenderPlotFile(PlotFileFormat format, int width, int height, const ProblemState &state,
                           const PlotScene &scene, const PlotOptions &options)
{
    const QSize size(width, height);
    switch (format) {
    case PlotFileFormat::Unknown:
        return {};
    case PlotFileFormat::Tikz:
        return TikzPictureDocument(state, scene, width, height, options);
    case PlotFileFormat::Png: {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        RenderPlotImage(size, state, scene, options).save(&buffer, "PNG");
        return Bytes(bytes);
    }
    case PlotFileFormat::Svg: {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setResolution(PixelsPerInch);
        generator.setTitle(QStringLiteral("Quorvel plot"));
        QPainter painter(&generator);
        DrawPlot(painter, size, state, scene, options);
        painter.end();
        return Bytes(bytes);
    }
    case PlotFileFormat::Pdf: {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Quorvel plot"));
        writer.setCreator(QStringLiteral("Quorvel"));
        writer.setResolution(PixelsPerInch);
        // One page exactly the plot's size: 96 pixels to the inch, 72 points.
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(width * 72.0 / PixelsPerInch, height * 72.0 / PixelsPerInch),
                                                   QPageSize::Point, QString(), QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&writer);
        DrawPlot(painter, size, state, scene, options);
        painter.end();
        buffer.close();
        return Bytes(bytes);
    }
    }
    return {};
}

bool WritePlotFile(const std::string &path, int width, int height, const ProblemState &state,
                   const PlotWindow &window, std::string &error)
{
    const PlotFileFormat format = PlotFileFormatOf(path);
    if (format == PlotFileFormat::Unknown) {
        error = "unknown plot file type (use .png, .svg, .pdf or .tex)";
        return false;
    }

    std::optional<QGuiApplication> application;
    if (format != PlotFileFormat::Tikz && !EnsureGuiApplication(application, error))
        return false;

    std::string bytes;
    if (format == PlotFileFormat::Png || format == PlotFileFormat::Svg) {
        // The dialog's own drawing, pixel for pixel.
        PlotCanvas canvas;
        PlotWindow setupWindow;
        SetupPlot(canvas, setupWindow, QSize(width, height));
        bytes = Bytes(format == PlotFileFormat::Png ? RenderPng(canvas, state, window)
                                                    : RenderSvg(canvas, state, window));
    } else {
        const PlotScene scene{PlotContent::Solution, window, std::nullopt, 0};
        bytes = RenderPlotFile(format, width, height, state, scene, PlotOptions{});
    }
    return WriteWholeFileOrStandardOutput(path, bytes, error);
}

bool WritePictureFile(const std::string &path, int width, int height, const ProblemState &state,
                      const PlotScene &scene, const PlotOptions &options, std::string &error)
{
    const PlotFileFormat format = PlotFileFormatOf(path);
    if (format == PlotFileFormat::Unknown || path == "-") {
        error = "unknown picture file type (use .png, .svg, .pdf or .tex)";
        return false;
    }
    return WriteWholeFileOrStandardOutput(path, RenderPlotFile(format, width, height, state, scene, options), error);
}

} // namespace quorvel

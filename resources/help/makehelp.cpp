// Build-time program: lays out the user guide (HTML) with the style sheet the guides
// of every language share and the pictures drawn by quorvel-solve, and prints it to
// "Quorvel.pdf" (or the guide of another language). Runs on the offscreen platform.
//
//   quorvel-makehelp GUIDE.html STYLE.css OUT.pdf [PICTURE.png ...]
//
// Each picture is offered to the guide under its file name, as <img src="NAME.png">
// names it. A picture the guide names but that was not given fails the build.

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

#include <cstdio>

namespace {

int Fail(const QString &text)
{
    std::fprintf(stderr, "quorvel-makehelp: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4)
        return Fail(QStringLiteral("usage: quorvel-makehelp GUIDE.html STYLE.css OUT.pdf [PICTURE.png ...]"));

    const auto read = [](const QString &name, QString &text) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        text = QString::fromUtf8(file.readAll());
        return true;
    };
    QString html;
    if (!read(arguments.at(1), html))
        return Fail(arguments.at(1) + ": cannot be read");
    QString style;
    if (!read(arguments.at(2), style))
        return Fail(arguments.at(2) + ": cannot be read");

    QTextDocument document;
    document.setDefaultStyleSheet(style);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    QStringList offered;
    for (qsizetype i = 4; i < arguments.size(); ++i) {
        const QImage picture(arguments.at(i));
        if (picture.isNull())
            return Fail(arguments.at(i) + ": not a readable picture");
        const QString name = QFileInfo(arguments.at(i)).fileName();
        document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
        offered << name;
    }
    static const QRegularExpression image(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
    for (auto match = image.globalMatch(html); match.hasNext();) {
        const QString name = match.next().captured(1);
        if (!offered.contains(name))
            return Fail(QStringLiteral("the guide shows %1, which was not given").arg(name));
    }
    document.setHtml(html);

    const QString out = arguments.at(3);
    const QString partial = out + QStringLiteral(".part");
    {
        QPdfWriter writer(partial);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QStringLiteral("Quorvel"));
        // The guide is laid out at the resolution its picture widths are given in.
        writer.setResolution(96);
        // QTextDocument::print adds margins of 2 cm and the page numbers itself.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                         QPageLayout::Millimeter));
        document.print(&writer);
    }
    if (QFileInfo(partial).size() == 0)
        return Fail(partial + ": nothing was written");
    QFile::remove(out);
    if (!QFile::rename(partial, out))
        return Fail(out + ": cannot be replaced");
    return 0;
}

/*
 * Carries out launch plans through one process-wide Launcher, which starts as DesktopLauncher and
 * can be swapped with SetLauncher. Failures go to a process-wide messenger, or to standard error
 * when none is set. CarryOutLaunch resolves the plan's file with FindProgram. It starts program
 * files through startProgram and hands existing paths or scheme addresses to openUrl. Texts are
 * converted between the program's Windows-1252 strings and QString at each call. For a local file,
 * the desktop launcher checks for xdg-open and a default application first, so a file nothing
 * opens is reported instead of silently dropped.
 */
#include "launcher.h"

#include "format/qtextcodec.h"
#include "format/textcodec.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include <iostream>

namespace quorvel {

namespace {

Launcher &CurrentLauncher()
{
    // A function-local static is built on first use, so the desktop launcher is in place before
    // any SetLauncher swap replaces it.
    static Launcher launcher = DesktopLauncher();
    return launcher;
}

LaunchMessenger &CurrentMessenger()
{
    static LaunchMessenger messenger;
    return messenger;
}

void Tell(const std::string &caption, const std::string &text)
{
    // An empty std::function tests false: before SetLaunchMessenger, or after an empty one is set,
    // messages go to standard error as UTF-8.
    if (CurrentMessenger())
        CurrentMessenger()(caption, text);
    else
        std::cerr << Windows1252ToUtf8(caption) << ": " << Windows1252ToUtf8(text) << '\n';
}

bool IsPdf(const std::string &file)
{
    // Only the last four bytes are compared, case-insensitively: "guide.PDF" counts, while a name
    // shorter than four bytes never does.
    return file.size() >= 4 && QString::fromLatin1(file.substr(file.size() - 4)).compare(".pdf", Qt::CaseInsensitive) == 0;
}

// The desktop's opener (xdg-open) and an application it would give the file's type.
// Without xdg-mime to ask, the opener is left to try.
bool DesktopCanOpen(const QString &path)
{
    // Without xdg-open the file counts as not openable, and the user is told.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty())
        return true;
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    QProcess process;
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"), type});
    // A query that does not finish within five seconds leaves the opener to try; otherwise empty
    // output means the type has no default application.
    if (!process.waitForFinished(5000))
        return true;
    return !process.readAllStandardOutput().trimmed().isEmpty();
}

// A message of the launcher in the program's language, Windows-1252 with CR LF line
// breaks; the Windows-1252 texts `first` and `second` take the places of %1 and %2.
std::string ToolsText(const char *source, const std::string &first = {}, const std::string &second = {})
{
    QString text = QCoreApplication::translate("Tools", source);
    // arg is called only for the texts given. With second set, first fills %1 even when it is
    // empty.
    if (!second.empty())
        text = text.arg(TextToQString(first), TextToQString(second));
    else if (!first.empty())
        text = text.arg(TextToQString(first));
    // Line breaks become CR LF, as message texts use.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return QStringToText(text);
}

void TellNotOpened(const std::string &file)
{
    // A PDF gets a viewer hint and any other file a generic hint; both put the file name on the
    // first line.
    const char *text =
        IsPdf(file) ? QT_TRANSLATE_NOOP("Tools", "%1\nNo application that opens PDF documents was found on this "
                                                 "system. Install a PDF viewer, for example: sudo apt-get install "
                                                 "xdg-utils evince")
                    : QT_TRANSLATE_NOOP("Tools", "%1\nNo application that opens this kind of document was found on "
                                                 "this system. Install an application for it and the desktop's "
                                                 "opener: sudo apt-get install xdg-utils");
    Tell(ToolsText(DocumentNotOpenedCaption), ToolsText(text, file));
}

QStringList ProgramTexts(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list << TextToQString(text);
    return list;
}

bool LooksLikeAddress(const QString &text)
{
    // A scheme must precede "://": "://x" (found at 0) and texts without it are refused.
    const qsizetype colon = text.indexOf(QLatin1String("://"));
    if (colon <= 0)
        return false;
    const QUrl url(text, QUrl::StrictMode);
    // The parsed scheme must be exactly the text before "://"; anything there that strict parsing
    // does not take as the scheme is refused.
    return url.isValid() && url.scheme().size() == colon;
}

} // namespace

Launcher DesktopLauncher()
{
    Launcher launcher;
    launcher.startProgram = [](const QString &program, const QStringList &arguments) {
        // startDetached lets the program run on its own; nothing waits for it.
        return QProcess::startDetached(program, arguments);
    };
    launcher.openUrl = [](const QUrl &url) {
        // Asked to open a file no application takes, the toolkit would only write a
        // line on standard error: the user is told instead.
        if (url.isLocalFile() && !DesktopCanOpen(url.toLocalFile()))
            return false;
        return QDesktopServices::openUrl(url);
    };
    return launcher;
}

void SetLaunchMessenger(LaunchMessenger messenger)
{
    // Setting an empty messenger sends later messages back to standard error.
    CurrentMessenger() = std::move(messenger);
}

Launcher SetLauncher(Launcher launcher)
{
    // swap puts the new launcher in place and leaves the old one in the parameter, which is
    // returned so a caller can restore it.
    std::swap(CurrentLauncher(), launcher);
    return launcher;
}

QString FindProgram(const QString &name)
{
    if (name.isEmpty())
        return {};
    const auto executableFile = [](const QFileInfo &info) {
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    };
    // A name holding a slash is checked as it stands, relative to the current folder, and is never
    // looked up on the search path.
    if (name.contains(QLatin1Char('/')))
        return executableFile(QFileInfo(name));
    // The current folder is tried before the search path, so a program there wins over one of the
    // same name on the path.
    if (QString here = executableFile(QFileInfo(QDir::current(), name)); !here.isEmpty())
        return here;
    return QStandardPaths::findExecutable(name);
}

bool IsProgramFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    // Only four bytes are read; a shorter file matches neither head.
    return head.startsWith("\x7F" "ELF") || head.startsWith("#!");
}

bool CarryOutLaunch(const LaunchPlan &plan)
{
    const Launcher &launcher = CurrentLauncher();
    const QString file = TextToQString(plan.file);
    switch (plan.kind) {
    case LaunchKind::Nothing:
        return false;
    case LaunchKind::StartProgram: {
        const QString program = FindProgram(file);
        // A program that is not found gives false without any message.
        return !program.isEmpty() && launcher.startProgram(program, ProgramTexts(plan.arguments));
    }
    case LaunchKind::OpenFile: {
        const QString program = FindProgram(file);
        // A found file that begins like a binary or a script is started with the plan's arguments
        // instead of being opened as a document.
        if (!program.isEmpty() && IsProgramFile(program))
            return launcher.startProgram(program, ProgramTexts(plan.arguments));
        const QFileInfo info(file);
        bool opened = false;
        // An existing path is opened through its absolute file URL and the arguments are dropped;
        // a missing one names the current folder, where relative names are looked up.
        if (info.exists())
            opened = launcher.openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
        else if (LooksLikeAddress(file))
            opened = launcher.openUrl(QUrl(file, QUrl::StrictMode));
        else
            Tell(ToolsText(DocumentNotFoundCaption),
                 ToolsText(QT_TRANSLATE_NOOP("Tools", "%1\nThere is no such file in the folder %2."), plan.file,
                           Utf8ToWindows1252(QDir::currentPath().toStdString())));
        // The not-found branch has already told the user, so this message goes only when the path
        // existed or was an address and openUrl failed.
        if (!opened && (info.exists() || LooksLikeAddress(file)))
            TellNotOpened(plan.file);
        return opened;
    }
    }
    // Reached only if kind holds a value outside the enumerators.
    return false;
}

bool StartProgramFile(const QString &program, const QStringList &arguments)
{
    return CurrentLauncher().startProgram(program, arguments);
}

void StartProgram(const std::string &commandLine)
{
    // The words of the line as a document would be split, always started as a program.
    LaunchPlan plan = PlanLaunch({}, commandLine);
    // An empty or blank line plans Nothing and starts nothing.
    if (plan.kind == LaunchKind::Nothing)
        return;
    // Forced to StartProgram so a line without ".exe" is never opened as a document; a name that
    // is not found starts nothing, silently.
    plan.kind = LaunchKind::StartProgram;
    CarryOutLaunch(plan);
}

void OpenDocument(const std::string &text)
{
    CarryOutLaunch(PlanOpenDocument(text));
}

} // namespace quorvel

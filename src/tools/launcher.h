#pragma once
// Starting programs and opening documents for the Tools menu and the help document.
// Every launch goes through one replaceable Launcher, so tests see the program and its
// arguments without anything being started. Programs are started from an argument
// list, never through a shell. A document that does not exist or that no application
// opens is told to the user through the launch messenger.

#include "launchplan.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <string>

namespace quorvel {

struct Launcher {
    // Starts the program (a full path) with the arguments in the current folder; false
    // when it could not be started.
    std::function<bool(const QString &program, const QStringList &arguments)> startProgram;
    // Asks the desktop to open the URL with its associated application; false when
    // the desktop has none for it.
    std::function<bool(const QUrl &url)> openUrl;
};

// Where the failures of opening documents are told: a caption and a text in
// Windows-1252. The main dialog sends them to its message boxes; without one they go
// to standard error.
using LaunchMessenger = std::function<void(const std::string &caption, const std::string &text)>;
void SetLaunchMessenger(LaunchMessenger messenger);

inline constexpr const char *DocumentNotFoundCaption = QT_TRANSLATE_NOOP("Tools", "Document not found");
inline constexpr const char *DocumentNotOpenedCaption = QT_TRANSLATE_NOOP("Tools", "Document not opened");

// QProcess::startDetached and QDesktopServices::openUrl.
Launcher DesktopLauncher();
// The launcher every launch goes through; returns the one it replaces.
Launcher SetLauncher(Launcher launcher);

// The full path of a program named by a command word: a name holding "/" is taken as
// it is (relative to the current folder); a bare name is looked up in the current
// folder, then on the search path. Empty when there is no such executable file.
QString FindProgram(const QString &name);

// A file that can be started: an executable regular file that begins like a binary
// ("\x7F" "ELF") or a script ("#!"). Documents copied from other systems often carry
// the executable permission, so the permission alone does not make a program.
bool IsProgramFile(const QString &path);

// Carries out a plan: StartProgram starts its program (found with FindProgram);
// OpenFile starts a program file with the arguments and opens anything else that
// exists (a file or a folder), or a "scheme://" address, with the desktop's
// application (the arguments are not passed on then). Returns whether something was
// started or opened. A document that does not exist, or that the desktop has no
// application for, is told through the launch messenger with its name and what to
// install.
bool CarryOutLaunch(const LaunchPlan &plan);

// Starts a program found already (a full path) with the arguments, through the launcher.
bool StartProgramFile(const QString &program, const QStringList &arguments);

// Texts are the program's Windows-1252 texts.
void StartProgram(const std::string &commandLine);
void OpenDocument(const std::string &text);

} // namespace quorvel

#pragma once
// The program's Windows-1252 texts as Qt strings, for the dialogs, the plot and the
// tools. A character Windows-1252 cannot hold becomes "?".

#include <QString>

#include <string>

namespace quorvel {

QString TextToQString(const std::string &text);
std::string QStringToText(const QString &text);

} // namespace quorvel

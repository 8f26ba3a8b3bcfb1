#include "format/qtextcodec.h"

#include "format/textcodec.h"

#include <QList>

namespace quorvel {

QString TextToQString(const std::string &text)
{
    // Every Windows-1252 character lies in the Basic Multilingual Plane: one UTF-16
    // unit each.
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar *out = result.data();
    for (const unsigned char byte : text)
        *out++ = QChar(static_cast<char16_t>(Windows1252ToCodePoint(byte)));
    return result;
}

std::string QStringToText(const QString &text)
{
    std::string result;
    const QList<uint> codePoints = text.toUcs4();
    result.reserve(static_cast<std::size_t>(codePoints.size()));
    for (uint codePoint : codePoints)
        result += CodePointToWindows1252(static_cast<char32_t>(codePoint));
    return result;
}

} // namespace quorvel

#include "format/qtextcodec.h"

#include "format/textcodec.h"

#include <QList>

namespace quorvel {

QString TextToQString(const std::string &text)
{
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (unsigned char byte : text) {
        const char32_t codePoint = Windows1252ToCodePoint(byte);
        result += QString::fromUcs4(&codePoint, 1);
    }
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

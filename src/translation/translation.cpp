#include "translation/translation.h"

#include "format/qtextcodec.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <memory>

namespace quorvel {

namespace {

std::size_t Slot(Language language)
{
    return static_cast<std::size_t>(ToolsLanguageIndex(language));
}

// One loaded catalogue a language, kept for the whole run (not installed: read on demand).
const QTranslator *Catalogue(Language language)
{
    static std::array<std::unique_ptr<QTranslator>, 3> loaded;
    if (language == Language::English)
        return nullptr;
    std::unique_ptr<QTranslator> &slot = loaded[Slot(language)];
    if (!slot) {
        slot = std::make_unique<QTranslator>();
        if (!slot->load(CatalogueResource(language)))
            qWarning("The catalogue %s could not be loaded", qPrintable(CatalogueResource(language)));
    }
    return slot.get();
}

struct InstalledTranslators {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

InstalledTranslators &Installed()
{
    static InstalledTranslators installed;
    return installed;
}

} // namespace

QString CatalogueResource(Language language)
{
    if (language == Language::English)
        return {};
    return QStringLiteral(":/i18n/quorvel_%1.qm").arg(QString::fromLatin1(LanguageCode(language).data(), 2));
}

void InstallProgramLanguage(Language language)
{
    SetProgramLanguage(language);
    InstalledTranslators &installed = Installed();
    for (std::unique_ptr<QTranslator> *translator : {&installed.program, &installed.qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
    if (language == Language::English)
        return;
    auto program = std::make_unique<QTranslator>();
    if (program->load(CatalogueResource(language))) {
        QCoreApplication::installTranslator(program.get());
        installed.program = std::move(program);
    }
    // Qt's own texts ("Cancel", "Open", the file dialog) come from the system's Qt
    // translations, where they are installed; without them those stay in English.
    auto qt = std::make_unique<QTranslator>();
    const QString code = QString::fromLatin1(LanguageCode(language).data(), 2);
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed.qt = std::move(qt);
    }
}

QString TranslateIn(Language language, const char *context, const char *source)
{
    if (const QTranslator *catalogue = Catalogue(language)) {
        const QString text = catalogue->translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

std::string TranslatedText(const char *context, const char *source)
{
    return QStringToText(QCoreApplication::translate(context, source));
}

int ToolsLanguageIndex(Language language)
{
    switch (language) {
    case Language::Catalan:
        return 0;
    case Language::Spanish:
        return 2;
    case Language::English:
        break;
    }
    return 1;
}

Language LanguageOfToolsIndex(int index)
{
    if (index == 0)
        return Language::Catalan;
    if (index == 2)
        return Language::Spanish;
    return Language::English;
}

} // namespace quorvel

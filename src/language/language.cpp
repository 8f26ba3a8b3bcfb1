#include "language/language.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quorvel {

namespace {
Language currentLanguage = Language::English;
}

Language ProgramLanguage()
{
    return currentLanguage;
}

void SetProgramLanguage(Language language)
{
    currentLanguage = language;
}

std::optional<Language> LanguageFromCode(std::string_view code)
{
    if (code == "en")
        return Language::English;
    if (code == "ca")
        return Language::Catalan;
    if (code == "es")
        return Language::Spanish;
    return std::nullopt;
}

std::string_view LanguageCode(Language language)
{
    switch (language) {
    case Language::Catalan:
        return "ca";
    case Language::Spanish:
        return "es";
    case Language::English:
        break;
    }
    return "en";
}

Language LanguageFromLocaleName(std::string_view name)
{
    // The language is the part before the territory, encoding or modifier.
    const std::string_view language = name.substr(0, name.find_first_of("_-.@"));
    if (language == "ca")
        return Language::Catalan;
    if (language == "es")
        return Language::Spanish;
    return Language::English;
}

Language LanguageFromEnvironment()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = std::getenv(variable);
        if (value && *value)
            return LanguageFromLocaleName(value);
    }
    return Language::English;
}

std::string GuideFileName(Language language)
{
    if (language == Language::English)
        return "Quorvel.pdf";
    return "Quorvel_" + std::string(LanguageCode(language)) + ".pdf";
}

std::string GuideFileToOpen()
{
    const std::string guide = GuideFileName(ProgramLanguage());
    std::error_code error;
    if (std::filesystem::is_regular_file(guide, error))
        return guide;
    return GuideFileName(Language::English);
}

} // namespace quorvel

#pragma once
// The language the program speaks: English, Catalan or Spanish. The dialog, the
// command-line solver and the reports all ask this one setting, so a text is never
// shown in one language and written in another.

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

enum class Language { English, Catalan, Spanish };

Language ProgramLanguage();
void SetProgramLanguage(Language language);

// "en", "ca", "es" (the codes of --lang and of the settings); anything else is none.
std::optional<Language> LanguageFromCode(std::string_view code);
std::string_view LanguageCode(Language language);

// The language of a locale name such as "ca_ES.UTF-8", "es-MX" or "C": Catalan for
// "ca", Spanish for "es", English for everything else.
Language LanguageFromLocaleName(std::string_view name);

// The language of the environment as C programs read it: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty names the locale; none is English.
Language LanguageFromEnvironment();

// The user guide in `language`: "Quorvel.pdf" (English), "Quorvel_ca.pdf",
// "Quorvel_es.pdf".
std::string GuideFileName(Language language);

// The guide "&Info" opens from the working folder: the one of the program's language,
// or "Quorvel.pdf" when that file is not there.
std::string GuideFileToOpen();

} // namespace quorvel

#pragma once
// The language the program speaks: English, Catalan or Spanish. The dialog, the
// command-line solver and the reports all ask this one setting, so a text is never
// shown in one language and written in another.

#include <optional>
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

} // namespace quorvel

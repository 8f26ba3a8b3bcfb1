#pragma once
// The Qt side of the program's language: the catalogues of the texts of the dialog, the
// plot, the worksheets and the tools (resources/translations/*.ts, compiled into the
// program), installed for the language the program runs in, and looked up for a given
// language where a part of the program is told its language (the Tools menu, the About
// box, the tools editor). English is the texts of the code itself: no catalogue.

#include "language/language.h"

#include <QString>

#include <string>

namespace quorvel {

// Makes `language` the program's language: the core's texts (SetProgramLanguage), the
// catalogue every translate() of the program reads, and Qt's own texts of its standard
// buttons and dialogs when the system has them. The catalogue installed before is
// removed; English installs none.
void InstallProgramLanguage(Language language);

// `source` of `context` in `language`, whatever catalogue is installed; the source
// itself where the catalogue has no entry.
QString TranslateIn(Language language, const char *context, const char *source);

// `source` of `context` in the installed language, as the Windows-1252 text that the
// message boxes and the control helpers take.
std::string TranslatedText(const char *context, const char *source);

// The resource name of a language's catalogue, ":/i18n/quorvel_ca.qm"; empty for English.
QString CatalogueResource(Language language);

// The tools' language index (0 Catalan, 1 English, 2 Spanish) of a language and back;
// an index out of range is English.
int ToolsLanguageIndex(Language language);
Language LanguageOfToolsIndex(int index);

} // namespace quorvel

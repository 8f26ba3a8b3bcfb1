#pragma once
// What the exercise on screen was when it was last loaded, saved or started afresh,
// so that ending the program, picking another title or New can tell whether work
// would be lost. The record part is what the store's record keeps (title, code,
// constraints, A and B as typed); the statement is kept by its own file.

#include <cstdint>
#include <optional>
#include <string>

namespace quorvel {

struct SavedScreen {
    std::string title;
    std::string code;
    std::string constraints;   // canonical texts, each followed by a comma
    std::string aText;
    std::string bText;
    std::string statement;
    // The statement file loaded only in part (cut, or characters replaced): its part is
    // not written back over it unless the user changes the statement. Empty otherwise.
    std::string statementInPartOf;
    // The code a report was written under during the current save-icon press, so that
    // a record saved under another code gets its report too.
    std::optional<std::uint16_t> pressReportCode;
};

} // namespace quorvel

#pragma once
// Every message the program shows and every question it asks goes through these
// three routines. Tests install an answerer in place of the real boxes, so nothing
// ever waits for a person, and read back what would have been shown.

#include <cstdint>
#include <functional>
#include <string>

namespace quorvel {

constexpr std::uint8_t AnswerOk = 1;
constexpr std::uint8_t AnswerCancel = 2;
constexpr std::uint8_t AnswerYes = 6;
constexpr std::uint8_t AnswerNo = 7;

// The style the callers pass: the exclamation icon.
constexpr int StyleExclamation = 48;

enum class MessageButtons { Ok, YesNo, YesNoCancel };

// One box as it would appear: caption and text are Windows-1252.
struct MessageRequest {
    MessageButtons buttons = MessageButtons::Ok;
    std::string caption;
    std::string text;
    int style = 0;
};

using MessageAnswerer = std::function<std::uint8_t(const MessageRequest &)>;

// Replaces the real message boxes; an empty answerer puts them back.
void SetMessageAnswerer(MessageAnswerer answerer);

void ShowMessage(const std::string &caption, const std::string &text);
std::uint8_t AskYesNo(const std::string &caption, const std::string &text, int style);
std::uint8_t AskYesNoCancel(const std::string &caption, const std::string &text, int style);

// A text of the dialog (the catalogues' context "Dialog") in the program's language, as
// the Windows-1252 text the boxes and the control helpers take.
std::string DialogText(const char *source);
// The same for a text of several lines: its line breaks become CR LF, as in every message.
std::string DialogLines(const char *source);

} // namespace quorvel

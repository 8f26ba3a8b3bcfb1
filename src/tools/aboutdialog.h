#pragma once
// "About Quorvel": a small light-cyan box with the program's description, the year of
// the program file, the credit lines and an OK button. It is a modeless window of its
// own that belongs to the main dialog: the main dialog stays usable while it is open,
// and, although the main dialog runs modally, the box takes its own input and closes.

#include <QDialog>
#include <QtGlobal>

#include <string>

class QPainter;

namespace quorvel {

// The title's prefix and the button, in the language of the language index the box
// is given (0 Catalan, 1 English, 2 Spanish), from the catalogues.
inline constexpr const char *AboutTitlePrefix = QT_TRANSLATE_NOOP("Tools", "About ");
inline constexpr const char *AboutButtonText = QT_TRANSLATE_NOOP("Tools", "OK");

// The credit lines, in the program's language: author (control 52, the year follows it
// in control 51) and the two contact lines (53, 54); the second names the user guide
// of the program's language.
inline constexpr const char *AboutAuthorText = QT_TRANSLATE_NOOP("Tools", "Copyright");
inline constexpr const char *AboutContactText1 = QT_TRANSLATE_NOOP("Tools", "The Quorvel developers");
// %1: the guide's file, "Quorvel.pdf" in English.
inline constexpr const char *AboutContactText2 = QT_TRANSLATE_NOOP("Tools", "Help: %1");

// The controls of the box by id; each carries the object name "ctl<id>".
namespace about_ids {
enum AboutControlId : int {
    OkButton = 1,
    Description = 50,
    Year = 51,      // the year of the program file, after the author line
    Author = 52,
    Contact1 = 53,
    Contact2 = 54,
    WorkingFolder = 55,
};
} // namespace about_ids
using about_ids::AboutControlId;

// The object name of the box's control with this id, "ctl50".
QString AboutControlName(AboutControlId id);

// Background of the box, its texts and its button: red 185, green 255, blue 255.
inline constexpr unsigned AboutColour = 0x00FFFFB9; // 0x00BBGGRR

class AboutDialog : public QDialog {
public:
    AboutDialog(const std::string &description, int languageIndex, QWidget *owner = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Opens the About box (its own top-level window, deleted when closed) and returns it;
// when `owner` already has one open, that one comes to the front instead. A modal
// owner does not block the box. `description` is a Windows-1252 text of at most 255
// characters.
AboutDialog *ShowAbout(const std::string &description, int languageIndex = 1, QWidget *owner = nullptr);

// Draws the icon resource of that name ("A") with its top left corner at x, y.
void DrawIconAt(QPainter &painter, int x, int y, const QString &iconName);

} // namespace quorvel

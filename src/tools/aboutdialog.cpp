#include "aboutdialog.h"

#include "filenames.h"
#include "format/qtextcodec.h"
#include "translation/translation.h"

#include <QCoreApplication>
#include <QFont>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace quorvel {

namespace {

// The box is laid out in dialog units at two pixels a unit both ways, as the main
// dialog is.
constexpr int PixelsPerUnit = 2;

QRect UnitRect(int x, int y, int width, int height)
{
    return {x * PixelsPerUnit, y * PixelsPerUnit, width * PixelsPerUnit, height * PixelsPerUnit};
}

QColor AboutBackground()
{
    return QColor(AboutColour & 0xFF, (AboutColour >> 8) & 0xFF, (AboutColour >> 16) & 0xFF);
}

// "trebuchet" is seldom installed on free desktops; a humanist sans stands in.
QFont AboutFont()
{
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("trebuchet"),
                                   {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("trebuchet"));
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    return font;
}

// The box's own font for the description and the button: a bold sans, as the system
// font of dialog boxes.
QFont BoxFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

QLabel *AddText(QWidget *box, AboutControlId id, const QRect &rect, Qt::Alignment alignment, const QString &text)
{
    auto *label = new QLabel(box);
    label->setObjectName(AboutControlName(id));
    label->setGeometry(rect);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    label->setText(text);
    return label;
}

// "Quorvel.exc, Prbls and Tools.rel are in" and the folder, shortened in its middle
// when it would not fit two lines.
QString WorkingFolderText()
{
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    const QString shown = folder.size() > 60 ? folder.left(20) + QStringLiteral("...") + folder.right(37) : folder;
    return QCoreApplication::translate("Tools", "Quorvel.exc, Prbls and Tools.rel are in\n%1").arg(shown);
}

} // namespace

QString AboutControlName(AboutControlId id)
{
    return QStringLiteral("ctl%1").arg(static_cast<int>(id));
}

AboutDialog::AboutDialog(const std::string &description, int languageIndex, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // The title and the button are in the language the box is told; the other lines in
    // the program's language (the same one in the program).
    const Language language = LanguageOfToolsIndex(languageIndex);
    const auto word = [](const char *source) { return QCoreApplication::translate("Tools", source); };
    setObjectName(QStringLiteral("SOBRE"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // Closing the main dialog ends the program even while this box is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(BoxFont());
    // Below the OK button, the folder of the user's files.
    setFixedSize(UnitRect(0, 0, 142, 112).size());
    move(UnitRect(180, 18, 0, 0).topLeft());

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, AboutBackground());
    palette.setColor(QPalette::Button, AboutBackground());
    setPalette(palette);
    setAutoFillBackground(true);

    const QString text = TextToQString(description.substr(0, 255));
    AddText(this, AboutControlId::Description, UnitRect(5, 12, 133, 8), Qt::AlignHCenter, text);
    QLabel *author = AddText(this, AboutControlId::Author, UnitRect(44, 48, 34, 8), Qt::AlignLeft, word(AboutAuthorText));
    QLabel *year = AddText(this, AboutControlId::Year, UnitRect(78, 48, 19, 8), Qt::AlignLeft,
                           QString::fromStdString(ProgramFileYear()));
    QLabel *contact1 =
        AddText(this, AboutControlId::Contact1, UnitRect(30, 57, 86, 8), Qt::AlignHCenter, word(AboutContactText1));
    const QString guide = QString::fromStdString(GuideFileName(ProgramLanguage()));
    QLabel *contact2 =
        AddText(this, AboutControlId::Contact2, UnitRect(32, 67, 80, 8), Qt::AlignHCenter, word(AboutContactText2).arg(guide));
    // Where the user's files are: the working folder the program runs in.
    QLabel *folder = AddText(this, AboutControlId::WorkingFolder, UnitRect(5, 93, 133, 17), Qt::AlignHCenter, WorkingFolderText());
    folder->setWordWrap(true);
    folder->setToolTip(QDir::toNativeSeparators(QDir::currentPath()));
    const QFont font = AboutFont();
    for (QLabel *label : {year, author, contact1, contact2})
        label->setFont(font);

    auto *ok = new QPushButton(TranslateIn(language, "Tools", AboutButtonText), this);
    ok->setObjectName(AboutControlName(AboutControlId::OkButton));
    ok->setGeometry(UnitRect(55, 78, 30, 12));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    setWindowTitle(TranslateIn(language, "Tools", AboutTitlePrefix) + QString::fromStdString(ProgramBaseName()));
}

void AboutDialog::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    DrawIconAt(painter, 120, 50, QStringLiteral("A"));
}

AboutDialog *ShowAbout(const std::string &description, int languageIndex, QWidget *owner)
{
    AboutDialog *box = owner ? owner->findChild<AboutDialog *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!box)
        box = new AboutDialog(description, languageIndex, owner);
    box->show();
    box->raise();
    box->activateWindow();
    return box;
}

void DrawIconAt(QPainter &painter, int x, int y, const QString &iconName)
{
    const QPixmap icon(QStringLiteral(":/icons/%1.png").arg(iconName));
    if (!icon.isNull())
        painter.drawPixmap(x, y, icon);
}

} // namespace quorvel

// The control helpers on a small dialog: 1-based positions, 0 for "none", the 254
// character limit of a control's text, numbers read from a field, Windows-1252 at the
// boundary, and the first control in template order answering for a shared id.

#include "shell/controls.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace quorvel;

// Each test slot works on a fresh dialog that init builds and cleanup destroys, so items,
// selections and typed text never carry over from one slot or data row to the next.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init before every test function and every data row. It builds a list at template
    // position 0, an editable combo at 1 and an edit at 2.
    void init();
    void cleanup();

    void listReplace_data();
    void listReplace();
    void nothingSelectedIsPositionZero();
    void programChangesDoNotNotify();
    void positionsNamingNoItem();
    void comboReplaceAndSelect();
    void getItemTextCutsAt254();
    void readItemReal_data();
    void readItemReal();
    void readItemInteger_data();
    void readItemInteger();
    void windows1252AtTheBoundary_data();
    void windows1252AtTheBoundary();
    void sharedIdFindsTheFirstInTemplateOrder();

private:
    // The widget is parented to the dialog, which owns and deletes it. The object name comes from
    // ControlName(id), and the templateIndex property records its template position, which
    // sharedIdFindsTheFirstInTemplateOrder expects GetItem to follow.
    template <typename Widget>
    Widget *Add(int id, int templateIndex)
    {
        auto *widget = new Widget(dialog.get());
        widget->setObjectName(ControlName(id));
        widget->setProperty("templateIndex", templateIndex);
        return widget;
    }
    void FillList(int count);

    std::unique_ptr<QDialog> dialog;
    // These are non-owning pointers to children of dialog. They are valid only between init and
    // cleanup.
    QListWidget *list = nullptr;
    QComboBox *combo = nullptr;
    QLineEdit *edit = nullptr;
};

void ControlsTest::init()
{
    dialog = std::make_unique<QDialog>();
    list = Add<QListWidget>(ControlId::ConstraintList, 0);
    combo = Add<QComboBox>(ControlId::TitleCombo, 1);
    // The combo is made editable so that it has a typed field for GetItemText and SetItemText.
    // comboReplaceAndSelect expects that field to survive ComboClear.
    combo->setEditable(true);
    edit = Add<QLineEdit>(ControlId::ConstraintEdit, 2);
}

void ControlsTest::cleanup()
{
    // Resetting deletes the dialog and, with it, every child added through Add, so list, combo and
    // edit dangle until the next init.
    dialog.reset();
}

void ControlsTest::FillList(int count)
{
    // Items are numbered from 1 to match the helpers' 1-based positions; FillList(3) gives "item
    // 1", "item 2" and "item 3".
    for (int k = 1; k <= count; ++k)
        ListAdd(dialog.get(), ControlId::ConstraintList, "item " + std::to_string(k));
}

void ControlsTest::listReplace_data()
{
    QTest::addColumn<int>("initialCount");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("expected");
    // One past the count (3 on a 2-item list) or far past it (9) appends. A position from 1 to
    // count replaces in place, and position 1 on an empty list appends.
    QTest::newRow("past the end appends") << 2 << 3 << QStringList{"item 1", "item 2", "new"};
    QTest::newRow("far past the end appends") << 2 << 9 << QStringList{"item 1", "item 2", "new"};
    QTest::newRow("middle item is replaced in place")
        << 5 << 2 << QStringList{"item 1", "new", "item 3", "item 4", "item 5"};
    QTest::newRow("last item is replaced") << 2 << 2 << QStringList{"item 1", "new"};
    QTest::newRow("empty list appends") << 0 << 1 << QStringList{"new"};
}

void ControlsTest::listReplace()
{
    QFETCH(int, initialCount);
    QFETCH(int, position);
    QFETCH(QStringList, expected);
    FillList(initialCount);
    // The position is cast to std::uint16_t for the helper; every row's value fits.
    ListReplace(dialog.get(), ControlId::ConstraintList, static_cast<std::uint16_t>(position), "new");
    QStringList items;
    // The items are read back through ListCount and ListItemText rather than through the widget,
    // so the 1-based read path is checked along with the write.
    for (int k = 1; k <= ListCount(dialog.get(), ControlId::ConstraintList); ++k)
        items << QString::fromStdString(ListItemText(dialog.get(), ControlId::ConstraintList, static_cast<std::uint16_t>(k)));
    QCOMPARE(items, expected);
}

void ControlsTest::nothingSelectedIsPositionZero()
{
    FillList(3);
    // With no selection, the index is 0 and the selected text is empty. Selecting position 0
    // further down returns the list to this state.
    QCOMPARE(ListSelectedIndex(dialog.get(), ControlId::ConstraintList), 0);
    QCOMPARE(ListSelectedText(dialog.get(), ControlId::ConstraintList), std::string());

    ListSelect(dialog.get(), ControlId::ConstraintList, 2);
    QCOMPARE(ListSelectedIndex(dialog.get(), ControlId::ConstraintList), 2);
    QCOMPARE(ListSelectedText(dialog.get(), ControlId::ConstraintList), std::string("item 2"));
    ListSelect(dialog.get(), ControlId::ConstraintList, 0);
    QCOMPARE(ListSelectedIndex(dialog.get(), ControlId::ConstraintList), 0);

    // The combo box: adding items selects none of them; selecting 0 empties the field.
    ComboAdd(dialog.get(), ControlId::TitleCombo, "First title");
    ComboAdd(dialog.get(), ControlId::TitleCombo, "Second title");
    QCOMPARE(ComboSelectedIndex(dialog.get(), ControlId::TitleCombo), 0);
    ComboSelect(dialog.get(), ControlId::TitleCombo, 2);
    QCOMPARE(ComboSelectedIndex(dialog.get(), ControlId::TitleCombo), 2);
    // On the combo, GetItemText returns the field, which follows the selection: "Second title" at
    // position 2, and empty after position 0.
    QCOMPARE(GetItemText(dialog.get(), ControlId::TitleCombo), std::string("Second title"));
    ComboSelect(dialog.get(), ControlId::TitleCombo, 0);
    QCOMPARE(ComboSelectedIndex(dialog.get(), ControlId::TitleCombo), 0);
    QCOMPARE(GetItemText(dialog.get(), ControlId::TitleCombo), std::string());
}

void ControlsTest::programChangesDoNotNotify()
{
    // Only the user's selection is a command; the program's own changes are silent.
    QSignalSpy listSpy(list, &QListWidget::itemSelectionChanged);
    // Both spies exist before any change, so any signal from FillList onward would be counted.
    QSignalSpy comboSpy(combo, &QComboBox::currentIndexChanged);
    FillList(3);
    ListSelect(dialog.get(), ControlId::ConstraintList, 2);
    ListReplace(dialog.get(), ControlId::ConstraintList, 2, "other");
    ListClear(dialog.get(), ControlId::ConstraintList);
    ComboAdd(dialog.get(), ControlId::TitleCombo, "title");
    ComboSelect(dialog.get(), ControlId::TitleCombo, 1);
    ComboClear(dialog.get(), ControlId::TitleCombo);
    // Both counts must stay 0 through every call above, including the clears made while an item
    // was selected in each control.
    QCOMPARE(listSpy.count(), 0);
    QCOMPARE(comboSpy.count(), 0);
}

void ControlsTest::positionsNamingNoItem()
{
    FillList(2);
    // Positions 5 and 0 name no item in a 2-item list, so neither delete changes the count. In the
    // same way, selecting 7 leaves nothing selected, and reading position 3 gives empty text.
    ListDelete(dialog.get(), ControlId::ConstraintList, 5);
    ListDelete(dialog.get(), ControlId::ConstraintList, 0);
    QCOMPARE(ListCount(dialog.get(), ControlId::ConstraintList), 2);
    ListSelect(dialog.get(), ControlId::ConstraintList, 7);
    QCOMPARE(ListSelectedIndex(dialog.get(), ControlId::ConstraintList), 0);
    QCOMPARE(ListItemText(dialog.get(), ControlId::ConstraintList, 3), std::string());
    // Inserting at position 1 puts the new item first and shifts the rest, so the count goes from
    // 2 to 3.
    ListInsert(dialog.get(), ControlId::ConstraintList, 1, "front");
    QCOMPARE(ListItemText(dialog.get(), ControlId::ConstraintList, 1), std::string("front"));
    QCOMPARE(ListCount(dialog.get(), ControlId::ConstraintList), 3);
}

void ControlsTest::comboReplaceAndSelect()
{
    ComboAdd(dialog.get(), ControlId::TitleCombo, "one");
    ComboAdd(dialog.get(), ControlId::TitleCombo, "two");
    ComboAdd(dialog.get(), ControlId::TitleCombo, "three");
    // Position 2 is widget index 1, because the helpers count from 1 while itemText counts from 0;
    // hence the checks on itemText(1) and itemText(0).
    ComboReplace(dialog.get(), ControlId::TitleCombo, 2, "TWO");
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(1), QStringLiteral("TWO"));
    ComboInsert(dialog.get(), ControlId::TitleCombo, 1, "zero");
    QCOMPARE(combo->itemText(0), QStringLiteral("zero"));
    QCOMPARE(combo->count(), 4);
    // The typed field survives clearing the list of titles.
    SetItemText(dialog.get(), ControlId::TitleCombo, "typed title");
    ComboClear(dialog.get(), ControlId::TitleCombo);
    QCOMPARE(combo->count(), 0);
    QCOMPARE(GetItemText(dialog.get(), ControlId::TitleCombo), std::string("typed title"));
}

void ControlsTest::getItemTextCutsAt254()
{
    const std::string long300(300, 'k');
    edit->setMaxLength(32767);
    SetItemText(dialog.get(), ControlId::ConstraintEdit, long300);
    // The edit holds all 300 characters, so the cut to 254 comes from GetItemText and not from the
    // widget.
    QCOMPARE(edit->text().size(), 300);
    QCOMPARE(GetItemText(dialog.get(), ControlId::ConstraintEdit), std::string(254, 'k'));
}

void ControlsTest::readItemReal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("error");
    // Blanks are ignored and blank or empty text reads as 0 with no error. "2,5" and "2a" are
    // refused, and every error row expects 0.0.
    QTest::newRow("blanks around") << " 2.5 " << 2.5 << false;
    QTest::newRow("comma is no decimal point") << "2,5" << 0.0 << true;
    QTest::newRow("empty reads as zero") << "" << 0.0 << false;
    QTest::newRow("blanks only read as zero") << "    " << 0.0 << false;
    QTest::newRow("exponent") << "1e3" << 1000.0 << false;
    QTest::newRow("negative") << "-1.5" << -1.5 << false;
    QTest::newRow("trailing letter") << "2a" << 0.0 << true;
}

void ControlsTest::readItemReal()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, error);
    edit->setText(text);
    // Starting the flag opposite to the expected result makes the second comparison fail if the
    // helper leaves it untouched.
    bool flag = !error;   // the helper must set the flag either way
    QCOMPARE(ReadItemReal(dialog.get(), ControlId::ConstraintEdit, flag), value);
    QCOMPARE(flag, error);
}

void ControlsTest::readItemInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("error");
    QTest::newRow("decimal") << "12" << 12 << false;
    QTest::newRow("a point is refused") << "12.0" << 0 << true;
    // "$" marks hexadecimal: "$1F" is 1×16 + 15 = 31. "2147483648" is one more than the largest
    // 32-bit signed value, so it errors with 0.
    QTest::newRow("hexadecimal with $") << "$1F" << 31 << false;
    QTest::newRow("blanks around") << "  7 " << 7 << false;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("does not fit 32 bits") << "2147483648" << 0 << true;
}

void ControlsTest::readItemInteger()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, error);
    edit->setText(text);
    bool flag = !error;
    QCOMPARE(ReadItemInteger(dialog.get(), ControlId::ConstraintEdit, flag), value);
    QCOMPARE(flag, error);
}

void ControlsTest::windows1252AtTheBoundary_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain ASCII") << QStringLiteral("x<=4") << QByteArray("x<=4");
    // é (U+00E9) becomes the single byte 0xE9. The euro sign becomes 0x80, and ł has no
    // Windows-1252 byte, so it becomes '?'.
    QTest::newRow("accented letter") << QStringLiteral("caf\u00e9") << QByteArray("caf\xe9");
    QTest::newRow("euro sign is 0x80") << QStringLiteral("5 \u20ac") << QByteArray("5 \x80");
    QTest::newRow("outside Windows-1252 becomes ?") << QStringLiteral("\u0142x") << QByteArray("?x");
}

void ControlsTest::windows1252AtTheBoundary()
{
    QFETCH(QString, shown);
    QFETCH(QByteArray, bytes);
    edit->setText(shown);
    // GetItemText converts the shown text to bytes, and SetItemText then converts those bytes
    // back.
    QCOMPARE(GetItemText(dialog.get(), ControlId::ConstraintEdit), bytes.toStdString());
    SetItemText(dialog.get(), ControlId::ConstraintEdit, bytes.toStdString());
    // The round trip is compared only without '?', because the replacement has lost the character:
    // writing "?x" back shows "?x", not "łx".
    if (!bytes.contains('?'))
        QCOMPARE(edit->text(), shown);
}

void ControlsTest::sharedIdFindsTheFirstInTemplateOrder()
{
    // Created in the opposite order to their template order.
    auto *second = Add<QLabel>(ControlId::EditionLabel, 20);
    second->setText(" Edition: ");
    auto *first = Add<QLabel>(ControlId::ConstraintsLabel, 10);
    first->setText(" Constraints");
    QCOMPARE(GetItem(dialog.get(), ControlId::ConstraintsLabel), first);
    QCOMPARE(GetItemText(dialog.get(), ControlId::ConstraintsLabel), std::string(" Constraints"));
    // An id that names no control: FindItem answers nothing; GetItem does the same in a
    // release build and stops a debug build.
    QCOMPARE(FindItem(dialog.get(), 9999), nullptr);
#ifdef NDEBUG
    // This runs only under NDEBUG because a debug build stops here. GetItem takes the number cast
    // to ControlId, while FindItem takes it as it is.
    QCOMPARE(GetItem(dialog.get(), static_cast<ControlId>(9999)), nullptr);
#endif
}

// QTEST_MAIN supplies main, which runs every private slot. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"

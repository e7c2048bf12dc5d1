#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sys/resource.h>

#include <csignal>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "clipboard.h"
#include "display_area_table.h"
#include "engine.h"
#include "object_names.h"
#include "tape_controller.h"
#include "tape_panel.h"
#include "window_fixture.h"

namespace calc::app::testing {
namespace {

class TapeTest : public WindowTest {
  protected:
    TapeController& Tape() const { return form->tape(); }
    TapePanel* Panel() const { return Tape().panel(); }
    QListView& List() const { return Panel()->list(); }
    QMenu* DisplayMenu() const { return Find<QMenu>(object_name::kDisplayMenu); }
    QAction* TapeItem() const { return Find<QAction>(object_name::kTapeItem); }
    QAction* TapeMenuItem(const char* name) const {
        auto* item = Panel()->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(item, nullptr) << name;
        return item;
    }

    // Opens the tape with Ctrl+T in the calculator: the list has the focus.
    void OpenWithKey() {
        Type(Qt::Key_T, Qt::ControlModifier);
        ASSERT_NE(Panel(), nullptr);
        ASSERT_TRUE(Panel()->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), &List());
    }
    // Closes the tape with Esc: the calculator's focus holder has the focus again.
    void CloseWithEsc() {
        QTest::keyClick(&List(), Qt::Key_Escape);
        ASSERT_FALSE(Panel()->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), FocusHolder());
    }
    // The lines the list shows, once the updates that follow the display have come.
    QStringList Lines() const {
        QCoreApplication::processEvents();
        QStringList lines;
        for (int row = 0; row < List().model()->rowCount(); ++row)
            lines << List().model()->index(row, 0).data().toString();
        return lines;
    }
    QModelIndex Row(int row) const { return List().model()->index(row, 0); }
    // Keys of the number pad, typed in the tape.
    void TypeInTape(std::initializer_list<Qt::Key> keys) {
        for (const Qt::Key key : keys)
            QTest::keyClick(&List(), key, Qt::KeypadModifier);
    }
    // The display's menu as a right click shows it, so that the tape item's mark is current.
    void ShowDisplayMenu() {
        DisplayMenu()->popup(QPoint(0, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(DisplayMenu()));
    }
    void ExpectFixedSize(const QSize& size) const {
        EXPECT_EQ(form->size(), size);
        EXPECT_EQ(form->minimumSize(), size);
        EXPECT_EQ(form->maximumSize(), size);
    }
    // The calculator's part of the window as it is drawn.
    QImage CalculatorPart() const {
        return form->grab(QRect(0, 0, kClientWidth, kClientHeight)).toImage();
    }
};

const QSize kCalculatorSize(kClientWidth, kClientHeight);
const QSize kWithTapeSize(kClientWidth + TapePanel::kWidth, kClientHeight);
const QStringList kTwoPlusThreeTimesFour{QStringLiteral("2 + 3 = 5"), QStringLiteral("5 × 4 = 20"),
                                         QString()};

TEST_F(TapeTest, NothingIsBuiltUntilTheTapeIsOpened) {
    Run({"2", "+", "3", "=", "9", "Sqrt"});
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(form->findChild<QListView*>(), nullptr);
    ExpectFixedSize(kCalculatorSize);
}

// Opened, the tape widens the fixed window by its own width, to the right of the calculator;
// closed, it gives the width back.
TEST_F(TapeTest, CtrlTWidensTheWindowByTheTapeAndNarrowsItAgain) {
    Run({"7"});
    const EngineState before = form->Engine();
    OpenWithKey();
    EXPECT_TRUE(Tape().IsOpen());
    ExpectFixedSize(kWithTapeSize);
    EXPECT_EQ(Panel()->geometry(), QRect(kClientWidth, 0, TapePanel::kWidth, kClientHeight));
    EXPECT_EQ(Panel()->window(), form.get()) << "a part of the calculator's window";

    QTest::keyClick(&List(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_FALSE(Tape().IsOpen());
    ExpectFixedSize(kCalculatorSize);
    EXPECT_EQ(QApplication::focusWidget(), FocusHolder()) << "the calculator has the focus back";

    OpenWithKey();
    FocusHolder()->setFocus();
    Type(Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(Panel()->isVisible());
    ExpectFixedSize(kCalculatorSize);
    EXPECT_TRUE(SameState(form->Engine(), before)) << "Ctrl+T ran no command of the calculator";
}

TEST_F(TapeTest, TheCalculatorIsDrawnAsItWasWithTheTapeClosedAndOpen) {
    Run({"1", "2", "+", "3", "="});
    // The clock may turn between two pictures: then they are taken again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString clock = form->statusField()->text();
        const QImage closed = CalculatorPart();
        OpenWithKey();
        const QImage open = CalculatorPart();
        CloseWithEsc();
        const QImage closedAgain = CalculatorPart();
        if (form->statusField()->text() != clock) continue;
        EXPECT_EQ(open, closed);
        EXPECT_EQ(closedAgain, closed);
        return;
    }
    FAIL() << "the clock turned at every attempt";
}

TEST_F(TapeTest, EscInTheTapeClosesItAndLeavesTheCalculatorAsItWas) {
    Run({"4", "2"});
    OpenWithKey();
    QTest::keyClick(&List(), Qt::Key_Escape);
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_FALSE(Tape().IsOpen());
    ExpectFixedSize(kCalculatorSize);
    EXPECT_EQ(Shown(), QStringLiteral("42"));
}

TEST_F(TapeTest, TheDisplaysMenuItemOpensAndClosesItAndIsCheckedWhileItIsOpen) {
    const QList<QAction*> items = DisplayMenu()->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3], TapeItem());
    EXPECT_EQ(TapeItem()->text(), QStringLiteral("Tape"));
    EXPECT_TRUE(TapeItem()->isCheckable());

    ShowDisplayMenu();
    EXPECT_FALSE(TapeItem()->isChecked());
    TapeItem()->trigger();
    DisplayMenu()->hide();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->isVisible());
    ExpectFixedSize(kWithTapeSize);

    ShowDisplayMenu();
    EXPECT_TRUE(TapeItem()->isChecked());
    TapeItem()->trigger();
    DisplayMenu()->hide();
    EXPECT_FALSE(Panel()->isVisible());
    ExpectFixedSize(kCalculatorSize);
    ShowDisplayMenu();
    EXPECT_FALSE(TapeItem()->isChecked());
}

TEST_F(TapeTest, HidesWithTheCalculatorAndComesBackWithIt) {
    OpenWithKey();
    form->hide();  // as closing to the notification area does
    form->show();
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_TRUE(Tape().IsOpen());
    ExpectFixedSize(kWithTapeSize);

    QTest::keyClick(&List(), Qt::Key_Escape);
    form->hide();
    form->show();
    EXPECT_FALSE(Panel()->isVisible()) << "a closed tape stays closed";
    ExpectFixedSize(kCalculatorSize);
}

TEST_F(TapeTest, ShowsEachStepNewestAtTheBottom) {
    Run({"2", "+", "3", "x", "4", "="});
    OpenWithKey();
    EXPECT_EQ(Lines(), kTwoPlusThreeTimesFour);
    Run({"7", "+", "+"});
    EXPECT_EQ(Lines().constLast(), QStringLiteral("7 + 7 = 14"));
    const QModelIndex last = List().model()->index(List().model()->rowCount() - 1, 0);
    EXPECT_TRUE(List().viewport()->rect().intersects(List().visualRect(last)))
        << "the newest line is scrolled into view";
}

TEST_F(TapeTest, ScreenReadersSeeAListOfTheLines) {
    Run({"2", "+", "3", "="});
    OpenWithKey();
    ASSERT_EQ(Lines().size(), 2);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&List());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Tape"));
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("2 + 3 = 5"));
}

// The display has the new number before the list has its line; the line comes once the event
// loop has run.
TEST_F(TapeTest, TheListFollowsTheDisplay) {
    OpenWithKey();
    form->RunCommand(CommandOf("2"));
    form->RunCommand(CommandOf("+"));
    form->RunCommand(CommandOf("+"));
    EXPECT_EQ(Shown(), QStringLiteral("4"));
    EXPECT_EQ(List().model()->rowCount(), 0);
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("2 + 2 = 4")});
}

TEST_F(TapeTest, KeysTypedInTheTapeWorkTheCalculator) {
    OpenWithKey();
    TypeInTape({Qt::Key_2, Qt::Key_Plus, Qt::Key_3, Qt::Key_Asterisk, Qt::Key_4, Qt::Key_Enter});
    EXPECT_EQ(Shown(), QStringLiteral("20"));
    EXPECT_EQ(Lines(), kTwoPlusThreeTimesFour);
    QTest::keyClick(&List(), Qt::Key_2, Qt::AltModifier);  // square root, Alt's table
    EXPECT_EQ(Shown().left(6), QStringLiteral("4,4721"));
    EXPECT_EQ(QApplication::focusWidget(), &List()) << "the focus stays in the tape";
    EXPECT_TRUE(List().selectionModel()->selectedRows().isEmpty()) << "typing selects nothing";
}

TEST_F(TapeTest, CtrlCCopiesTheSelectedLinesOrAllAndCtrlASelectsAll) {
    Run({"2", "+", "3", "x", "4", "=", "1", "+", "1", "="});
    OpenWithKey();
    const QStringList all = Lines();
    ASSERT_EQ(all.size(), 5);

    using Key = std::pair<Qt::Key, Qt::KeyboardModifiers>;
    for (const auto& [key, modifiers] :
         {Key{Qt::Key_C, Qt::ControlModifier}, Key{Qt::Key_Insert, Qt::ControlModifier},
          Key{Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier}}) {
        QGuiApplication::clipboard()->clear();
        // As a keyboard sends them, to the control with the focus: Ctrl alone first.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        Type(key, modifiers);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), all.join(u'\n')) << "none selected: all";
    }

    QItemSelectionModel& selection = *List().selectionModel();
    selection.select(List().model()->index(3, 0), QItemSelectionModel::Select);
    selection.select(List().model()->index(1, 0), QItemSelectionModel::Select);
    QTest::keyClick(&List(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("5 × 4 = 20\n1 + 1 = 2"))
        << "in the tape's order";
    EXPECT_EQ(Shown(), QStringLiteral("2")) << "the calculator's own copy did not run";

    QTest::keyClick(&List(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selection.selectedRows().size(), all.size());
    EXPECT_EQ(form->Engine().AverageState, 0) << "Ctrl+A is the tape's here, not Avr";

    selection.clearSelection();
    TapeMenuItem(tape_name::kSelectAllItem)->trigger();
    EXPECT_EQ(selection.selectedRows().size(), all.size());
    QGuiApplication::clipboard()->clear();
    TapeMenuItem(tape_name::kCopyItem)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), all.join(u'\n'));
}

TEST_F(TapeTest, ClearEmptiesTheTapeAndNewLinesFollow) {
    Run({"2", "+", "3", "="});
    OpenWithKey();
    ASSERT_FALSE(Lines().isEmpty());
    TapeMenuItem(tape_name::kClearItem)->trigger();
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_EQ(Shown(), QStringLiteral("5")) << "the calculator keeps its state";
    Run({"+", "1", "="});
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("5 + 1 = 6"), QString()}));
}

// Full, each new line drops the oldest at the top. A list scrolled back keeps the lines in view
// and the selected line; a list at its end follows the newest line.
TEST_F(TapeTest, KeepsTheNewestTenThousandLinesAndTheLinesInView) {
    OpenWithKey();
    Run({"1", "+"});
    for (int i = 1; i < 10'000; ++i)
        Run({"1", "+"});  // "i + 1 = i+1"
    ASSERT_EQ(Lines().size(), 9'999);
    auto line = [](int n) { return QStringLiteral("%1 + 1 = %2").arg(n).arg(n + 1); };

    const QModelIndex chosen = Row(5'000);
    const QString chosenText = chosen.data().toString();
    List().scrollTo(chosen, QAbstractItemView::PositionAtTop);
    List().selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
    // Events are processed after every key, as when the user types.
    for (int key = 0; key < 5; ++key) {
        Run({"1", "+"});
        const QStringList lines = Lines();
        ASSERT_EQ(lines.size(), 10'000);
        EXPECT_EQ(lines.constFirst(), line(1 + key)) << "the oldest line is dropped at the top";
        EXPECT_EQ(lines.constLast(), line(10'000 + key));
        const QModelIndexList selected = List().selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected[0].data().toString(), chosenText) << "the selected line stays chosen";
        EXPECT_EQ(List().indexAt(QPoint(0, 0)).data().toString(), chosenText)
            << "the lines in view stay";
    }

    List().scrollToBottom();
    Run({"1", "+"});
    const QModelIndex newest = Row(List().model()->rowCount() - 1);
    EXPECT_EQ(newest.data().toString(), line(10'005));
    EXPECT_TRUE(List().viewport()->rect().contains(List().visualRect(newest)))
        << "a list at its end follows the newest line";
}

// A result on the tape goes into the display as a paste of it would, by a double-click on its
// line or by the menu's "Use result"; a fault's line has none and does nothing.
struct ReuseCase {
    const char* what;
    const char* keys;      // key names, each followed by a space
    int row;               // the line used
    const char* pasted;    // its result as the clipboard carries it, or nullptr: none
    const char* expected;  // the display after
};

class TapeReuseTest : public TapeTest, public ::testing::WithParamInterface<ReuseCase> {
  protected:
    static std::vector<Command> Keys(const ReuseCase& c) {
        std::vector<Command> keys;
        std::istringstream names(c.keys);
        for (std::string name; names >> name;)
            keys.push_back(CommandOf(name));
        return keys;
    }
    // The state a paste of `text` leaves after the same keys and a 7 typed.
    static EngineState PastedAfter(const ReuseCase& c, const std::string& text) {
        EngineState state;
        MemoryClipboard clipboard;
        for (const Command key : Keys(c))
            RunCommand(key, state, clipboard);
        RunCommand(Command::Digit7, state, clipboard);
        clipboard.SetText(text);
        RunCommand(Command::PasteKey, state, clipboard);
        return state;
    }
    void Prepare() {
        const ReuseCase& c = GetParam();
        for (const Command key : Keys(c))
            form->RunCommand(key);
        errors.clear();
        OpenWithKey();
        Run({"7"});  // an entry that the result replaces
        before = form->Engine();
        ASSERT_GT(Lines().size(), c.row);
    }
    void ExpectUsed() const {
        const ReuseCase& c = GetParam();
        if (c.pasted == nullptr) {
            EXPECT_TRUE(SameState(form->Engine(), before));
            return;
        }
        EXPECT_EQ(Shown(), QString::fromUtf8(c.expected));
        EXPECT_TRUE(SameState(form->Engine(), PastedAfter(c, c.pasted)));
        EXPECT_EQ(Display()->palette().color(QPalette::Text), kLime);
    }
    EngineState before;
};

TEST_P(TapeReuseTest, DoubleClickOnTheLine) {
    Prepare();
    const QRect box = List().visualRect(Row(GetParam().row));
    // The first click of the two, then the second.
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, box.center());
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, box.center());
    ExpectUsed();
}

TEST_P(TapeReuseTest, UseResultInTheMenu) {
    Prepare();
    const QRect box = List().visualRect(Row(GetParam().row));
    QContextMenuEvent request(QContextMenuEvent::Mouse, box.center(),
                              List().viewport()->mapToGlobal(box.center()));
    QApplication::sendEvent(List().viewport(), &request);
    QAction* item = TapeMenuItem(tape_name::kUseResultItem);
    ASSERT_TRUE(Panel()->menu().isVisible());
    EXPECT_EQ(item->isEnabled(), GetParam().pasted != nullptr);
    Panel()->menu().hide();
    item->trigger();
    ExpectUsed();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TapeReuseTest,
    ::testing::Values(ReuseCase{"Fold", "2 + 3 x 4 =", 1, "20", "20"},
                      ReuseCase{"Function", "3 0 Sin Clear", 0, "0.5", "0,5"},
                      ReuseCase{"Fault", "1 / 0 = Clear", 0, nullptr, nullptr},
                      ReuseCase{"Break", "2 + 3 =", 1, nullptr, nullptr},
                      // As wide as the display, in a line much wider.
                      ReuseCase{"DisplayWide", "1 / 3 / 1 e 4 9 3 0 =", 1, "3.3333333333333e-4931",
                                "3,3333333333333e-4931"},
                      // A paste reads hexadecimal text as the decimal number it is.
                      ReuseCase{"Hexadecimal", "2 5 5 Hex Clear", 0, "000000FFh", "255"}),
    [](const ::testing::TestParamInfo<ReuseCase>& info) { return info.param.what; });

// The tape in German: the window's texts and the words of its lines from the catalogue, the
// numbers as the display shows them.
class TapeLanguageTest : public TapeTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(german.load(QStringLiteral(":/i18n/calculator_de")));
        QCoreApplication::installTranslator(&german);
        TapeTest::SetUp();
    }
    void TearDown() override {
        TapeTest::TearDown();
        QCoreApplication::removeTranslator(&german);
    }
    QTranslator german;
};

TEST_F(TapeLanguageTest, ShowsTheCataloguesWords) {
    Run({"Avr", "2", "=", "4", "=", "Avr", "1", "/", "0"});
    EXPECT_FALSE(form->RunCommand(Command::Equals));
    Run({"Clear", "5", "M+", "Clear", "Radian", "1", "Sin"});
    OpenWithKey();
    EXPECT_EQ(List().accessibleName(), QStringLiteral("Rechenstreifen"));
    EXPECT_EQ(TapeItem()->text(), QStringLiteral("Rechenstreifen"));
    EXPECT_EQ(TapeMenuItem(tape_name::kClearItem)->text(), QStringLiteral("Rechenstreifen leeren"));
    EXPECT_EQ(TapeMenuItem(tape_name::kUseResultItem)->text(),
              QStringLiteral("Ergebnis verwenden"));
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("Wert 1 = 2"));
    EXPECT_EQ(lines[2], QStringLiteral("Wert 2 = 4"));
    EXPECT_EQ(lines[4], QStringLiteral("Mittelwert aus 2 = 3"));
    EXPECT_EQ(lines[5], QStringLiteral("1 / 0: Gleitkommadivision durch null."));
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("Speicher + 5 = 5"))) << lines[6].toStdString();
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("Sin(1 rad) = 0,84"))) << lines[7].toStdString();
}

class TapeSaveTest : public TapeTest {
  protected:
    static constexpr int kSizeLimit = 1024;  // bytes
    void SetUp() override {
        TapeTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        Run({"2", "+", "3", "x", "4", "=", "1", "/", "0"});
        EXPECT_FALSE(form->RunCommand(Command::Equals));
        OpenWithKey();
        Panel()->SetErrorReporter([this](QWidget*, const QString& text) { saveErrors << text; });
    }
    void SaveAs(const QString& path) {
        Panel()->SetFileChooser([path](QWidget*) { return path; });
        TapeMenuItem(tape_name::kSaveItem)->trigger();
    }
    static void Write(const QString& path, const QByteArray& contents) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(contents);
    }
    static QByteArray Contents(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    QTemporaryDir folder;
    QStringList saveErrors;
};

TEST_F(TapeSaveTest, WritesTheLinesAsUtf8ReplacingAnOldFile) {
    const QString path = folder.filePath(QStringLiteral("tape.txt"));
    Write(path, "an old file, longer than the tape will be, and more, and more, and more\n");

    SaveAs(path);
    EXPECT_TRUE(saveErrors.isEmpty()) << saveErrors.join(u'\n').toStdString();
    EXPECT_EQ(Contents(path), (Lines().join(u'\n') + u'\n').toUtf8());
    EXPECT_TRUE(Contents(path).startsWith("2 + 3 = 5\n5 \xC3\x97 4 = 20\n\n1 / 0: "));
}

TEST_F(TapeSaveTest, ChoosingNoFileSavesNothing) {
    SaveAs(QString());
    EXPECT_TRUE(saveErrors.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// The tests run as root, whom file permissions do not stop, so the folders that cannot be
// written to are a regular file named as a folder, and /proc, which no one can create files in.
TEST_F(TapeSaveTest, AFailedSaveSaysWhyAndLeavesTheOldFileAsItWas) {
    const QString notAFolder = folder.filePath(QStringLiteral("old.txt"));
    Write(notAFolder, "old\n");
    const QByteArray procVersion = Contents(QStringLiteral("/proc/version"));

    for (const QString& path :
         {notAFolder + QStringLiteral("/tape.txt"), QStringLiteral("/proc/version")}) {
        SCOPED_TRACE(path.toStdString());
        saveErrors.clear();
        SaveAs(path);
        ASSERT_EQ(saveErrors.size(), 1);
        EXPECT_TRUE(saveErrors[0].contains(path)) << saveErrors[0].toStdString();
        EXPECT_TRUE(saveErrors[0].startsWith(QStringLiteral("The tape could not be saved")));
        EXPECT_GT(saveErrors[0].split(u'\n').size(), 1) << "with the reason";
    }
    EXPECT_EQ(Contents(notAFolder), QByteArray("old\n"));
    EXPECT_EQ(Contents(QStringLiteral("/proc/version")), procVersion);
}

// A save onto an existing file that fails midway, at the file size limit, leaves the old file
// as it was and no other behind.
TEST_F(TapeSaveTest, ASaveThatFailsMidwayLeavesTheOldFileAsItWas) {
    for (int i = 0; i < 200; ++i)
        Run({"1", "+"});
    ASSERT_GT(Lines().join(u'\n').size(), 2 * kSizeLimit);
    const QString path = folder.filePath(QStringLiteral("tape.txt"));
    const QByteArray old(kSizeLimit / 2, 'o');
    Write(path, old);

    // A write beyond the limit then fails with EFBIG, instead of the signal ending the process.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = kSizeLimit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    SaveAs(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(saveErrors.size(), 1);
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("tape.txt")});
}

}  // namespace
}  // namespace calc::app::testing

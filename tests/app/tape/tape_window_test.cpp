#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include "object_names.h"
#include "tape_controller.h"
#include "tape_window.h"
#include "window_fixture.h"

namespace calc::app::testing {
namespace {

class TapeTest : public WindowTest {
  protected:
    TapeController& Tape() const { return form->tape(); }
    TapeWindow* Window() const { return Tape().window(); }
    QListView& List() const { return Window()->list(); }
    QMenu* DisplayMenu() const { return Find<QMenu>(object_name::kDisplayMenu); }
    QAction* TapeItem() const { return Find<QAction>(object_name::kTapeItem); }
    QAction* TapeMenuItem(const char* name) const {
        auto* item = Window()->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(item, nullptr) << name;
        return item;
    }

    // Opens the tape with Ctrl+T in the calculator and waits until it is active.
    void OpenWithKey() {
        Type(Qt::Key_T, Qt::ControlModifier);
        ASSERT_NE(Window(), nullptr);
        // A window counts as active while the window it stands for is: wait for its own turn.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Window(); }));
        ASSERT_EQ(QApplication::focusWidget(), &List());
    }
    // Closes the tape with Esc and waits until the calculator is active again.
    void CloseWithEsc() {
        QTest::keyClick(&List(), Qt::Key_Escape);
        ASSERT_FALSE(Window()->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }));
    }
    // The lines the list shows, once the updates that follow the display have come.
    QStringList Lines() const {
        QCoreApplication::processEvents();
        QStringList lines;
        for (int row = 0; row < List().model()->rowCount(); ++row)
            lines << List().model()->index(row, 0).data().toString();
        return lines;
    }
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
};

const QStringList kTwoPlusThreeTimesFour{QStringLiteral("2 + 3 = 5"), QStringLiteral("5 × 4 = 20"),
                                         QString()};

TEST_F(TapeTest, NoWindowIsBuiltUntilTheTapeIsOpened) {
    Run({"2", "+", "3", "=", "9", "Sqrt"});
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(form->findChild<QListView*>(), nullptr);
}

TEST_F(TapeTest, CtrlTOpensItAndClosesItFromEitherWindow) {
    OpenWithKey();
    EXPECT_TRUE(Tape().IsOpen());
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Tape"));
    QTest::keyClick(&List(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_FALSE(Tape().IsOpen());
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }))
        << "the calculator has the focus back";

    Run({"7"});
    const EngineState before = form->Engine();
    OpenWithKey();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }));
    EXPECT_TRUE(Window()->isVisible());
    Type(Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_TRUE(SameState(form->Engine(), before)) << "Ctrl+T ran no command of the calculator";
}

TEST_F(TapeTest, EscInTheTapeClosesItAndLeavesTheCalculatorAsItWas) {
    Run({"4", "2"});
    OpenWithKey();
    QTest::keyClick(&List(), Qt::Key_Escape);
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_FALSE(Tape().IsOpen());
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
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());

    ShowDisplayMenu();
    EXPECT_TRUE(TapeItem()->isChecked());
    TapeItem()->trigger();
    DisplayMenu()->hide();
    EXPECT_FALSE(Window()->isVisible());
    ShowDisplayMenu();
    EXPECT_FALSE(TapeItem()->isChecked());
}

// On the screen the calculator stands on: against its right edge where there is room, else
// against its left edge; always as high as the calculator, top to top.
TEST_F(TapeTest, StandsBesideTheCalculatorOnTheSideWithRoom) {
    const QRect available = form->screen()->availableGeometry();
    form->move(available.topLeft());
    OpenWithKey();
    EXPECT_EQ(Window()->frameGeometry().left(), form->frameGeometry().right() + 1);
    EXPECT_EQ(Window()->frameGeometry().top(), form->frameGeometry().top());
    EXPECT_EQ(Window()->height(), form->height());
    CloseWithEsc();

    form->move(available.right() + 1 - form->frameGeometry().width(), available.top() + 10);
    OpenWithKey();
    EXPECT_EQ(Window()->frameGeometry().right() + 1, form->frameGeometry().left());
    EXPECT_EQ(Window()->frameGeometry().top(), form->frameGeometry().top());
    EXPECT_EQ(Window()->height(), form->height());
    EXPECT_LT(Window()->minimumWidth(), Window()->maximumWidth()) << "resizable in width";
    EXPECT_EQ(Window()->minimumHeight(), Window()->maximumHeight());
}

TEST_F(TapeTest, HidesWithTheCalculatorAndComesBackWithIt) {
    OpenWithKey();
    form->hide();  // as closing to the notification area does
    EXPECT_FALSE(Window()->isVisible());
    form->show();
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_TRUE(Tape().IsOpen());

    QTest::keyClick(&List(), Qt::Key_Escape);
    form->hide();
    form->show();
    EXPECT_FALSE(Window()->isVisible()) << "a closed tape stays closed";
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
    EXPECT_EQ(QApplication::activeWindow(), Window()) << "the focus stays in the tape";
    EXPECT_EQ(QApplication::focusWidget(), &List());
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
        QTest::keyClick(&List(), key, modifiers);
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

TEST_F(TapeTest, KeepsTheNewestTenThousandLines) {
    OpenWithKey();
    Run({"1", "+"});
    for (int i = 0; i < 10'005; ++i)
        Run({"1", "+"});
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 10'000);
    EXPECT_EQ(lines.constLast(), QStringLiteral("%1 + 1 = %2").arg(10'005).arg(10'006));
}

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
    Run({"Avr", "2", "=", "4", "=", "9", "=", "Avr", "1", "/", "0"});
    EXPECT_FALSE(form->RunCommand(Command::Equals));
    Run({"Clear", "5", "M+", "Clear", "Radian", "1", "Sin"});
    OpenWithKey();
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Rechenstreifen"));
    EXPECT_EQ(TapeItem()->text(), QStringLiteral("Rechenstreifen"));
    EXPECT_EQ(TapeMenuItem(tape_name::kClearItem)->text(), QStringLiteral("Rechenstreifen leeren"));
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Mittelwert aus 3 = 5"));
    EXPECT_EQ(lines[1], QStringLiteral("1 / 0: Gleitkommadivision durch null."));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Speicher + 5 = 5"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Sin(1 rad) = 0,84"))) << lines[3].toStdString();
}

class TapeSaveTest : public TapeTest {
  protected:
    void SetUp() override {
        TapeTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        Run({"2", "+", "3", "x", "4", "=", "1", "/", "0"});
        EXPECT_FALSE(form->RunCommand(Command::Equals));
        OpenWithKey();
        Window()->SetErrorReporter([this](QWidget*, const QString& text) { saveErrors << text; });
    }
    void SaveAs(const QString& path) {
        Window()->SetFileChooser([path](QWidget*) { return path; });
        TapeMenuItem(tape_name::kSaveItem)->trigger();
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
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an old file, longer than the tape will be, and more, and more, and more\n");
    old.close();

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
    QFile old(notAFolder);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\n");
    old.close();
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

}  // namespace
}  // namespace calc::app::testing

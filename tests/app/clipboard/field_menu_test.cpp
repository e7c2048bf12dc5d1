// The memory mark's own context menu against Qt's standard menu of a line edit: the same items,
// texts, shortcuts and separators, enabled alike and doing the same to the field, in every state
// of the field; only Paste differs, which calls the field's own paste and reads no clipboard.
#include <QApplication>
#include <QClipboard>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "field_menu.h"
#include "requirement.h"

namespace calc::app {
namespace {

struct FieldState {
    const char* name;
    std::function<void(QLineEdit&)> prepare;
};

const FieldState kStates[] = {
    {"empty", [](QLineEdit&) {}},
    {"text", [](QLineEdit& f) { f.setText(QStringLiteral("M")); }},
    {"typed", [](QLineEdit& f) { f.insert(QStringLiteral("12")); }},
    {"undone",
     [](QLineEdit& f) {
         f.insert(QStringLiteral("12"));
         f.undo();
     }},
    {"part selected",
     [](QLineEdit& f) {
         f.setText(QStringLiteral("1234"));
         f.setSelection(1, 2);
     }},
    {"all selected",
     [](QLineEdit& f) {
         f.setText(QStringLiteral("1234"));
         f.selectAll();
     }},
};

void PrintTo(const FieldState& state, std::ostream* out) {
    *out << state.name;
}

struct Field {
    explicit Field(const FieldState& state) { state.prepare(edit); }
    QLineEdit edit;
};

using Menu = std::unique_ptr<QMenu>;

class FieldMenuTest : public ::testing::TestWithParam<FieldState> {
  protected:
    // Qt's menu reads the clipboard to enable its Paste: with a text there, Paste is enabled.
    void SetUp() override { QGuiApplication::clipboard()->setText(QStringLiteral("7")); }
};

TEST_P(FieldMenuTest, ShowsQtsItemsEnabledAlike) {
    Field field(GetParam());
    const Menu qts(field.edit.createStandardContextMenu());
    const Menu ours(CreateFieldMenu(field.edit, [] {}));
    const auto expected = qts->actions();
    const auto actual = ours->actions();
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]->text().toStdString());
        EXPECT_EQ(actual[i]->isSeparator(), expected[i]->isSeparator());
        EXPECT_EQ(actual[i]->text(), expected[i]->text());
        EXPECT_EQ(actual[i]->isEnabled(), expected[i]->isEnabled());
    }
}

// Each item but Paste does to the field and the clipboard what Qt's does; Paste calls the field's
// own paste and leaves the field to it.
TEST_P(FieldMenuTest, ItemsDoWhatQtsDo) {
    const QString before = Field(GetParam()).edit.text();
    const qsizetype count = [] {
        Field field(GetParam());
        return Menu(CreateFieldMenu(field.edit, [] {}))->actions().size();
    }();
    for (qsizetype i = 0; i < count; ++i) {
        Field byQt(GetParam());
        Field byOurs(GetParam());
        int pastes = 0;
        const Menu qts(byQt.edit.createStandardContextMenu());
        const Menu ours(CreateFieldMenu(byOurs.edit, [&pastes] { ++pastes; }));
        QAction* item = ours->actions()[i];
        if (item->isSeparator()) continue;
        SCOPED_TRACE(item->text().toStdString());

        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        item->trigger();
        const QString clipboardByOurs = QGuiApplication::clipboard()->text();
        if (item->objectName() == u"edit-paste") {
            EXPECT_EQ(pastes, 1);
            EXPECT_EQ(byOurs.edit.text(), before);
            continue;
        }
        EXPECT_EQ(pastes, 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        qts->actions()[i]->trigger();
        EXPECT_EQ(byOurs.edit.text(), byQt.edit.text());
        EXPECT_EQ(byOurs.edit.selectedText(), byQt.edit.selectedText());
        EXPECT_EQ(byOurs.edit.cursorPosition(), byQt.edit.cursorPosition());
        EXPECT_EQ(clipboardByOurs, QGuiApplication::clipboard()->text());
    }
}

// In another language the items have Qt's own translations, as the program installs them.
TEST(FieldMenuLanguage, HasQtsTranslations) {
    QTranslator german;
    CALC_REQUIRE(german.load(QStringLiteral("qtbase_de"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                 "Qt's German catalogue (qt6-translations-l10n) is not installed");
    QCoreApplication::installTranslator(&german);
    QLineEdit field;
    const Menu qts(field.createStandardContextMenu());
    const Menu ours(CreateFieldMenu(field, [] {}));
    QCoreApplication::removeTranslator(&german);
    QStringList expected;
    QStringList actual;
    for (const QAction* item : qts->actions())
        expected << item->text();
    for (const QAction* item : ours->actions())
        actual << item->text();
    EXPECT_EQ(actual, expected);
    EXPECT_TRUE(actual.contains(QStringLiteral("Einf&ügen\tStrg+V")))
        << actual.join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(States, FieldMenuTest, ::testing::ValuesIn(kStates), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

}  // namespace
}  // namespace calc::app

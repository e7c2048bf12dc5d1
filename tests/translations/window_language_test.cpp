// The window in the language the test's environment chooses (LANG, LANGUAGE), with the catalogues
// installed as the program installs them. CALC_TEST_CATALOGUE names the catalogue that must be in
// force ("none" for the program's own texts).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <memory>
#include <string>
#include <string_view>

#include "calc_project.h"
#include "error_box.h"
#include "fault.h"
#include "fault_text.h"
#include "key_table.h"
#include "main_window.h"
#include "object_names.h"
#include "status_notifier_item.h"
#include "tray_icon.h"
#include "xembed_tray_icon.h"

namespace calc::app {
namespace {

// The catalogue the environment must have chosen, read on its own from the program's resources.
class Expected {
  public:
    Expected() : language_(qEnvironmentVariable("CALC_TEST_CATALOGUE")) {
        if (language_ != QLatin1String("none")) {
            loaded_ = catalogue_.load(QStringLiteral(":/i18n/calculator_") + language_);
        }
    }
    const QString& language() const { return language_; }
    bool usesCatalogue() const { return language_ != QLatin1String("none"); }
    bool loaded() const { return loaded_; }

    // What the window must show for a text of the sources: the catalogue's translation, or the
    // text itself where no catalogue is in force or the text is not one for translation.
    QString Text(const char* context, std::string_view source) const {
        const std::string text(source);
        if (usesCatalogue()) {
            const QString translated = catalogue_.translate(context, text.c_str());
            if (!translated.isEmpty()) return translated;
        }
        return QString::fromUtf8(text.c_str());
    }
    // A text marked for translation: in a catalogue it must be there, finished.
    QString Marked(const char* context, std::string_view source) const {
        if (usesCatalogue()) {
            EXPECT_FALSE(catalogue_.translate(context, std::string(source).c_str()).isEmpty())
                << language_.toStdString() << " has no " << context << " \"" << source << "\"";
        }
        return Text(context, source);
    }

  private:
    QString language_;
    QTranslator catalogue_;
    bool loaded_ = false;
};

class WindowLanguage : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(expected.language().isEmpty()) << "CALC_TEST_CATALOGUE is not set";
        if (expected.usesCatalogue()) {
            ASSERT_TRUE(expected.loaded()) << "no catalogue";
        }
        form = std::make_unique<TForm1>();
        form->SetErrorReporter([this](QWidget*, const QString& text) { errors << text; });
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    template <typename T = QWidget>
    T* Find(const char* name) const {
        T* widget = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    Expected expected;
    std::unique_ptr<TForm1> form;
    QStringList errors;
};

// The locale the test names must exist, or the test would not show that locale at all.
TEST(Locale, IsInstalled) {
    const QByteArray name = qgetenv("LANG");
    ASSERT_FALSE(name.isEmpty());
    EXPECT_NE(std::setlocale(LC_ALL, name.constData()), nullptr)
        << "locale " << name.constData() << " is not installed; scripts/install-deps.sh makes it";
    std::setlocale(LC_ALL, "");
}

TEST_F(WindowLanguage, KeysShowTheCataloguesTexts) {
    for (const KeyDefinition& key : Keys()) {
        SCOPED_TRACE(std::string(key.name));
        const auto* button = Find<QAbstractButton>(std::string(key.name).c_str());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), expected.Text("KeyCaption", key.caption));
        EXPECT_EQ(button->toolTip(), expected.Text("KeyTooltip", key.tooltip));
        EXPECT_EQ(button->accessibleName(), expected.Marked("KeyName", key.accessibleName));
        EXPECT_EQ(button->accessibleDescription(),
                  expected.Marked("KeyDescription", key.accessibleDescription));
    }
}

TEST_F(WindowLanguage, DisplayAreaAndMenusShowTheCataloguesTexts) {
    const struct {
        const char* widget;
        QString shown;
        const char* source;
    } texts[] = {
        {object_name::kDisplay, Find(object_name::kDisplay)->toolTip(),
         "Вставить - Ctrl-V, Shift-Ins\nКопировать - Ctrl-C,Ctrl-Ins"},
        {object_name::kDisplay, Find(object_name::kDisplay)->accessibleName(), "Display"},
        {object_name::kDisplay, Find(object_name::kDisplay)->accessibleDescription(),
         "The number being entered or the result"},
        {object_name::kStatusField, Find(object_name::kStatusField)->accessibleName(),
         "Date and time"},
        {object_name::kMemoryMark, Find(object_name::kMemoryMark)->accessibleName(), "Memory mark"},
        {object_name::kFocusHolder, Find(object_name::kFocusHolder)->accessibleDescription(),
         "Calculator"},
        {object_name::kDegrees, Find<QRadioButton>(object_name::kDegrees)->text(), "Degree"},
        {object_name::kRadians, Find<QRadioButton>(object_name::kRadians)->text(), "Radian"},
        {object_name::kCopyItem, Find<QAction>(object_name::kCopyItem)->text(), "Copy "},
        {object_name::kPasteItem, Find<QAction>(object_name::kPasteItem)->text(), "Paste    "},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.shown, expected.Marked("TForm1", t.source)) << t.widget;
    // The title names the program and its version in every language.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Calculator v. " CALC_VERSION));

    // The tray icon comes once the window is on the screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->trayIcon() != nullptr; }));
    TrayIcon& tray = *form->trayIcon();
    const QString tip = expected.Marked("calc::app::TrayIcon", "Calculator");
    EXPECT_EQ(tray.X11Icon().Tip(), tip);
    EXPECT_EQ(tray.DBusItem().Title(), tip);
    EXPECT_EQ(tray.showAction().text(), expected.Marked("calc::app::TrayIcon", "Show calculator"));
    EXPECT_EQ(tray.quitAction().text(), expected.Marked("calc::app::TrayIcon", "Close calculator"));
}

TEST_F(WindowLanguage, FaultsAreReportedInTheLanguage) {
    for (const char* const text : KnownFaultTexts())
        expected.Marked("Fault", text);
    form->RunCommand(Command::Digit1);
    form->RunCommand(Command::Divide);
    form->RunCommand(Command::Digit0);
    form->RunCommand(Command::Equals);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.front(), expected.Marked("Fault", ErrorBoxText(kDivisionByZero)));
}

// The texts of the sources where no catalogue is in force, and the texts each catalogue must keep
// or give: Russian keeps the Russian hints as they are, English words them in English.
TEST_F(WindowLanguage, SpecifiedTextsStayWhereTheLanguageKeepsThem) {
    const QString hint = Find(object_name::kDisplay)->toolTip();
    const QString cos = Find("PanelCos")->toolTip();
    const QString arcCos = Find("PanelArcCos")->toolTip();
    const QString zero = Find("Button10")->toolTip();
    const QString point = Find("ButtonPoint")->toolTip();
    const QString russianHint =
        QStringLiteral("Вставить - Ctrl-V, Shift-Ins\nКопировать - Ctrl-C,Ctrl-Ins");
    if (!expected.usesCatalogue() || expected.language() == QLatin1String("ru")) {
        EXPECT_EQ(hint.toUtf8(), russianHint.toUtf8());
        EXPECT_EQ(cos.toUtf8(), QStringLiteral("O(буква)").toUtf8());
        EXPECT_EQ(arcCos.toUtf8(), QStringLiteral("Alt-O(буква)").toUtf8());
        EXPECT_EQ(zero.toUtf8(), QStringLiteral("0(цифра)").toUtf8());
        EXPECT_EQ(point.toUtf8(), QStringLiteral(". или ,").toUtf8());
    } else {
        // Every other language words them in its own way.
        EXPECT_NE(hint, russianHint);
        EXPECT_NE(cos, QStringLiteral("O(буква)"));
        EXPECT_NE(arcCos, QStringLiteral("Alt-O(буква)"));
        EXPECT_NE(zero, QStringLiteral("0(цифра)"));
        EXPECT_NE(point, QStringLiteral(". или ,"));
    }
    if (expected.language() == QLatin1String("en")) {
        EXPECT_EQ(cos, QStringLiteral("O (letter)"));
        EXPECT_EQ(arcCos, QStringLiteral("Alt-O (letter)"));
        EXPECT_EQ(zero, QStringLiteral("0 (digit)"));
        EXPECT_EQ(point, QStringLiteral(". or ,"));
    }
    if (!expected.usesCatalogue()) {
        EXPECT_EQ(Find<QAction>(object_name::kCopyItem)->text(), QStringLiteral("Copy "));
        EXPECT_EQ(Find<QAction>(object_name::kPasteItem)->text(), QStringLiteral("Paste    "));
        EXPECT_EQ(Find<QRadioButton>(object_name::kDegrees)->text(), QStringLiteral("Degree"));
        EXPECT_EQ(Find<QRadioButton>(object_name::kRadians)->text(), QStringLiteral("Radian"));
        EXPECT_EQ(Find<QAbstractButton>("PanelCopy")->text(), QStringLiteral("Copy"));
        EXPECT_EQ(Find<QAbstractButton>("PanelBack")->text(), QStringLiteral("Back"));
    } else if (expected.language() != QLatin1String("en")) {
        // The words are the language's own.
        EXPECT_NE(Find<QRadioButton>(object_name::kDegrees)->text(), QStringLiteral("Degree"));
        EXPECT_NE(Find<QAction>(object_name::kPasteItem)->text(), QStringLiteral("Paste    "));
    }
}

// Every fault the engine can report is known to the catalogues.
TEST(FaultTexts, CoverEveryFaultOfTheEngine) {
    QStringList known;
    for (const char* const text : KnownFaultTexts())
        known << QString::fromUtf8(text);
    for (const char* fault : {kInvalidOperation, kDivisionByZero, kOverflow})
        EXPECT_TRUE(known.contains(QString::fromStdString(ErrorBoxText(fault)))) << fault;
}

TEST_F(WindowLanguage, ErrorBoxIsTitledInTheLanguage) {
    QString title;
    QString button;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        title = box->windowTitle();
        button = box->button(QMessageBox::Ok)->text();
        box->accept();
    });
    ShowErrorBox(form.get(), QStringLiteral("x"));
    EXPECT_EQ(title, expected.Marked("ErrorBox", "Calculator"));
    EXPECT_FALSE(button.isEmpty());
}

// The captions that are words stay inside their keys, in the faces the window draws them with,
// with a pixel to spare on each side of the key's frame (a pressed caption moves by one).
TEST_F(WindowLanguage, EveryKeyCaptionFitsItsKey) {
    constexpr int kFrameAndSpare = 2;
    for (const KeyDefinition& key : Keys()) {
        const auto* button = Find<QAbstractButton>(std::string(key.name).c_str());
        ASSERT_NE(button, nullptr);
        const int width = QFontMetrics(button->font()).horizontalAdvance(button->text());
        EXPECT_LE(width, button->width() - 2 * kFrameAndSpare)
            << key.name << " \"" << button->text().toStdString() << "\" is " << width
            << " px wide in a key of " << button->width() << " px";
    }
}

// The angle switch's captions end inside the radio buttons and inside the frame that holds them.
TEST_F(WindowLanguage, AngleCaptionsFitTheirPanel) {
    for (const char* name : {object_name::kDegrees, object_name::kRadians}) {
        const auto* radio = Find<QRadioButton>(name);
        ASSERT_NE(radio, nullptr);
        const auto* panel = qobject_cast<QFrame*>(radio->parentWidget());
        ASSERT_NE(panel, nullptr);
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect contents =
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        const int textRight = radio->x() + contents.left() +
                              QFontMetrics(radio->font()).horizontalAdvance(radio->text());
        const int room = std::min(radio->geometry().right(), panel->contentsRect().right());
        EXPECT_LE(textRight, room + 1) << name << " \"" << radio->text().toStdString() << "\"";
        EXPECT_EQ(radio->width(), 73) << "the layout stays as it is";
    }
}

// Every character of the words the window shows has a glyph in the fonts installed: no empty
// boxes in place of letters.
TEST_F(WindowLanguage, EveryCaptionHasItsGlyphs) {
    QList<QWidget*> widgets;
    for (const KeyDefinition& key : Keys())
        widgets << Find(std::string(key.name).c_str());
    widgets << Find(object_name::kDegrees) << Find(object_name::kRadians);
    for (QWidget* widget : widgets) {
        const QString text = qobject_cast<QAbstractButton*>(widget)->text();
        QTextLayout layout(text, widget->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0U) << widget->objectName().toStdString() << " \""
                                     << text.toStdString() << "\" lacks a glyph";
        }
    }
}

}  // namespace
}  // namespace calc::app

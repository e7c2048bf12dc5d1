#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <cmath>
#include <sstream>

namespace calc::app::testing {

void WindowTest::SetUp() {
    QGuiApplication::clipboard()->clear();
    form = std::make_unique<TForm1>();
    form->SetErrorReporter([this](QWidget*, const QString& text) { errors << text; });
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void WindowTest::TearDown() {
    form.reset();
}

void WindowTest::Run(std::initializer_list<std::string_view> tokens) {
    for (const std::string_view token : tokens)
        ASSERT_TRUE(form->RunCommand(CommandOf(token))) << token;
}

Command CommandOf(std::string_view token) {
    const CommandInfo* info = FindCommand(token);
    EXPECT_NE(info, nullptr) << "no command is named " << token;
    return info != nullptr ? info->command : Command::Clear;
}

void WindowTest::Click(const char* keyName) {
    QTest::mouseClick(Find<QAbstractButton>(keyName), Qt::LeftButton);
}

void WindowTest::Type(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

namespace {

bool SameExtended(Extended a, Extended b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

::testing::AssertionResult SameState(const EngineState& actual, const EngineState& expected) {
    std::ostringstream differences;
    differences.precision(21);
    auto extended = [&](const char* name, Extended a, Extended e) {
        if (!SameExtended(a, e)) differences << name << ": " << a << " instead of " << e << "\n";
    };
    auto integer = [&](const char* name, long long a, long long e) {
        if (a != e) differences << name << ": " << a << " instead of " << e << "\n";
    };
    if (actual.DisplayText != expected.DisplayText) {
        differences << "DisplayText: \"" << actual.DisplayText << "\" instead of \""
                    << expected.DisplayText << "\"\n";
    }
    integer("Colour", static_cast<int>(actual.Colour), static_cast<int>(expected.Colour));
    extended("Accumulator", actual.Accumulator, expected.Accumulator);
    extended("Operand", actual.Operand, expected.Operand);
    extended("MemoryValue", actual.MemoryValue, expected.MemoryValue);
    integer("PendingOp", actual.PendingOp, expected.PendingOp);
    integer("OperatorPressed", actual.OperatorPressed, expected.OperatorPressed);
    integer("ResultShown", actual.ResultShown, expected.ResultShown);
    integer("RadianMode", actual.RadianMode, expected.RadianMode);
    integer("AverageState", actual.AverageState, expected.AverageState);
    integer("AverageCount", actual.AverageCount, expected.AverageCount);
    integer("AverageSamples", static_cast<long long>(actual.AverageSamples.size()),
            static_cast<long long>(expected.AverageSamples.size()));
    if (actual.AverageSamples.size() == expected.AverageSamples.size()) {
        for (std::size_t i = 0; i < actual.AverageSamples.size(); ++i) {
            extended("AverageSamples[i]", actual.AverageSamples[i], expected.AverageSamples[i]);
        }
    }
    const std::string text = differences.str();
    if (text.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text;
}

}  // namespace calc::app::testing

#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string_view>

#include "commands.h"
#include "engine_state.h"
#include "main_window.h"
#include "object_names.h"

namespace calc::app::testing {

// The display's two text colours: lime while a number is typed, green once an operator has
// taken it.
inline const QColor kLime(0, 255, 0);
inline const QColor kGreen(0, 128, 0);

// A fresh calculator window, shown and active, whose error boxes are recorded instead of shown.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    template <typename T = QWidget>
    T* Find(const char* name) const {
        T* widget = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QLineEdit* Display() const { return Find<QLineEdit>(object_name::kDisplay); }
    QWidget* FocusHolder() const { return Find(object_name::kFocusHolder); }
    // The display without its padding.
    QString Shown() const { return Display()->text().trimmed(); }

    // Runs commands as their keys would, without the focus handling of the keys.
    void Run(std::initializer_list<std::string_view> tokens);
    void Click(const char* keyName);
    // A key typed on the keyboard, delivered where Qt delivers it: to the focused control.
    void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::unique_ptr<TForm1> form;
    QStringList errors;
};

// The command that a token names; an unknown token fails the test.
Command CommandOf(std::string_view token);

// Every register, flag and text of the engine, compared field by field.
::testing::AssertionResult SameState(const EngineState& actual, const EngineState& expected);

}  // namespace calc::app::testing

/*
 * Looks fault texts up in the "Fault" translation context, with the English wording itself as the
 * key.
 */
#include "fault_text.h"

#include <QCoreApplication>

namespace calc::app {
namespace {

// The macro only marks these literals for extraction; the array holds them untranslated.
constexpr const char* kFaultTexts[] = {
    QT_TRANSLATE_NOOP("Fault", "Invalid floating point operation."),
    QT_TRANSLATE_NOOP("Fault", "Floating point division by zero."),
    QT_TRANSLATE_NOOP("Fault", "Floating point overflow."),
};

}  // namespace

QString FaultText(const std::string& boxText) {
    return QCoreApplication::translate("Fault", boxText.c_str());
}

std::span<const char* const> KnownFaultTexts() {
    return kFaultTexts;
}

}  // namespace calc::app

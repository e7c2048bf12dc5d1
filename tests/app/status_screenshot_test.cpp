// The calculator's window on a real X server, in the locale of the environment and on the real
// clock: once the clock shows, the screen holds the whole date-and-time text inside its field,
// before the memory mark. The window is saved as status-<locale>.png in the working folder.
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "main_window.h"
#include "object_names.h"
#include "requirement.h"
#include "status_fit.h"
#include "text_ink.h"
#include "time_locale.h"

namespace calc::app::testing {
namespace {

QString LocaleName() {
    const char* name = std::getenv("LC_ALL");
    return QString::fromLatin1(name != nullptr ? name : "C").section(QLatin1Char('.'), 0, 0);
}

TEST(StatusScreenshotTest, ClockShownWholeOnTheScreen) {
    CALC_REQUIRE_LOCALE(TimeLocale("").Found(), "of LC_ALL");
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* edit2 = form.findChild<QLineEdit*>(QLatin1String(object_name::kStatusField));
    auto* edit3 = form.findChild<QLineEdit*>(QLatin1String(object_name::kMemoryMark));
    ASSERT_NE(edit2, nullptr);
    ASSERT_NE(edit3, nullptr);

    // The clock shows from the first tick on. Then the clock is held still, so that no tick can
    // change the field between the grab of the screen and the checks of what it shows, and the
    // field is painted and sent to the server before the screen is read.
    ASSERT_TRUE(QTest::qWaitFor([edit2] { return !edit2->text().isEmpty(); }))
        << "the clock never showed";
    auto* timer1 = form.findChild<QTimer*>(QLatin1String(object_name::kTick));
    ASSERT_NE(timer1, nullptr);
    timer1->stop();
    edit2->repaint();
    const QString text = edit2->text();
    const QPoint at = edit2->mapToGlobal(QPoint(0, 0));
    const QImage shown =
        form.screen()->grabWindow(0, at.x(), at.y(), edit2->width(), edit2->height()).toImage();
    ASSERT_FALSE(shown.isNull()) << "the screen could not be read";

    const QPoint corner = form.mapToGlobal(QPoint(0, 0));
    const QString file = QStringLiteral("status-%1.png").arg(LocaleName());
    EXPECT_TRUE(
        form.screen()->grabWindow(0, corner.x(), corner.y(), form.width(), 100).save(file, "PNG"))
        << file.toStdString();

    EXPECT_TRUE(ShowsWholeText(shown, *edit2)) << text.toStdString();
    EXPECT_LT(edit2->geometry().right(), edit3->x());
    EXPECT_GE(edit2->font().pixelSize(), kStatusMinimumPixelSize);
    std::printf("[ screen   ] %s \"%s\" %d px, field %d px, saved as %s\n",
                qPrintable(LocaleName()), qPrintable(text), edit2->font().pixelSize(),
                edit2->width(), qPrintable(file));
}

}  // namespace
}  // namespace calc::app::testing

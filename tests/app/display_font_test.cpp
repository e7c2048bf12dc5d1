// The display's face as fontconfig resolves it with whatever fonts the test is offered (see
// CMakeLists.txt): fixed pitch wherever the system has such a face, 21 characters shown whole,
// and the number ending at the same place whatever its length.
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "display_font.h"
#include "engine_state.h"
#include "requirement.h"
#include "text_ink.h"
#include "window_fixture.h"

namespace calc::app::testing {
namespace {

bool Installed(const QString& family) {
    return QFontDatabase::families().contains(family);
}

// Judged by the glyphs: fontconfig's "Monospace" is listed as fixed pitch even where it stands
// for a proportional face.
bool AnyFixedPitchFace() {
    const QStringList families = QFontDatabase::families(QFontDatabase::Latin);
    return std::any_of(families.begin(), families.end(), [](const QString& family) {
        const QFontMetricsF metrics{QFont(family)};
        const qreal blank = metrics.horizontalAdvance(QLatin1Char(' '));
        return metrics.horizontalAdvance(QLatin1Char('0')) == blank &&
               metrics.horizontalAdvance(QLatin1Char('i')) == blank &&
               metrics.horizontalAdvance(QLatin1Char('M')) == blank;
    });
}

QString Padded(const QString& number) {
    return QString(static_cast<qsizetype>(DisplayWidth) - number.size(), QLatin1Char(' ')) + number;
}

// The fonts a run offers, and the display's face with them. A run declares its set by the name
// of its fontconfig file (FONTCONFIG_FILE, see CMakeLists.txt); without one it has the fonts
// installed, which the test command makes Liberation and DejaVu.
struct FontSet {
    const char* name;
    const char* present;              // a family the set has
    std::vector<const char*> absent;  // families of the other sets that it must not have
    const char* display;              // the display's family; nullptr: a proportional face
    int pixelSize;                    // the display's size; 0: whatever lets 21 characters fit
};

const FontSet kFontSets[] = {
    {"installed", "Liberation Mono", {}, "Liberation Mono", 25},
    {"liberation", "Liberation Mono", {"DejaVu Sans Mono", "DejaVu Sans"}, "Liberation Mono", 25},
    {"dejavu", "DejaVu Sans Mono", {"Liberation Mono", "Liberation Sans"}, "DejaVu Sans Mono", 0},
    {"proportional", "Liberation Sans", {"Liberation Mono", "DejaVu Sans Mono"}, nullptr, 0},
};

const FontSet* DeclaredFontSet() {
    const QString file = qEnvironmentVariable("FONTCONFIG_FILE");
    const QString name =
        file.isEmpty() ? QStringLiteral("installed") : QFileInfo(file).completeBaseName();
    for (const FontSet& set : kFontSets)
        if (name == QLatin1String(set.name)) return &set;
    ADD_FAILURE() << "no font set is named " << name.toStdString();
    return nullptr;
}

class DisplayFontTest : public WindowTest {};

TEST_F(DisplayFontTest, FixedPitchFaceWhereverTheSystemHasOne) {
    const FontSet* set = DeclaredFontSet();
    ASSERT_NE(set, nullptr);
    // The run has the fonts it declares, or it would check another case than it names.
    if (set->absent.empty()) {
        CALC_REQUIRE(Installed(QLatin1String(set->present)), "font " << set->present);
    } else {
        ASSERT_TRUE(Installed(QLatin1String(set->present)))
            << "the font set " << set->name << " did not take effect: no " << set->present;
        for (const char* family : set->absent) {
            ASSERT_FALSE(Installed(QLatin1String(family)))
                << "the font set " << set->name << " did not take effect: " << family;
        }
    }
    ASSERT_EQ(AnyFixedPitchFace(), set->display != nullptr);

    QLineEdit* display = Display();
    const QFontInfo used(display->font());
    std::printf("[ display  ] %s, %d px%s\n", qPrintable(used.family()), used.pixelSize(),
                used.fixedPitch() ? ", fixed pitch" : ", proportional");
    EXPECT_TRUE(used.bold());
    if (set->display == nullptr) {
        EXPECT_FALSE(ChooseDisplayFont(*display).fixedPitch);
        EXPECT_TRUE(display->alignment() & Qt::AlignRight)
            << "without blanks as wide as digits the number is aligned on the right";
        return;
    }
    EXPECT_TRUE(ChooseDisplayFont(*display).fixedPitch);
    EXPECT_TRUE(display->alignment() & Qt::AlignLeft);
    const QFontMetricsF metrics(display->font());
    const QString characters = DisplayCharacters();
    for (const QChar c : characters) {
        EXPECT_EQ(metrics.horizontalAdvance(c), metrics.horizontalAdvance(QLatin1Char(' ')))
            << "'" << QString(c).toStdString() << "' in " << used.family().toStdString();
    }
    // The named faces first, in the display's own size where 21 characters fit in it.
    EXPECT_EQ(used.family(), QLatin1String(set->display));
    if (set->pixelSize != 0) {
        EXPECT_EQ(used.pixelSize(), set->pixelSize);
    }
}

TEST_F(DisplayFontTest, TwentyOneCharactersShownWhole) {
    QLineEdit* display = Display();
    EXPECT_GE(display->font().pixelSize(), 12);
    EXPECT_LE(display->font().pixelSize(), 25);
    for (const char* text :
         {"888888888888888888888", "-8.8888888888888e+308", "$FFFFFFFFFFFFFFFFFFFF",
          "FFFFFFFFFFFFFFFFFFFFh", "     0,33333333333333"}) {
        display->setText(QLatin1String(text));
        EXPECT_TRUE(ShowsWholeText(display->grab().toImage(), *display)) << text;
    }
}

// The blanks that pad the number align it on the right; so does the right alignment that takes
// their place where no fixed-pitch face exists.
TEST_F(DisplayFontTest, NumberEndsAtTheSameColumnWhateverItsLength) {
    QLineEdit* display = Display();
    const QColor background = display->palette().color(QPalette::Base);
    int rightEdge = -1;
    for (const char* number : {"8", "88", "8888888", "-8,8e+88", "88888888888888888888"}) {
        display->setText(Padded(QLatin1String(number)));
        const QImage image = display->grab().toImage();
        const QRect ink = InkBox(image, image.rect().adjusted(2, 2, -2, -2), background);
        ASSERT_FALSE(ink.isEmpty()) << number;
        if (rightEdge < 0) rightEdge = ink.right();
        // Right-aligned proportional glyphs may land on another fraction of a pixel.
        EXPECT_NEAR(ink.right(), rightEdge, 1) << number;
    }
}

}  // namespace
}  // namespace calc::app::testing

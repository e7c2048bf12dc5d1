// The start-up question on a private X server, with a running copy to ask about, in the language
// the environment chooses: the question from the catalogue, the buttons from Qt's own.
// CALC_TEST_CATALOGUE names the catalogue in force ("none" for the program's own texts),
// CALC_TEST_YES and CALC_TEST_NO what Qt's buttons must read.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include "catalogues.h"
#include "holder_process.h"
#include "single_instance.h"

namespace calc::app {
namespace {

QString ExpectedQuestion() {
    const char* const source = "Calculator already started. Start one more?";
    const QString language = qEnvironmentVariable("CALC_TEST_CATALOGUE");
    if (language == QLatin1String("none")) return QString::fromUtf8(source);
    QTranslator catalogue;
    EXPECT_TRUE(catalogue.load(QStringLiteral(":/i18n/calculator_") + language)) << "no catalogue";
    return catalogue.translate("SingleInstance", source);
}

QString WithoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

TEST(Question, IsAskedInTheLanguageWithQtsButtonsInIt) {
    const auto holders = StartHolders(1);
    QString question;
    QString yes;
    QString no;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        question = box->text();
        yes = WithoutMnemonic(box->button(QMessageBox::Yes)->text());
        no = WithoutMnemonic(box->button(QMessageBox::No)->text());
        box->button(QMessageBox::No)->click();
    });
    answerer.start(10);
    EXPECT_FALSE(StartBesideRunningCopies());
    EXPECT_EQ(question, ExpectedQuestion());
    EXPECT_EQ(yes, qEnvironmentVariable("CALC_TEST_YES"));
    EXPECT_EQ(no, qEnvironmentVariable("CALC_TEST_NO"));
}

}  // namespace
}  // namespace calc::app

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    calc::app::InstallCatalogues(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

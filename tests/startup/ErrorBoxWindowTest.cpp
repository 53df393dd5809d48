// The default error display on Qt's offscreen platform, with the real window and the real box.

#include <QLineEdit>
#include <QTest>

#include "QtProgram.h"
#include "forms/ApplicationTitle.h"
#include "forms/Dispatch.h"
#include "rtl/Windows1251.h"

namespace {

class ErrorBox : public testing::Test {
protected:
    void SetUp() override {
        program_ = std::make_unique<TQtProgram>();
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf<QWidget>(Form1)));
    }
    void TearDown() override { program_.reset(); }

    void Click(forms::TButton* button) { QTest::mouseClick(WidgetOf<QPushButton>(button), Qt::LeftButton); }
    // The field's text as the user could have typed it.
    void Type(forms::TEdit* edit, const char* utf8) { edit->SetText(*rtl::Windows1251::Encode(utf8)); }

    std::unique_ptr<TQtProgram> program_;
};

TEST_F(ErrorBox, AnEmptyFieldIsReportedInAModalBoxAndNothingIsAdded) {
    TBoxAnswerer answerer;
    Click(Form1->Button1);
    ASSERT_EQ(answerer.seen.size(), 1u);
    const TSeenBox& box = answerer.seen[0];
    EXPECT_EQ(box.text, QStringLiteral("'' is not a valid floating point value."));
    EXPECT_EQ(box.title, QString::fromUtf8(program_->Application().Title().ToUtf8()));
    EXPECT_EQ(program_->Application().Title(), forms::TitleFromExeName(program_->Native().ExecutablePath()));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    EXPECT_EQ(Form1->Series1->Count(), 0u);

    // The program goes on: the next command works.
    Type(Form1->Edit1, "2");
    Type(Form1->Edit2, "3");
    Click(Form1->Button1);
    EXPECT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(Form1->Series1->Count(), 1u);
}

TEST_F(ErrorBox, OutsideTextIsShownAsPlainText) {
    TBoxAnswerer answerer;
    const char* texts[] = {"<b>x</b>", "&1", "%s%n", "\xD0\x96<i>"}; // the last: Ж<i>
    for (const char* text : texts) {
        Type(Form1->Edit1, text);
        Click(Form1->Button2);
    }
    ASSERT_EQ(answerer.seen.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(answerer.seen[i].text, "'" + QString::fromUtf8(texts[i]) + "' is not a valid floating point value.")
            << i;
        EXPECT_EQ(answerer.seen[i].format, Qt::PlainText);
    }
}

TEST_F(ErrorBox, OverflowAndStandardErrorsAreShownToo) {
    TBoxAnswerer answerer;
    Type(Form1->Edit1, "1e309");
    Click(Form1->Button1);
    forms::Dispatch([] { throw std::length_error("vector too long"); });
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(answerer.seen[1].text, QStringLiteral("vector too long."));
}

TEST_F(ErrorBox, TheSettingsChangeMessageReadsTheSeparatorAgain) {
    rtl::FormatSettings().DecimalSeparator = ',';
    // The test's locale (C, or what the environment names) decides the separator from here.
    QEvent settingsChanged(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &settingsChanged);
    EXPECT_EQ(rtl::FormatSettings().DecimalSeparator, rtl::FormatSettingsFrom(rtl::TSystemLocaleSource()).DecimalSeparator);
}

} // namespace

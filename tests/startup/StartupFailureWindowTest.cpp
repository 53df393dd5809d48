// A main window that cannot be created ends the program: reported on standard error and in the
// error box, Form1 left empty, and a non-zero exit code.

#include <memory>
#include <string>

#include "Program.h"
#include "QtProgram.h"
#include "forms/TBackend.h"
#include "rtl/Exception.h"

namespace {

class TNoWindows final : public forms::TPeerFactory {
public:
    std::unique_ptr<forms::TFormPeer> CreateFormPeer(forms::TForm&) override {
        throw rtl::Exception("The window system refused the window");
    }
    std::unique_ptr<forms::TControlPeer> CreateButtonPeer(forms::TButton&, forms::TControlPeer&) override { return {}; }
    std::unique_ptr<forms::TControlPeer> CreateEditPeer(forms::TEdit&, forms::TControlPeer&) override { return {}; }
    std::unique_ptr<forms::TControlPeer> CreateStaticTextPeer(forms::TStaticText&, forms::TControlPeer&) override {
        return {};
    }
    std::unique_ptr<forms::TControlPeer> CreatePanelPeer(forms::TControl&, forms::TControlPeer&) override { return {}; }
};

// Answers the boxes of a program that ends before the test does: it lives as long as the
// program's QApplication, and tells the test what it saw.
class TShortLivedAnswerer final : public QObject {
public:
    explicit TShortLivedAnswerer(std::vector<QString>& texts) : QObject(qApp), texts_(texts) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            texts_.push_back(box->text());
            QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
        }
        return false;
    }

private:
    std::vector<QString>& texts_;
};

TEST(StartupFailure, AWindowThatCannotBeCreatedEndsTheProgramWithAReport) {
    TNoWindows noWindows;
    std::vector<QString> boxes;
    testing::internal::CaptureStderr();
    const int code = RunProgram([&] {
        // In place of the Qt backend's peers, until the program ends and removes its backend.
        forms::SetBackend(forms::TBackend{&noWindows, nullptr, nullptr});
        new TShortLivedAnswerer(boxes);
    });
    const std::string standardError = testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_EQ(Form1, nullptr);
    EXPECT_NE(standardError.find("The window system refused the window."), std::string::npos) << standardError;
    EXPECT_EQ(boxes, std::vector<QString>{QStringLiteral("The window system refused the window.")});
    EXPECT_EQ(forms::Backend().Peers, nullptr) << "nothing of the program's backend is left installed";
}

} // namespace

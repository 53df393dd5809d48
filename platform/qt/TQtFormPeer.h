#pragma once

#include <QWidget>

#include "forms/TForm.h"
#include "forms/TPeer.h"

namespace qt {

// A form's window: a top-level QWidget placed with its outer frame at the form's Left, Top and
// of its outer Width, Height (as far as the window manager allows). Moves, resizes, state
// changes, activation and closing by the user go back to the form through application::ExceptionBarrier.
// Assistive technology sees it as a frame named by its title.
class TQtFormPeer final : public QWidget, public forms::TFormPeer {
    Q_OBJECT

public:
    explicit TQtFormPeer(forms::TForm& form);

    void SetBounds(int left, int top, int width, int height) override;
    void SetText(const rtl::AnsiString& text) override;
    void SetFocus() override;
    void SetColor(forms::TColor color) override;
    void SetFont(const forms::TFont& font) override;
    void SetTabOrder(const std::vector<forms::TControlPeer*>& order) override;
    void Show(forms::TWindowState state) override;
    void SetWindowState(forms::TWindowState state) override;
    void Hide() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyOuterGeometry();
    void ReportBounds();

    forms::TForm& form_;
    QRect outer_;
    QMargins appliedFrame_;
    int frameFixes_ = 0;
    bool applying_ = false;
};

} // namespace qt

#pragma once

namespace win32 {

// One press of an access key clicks its button once. The dialog manager answers Alt+key by
// sending the button BM_CLICK, and Wine's then also sends the parent the button's BN_CLICKED
// notification: the message loop holds a TAccessKeyPress while the dialog manager handles the
// key, and a button clicks only for the first of the two.
class TAccessKeyPress {
public:
    // active: the message being handled is an access key (WM_SYSCHAR).
    explicit TAccessKeyPress(bool active);
    ~TAccessKeyPress();
    TAccessKeyPress(const TAccessKeyPress&) = delete;
    TAccessKeyPress& operator=(const TAccessKeyPress&) = delete;

private:
    bool active_;
    bool savedActive_;
    bool savedClicked_;
};

// Whether a click that a button has just been told of (BM_CLICK or BN_CLICKED) is to run: always
// outside an access key press, for the first one only during one.
bool TakeClick();

} // namespace win32

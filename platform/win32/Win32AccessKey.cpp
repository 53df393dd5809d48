#include "Win32AccessKey.h"

namespace win32 {
namespace {

// The one thread that runs the message loop owns these.
thread_local bool pressing = false;
thread_local bool clicked = false;

} // namespace

TAccessKeyPress::TAccessKeyPress(bool active) : active_(active), savedActive_(pressing), savedClicked_(clicked) {
    if (!active_) return;
    pressing = true;
    clicked = false;
}

// A box shown by the click runs a loop of its own, which may hold a press of its own inside
// this one: the outer press is restored as it was.
TAccessKeyPress::~TAccessKeyPress() {
    if (!active_) return;
    pressing = savedActive_;
    clicked = savedClicked_;
}

bool TakeClick() {
    if (!pressing) return true;
    if (clicked) return false;
    clicked = true;
    return true;
}

} // namespace win32

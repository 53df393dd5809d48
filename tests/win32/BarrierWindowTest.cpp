// Every kind of call from Windows into the program passes the one barrier: a fault injected inside
// it is shown in the system's error box, and the program goes on. The kinds: the window procedure
// of the form's own window class and that of a system control subclassed onto it. The chart's
// window is left to its own tests.

#include <cstdint>
#include <functional>

#include "Win32Form1.h"
#include "application/ExceptionBarrier.h"
#include "InjectedFault.h"
#include "os/X87ControlWord.h"
#include "rtl/Exception.h"

namespace {

struct CallKind {
    const char* name;
    // A message that Windows hands to the program's window procedure.
    std::function<HWND()> window;
    UINT message;
};

void PrintTo(const CallKind& kind, std::ostream* out) { *out << kind.name; }

class Barrier : public Form1Window, public testing::WithParamInterface<CallKind> {
protected:
    void SetUp() override {
        ShowForm();
        application::SetBarrierFault(&InjectedFault);
        timer_ = SetTimer(nullptr, 0, 50, LookForBox);
        seenBoxes.clear();
    }
    void TearDown() override {
        KillTimer(nullptr, timer_);
        application::SetBarrierFault(nullptr);
        faultsLeft = 0;
    }
    UINT_PTR timer_ = 0;
};

TEST_P(Barrier, AFaultInsideIsShownAndTheProgramGoesOn) {
    const HWND window = GetParam().window();
    faultsLeft = 1;
    SendMessageW(window, GetParam().message, 0, 0);
    Pump();
    EXPECT_EQ(faultsLeft, 0) << "the message did not reach the barrier";
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes.front().text, L"Injected fault.");

    // The program goes on: the same message, and then a command, work without a box.
    SendMessageW(window, GetParam().message, 0, 0);
    Type(*Form1->Edit1, L"2");
    Type(*Form1->Edit2, L"3");
    SendMessageW(HandleOf(*Form1->Button1), BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(Form1->Series1->Count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Barrier,
    testing::Values(CallKind{"FormWindowProcedure", [] { return HandleOf(*Form1); }, WM_NULL},
                    CallKind{"SubclassedButtonProcedure", [] { return HandleOf(*Form1->Button3); }, WM_NULL},
                    CallKind{"SubclassedEditProcedure", [] { return HandleOf(*Form1->Edit2); }, WM_NULL}),
    [](const testing::TestParamInfo<CallKind>& info) { return std::string(info.param.name); });

// A window procedure entered with another x87 word than the program's (a hook or a driver in
// the process may leave one) computes under the program's inside, its handling and the command
// it runs too, and gives the caller's word back.
std::uint16_t wordInside = 0;

TEST_P(Barrier, ACallEnteredWithAnotherX87WordComputesUnderTheProgramsWord) {
    application::SetBarrierFault([] { wordInside = os::X87ControlWord(); });
    const std::uint16_t own = os::X87ControlWord();
    for (const std::uint16_t caller : {std::uint16_t{0x027F}, std::uint16_t{0x0C7F}}) {
        SCOPED_TRACE(caller);
        wordInside = 0;
        os::SetX87ControlWord(caller);
        SendMessageW(GetParam().window(), GetParam().message, 0, 0);
        const std::uint16_t after = os::X87ControlWord();
        os::SetX87ControlWord(own);
        EXPECT_EQ(wordInside & 0x0F3F, own & 0x0F3F) << std::hex << wordInside;
        EXPECT_EQ(after & 0x0F3F, caller & 0x0F3F) << std::hex << after;
    }
    // A command under a 53-bit caller's word plots the exact value.
    Type(*Form1->Edit1, L"0.1");
    Type(*Form1->Edit2, L"1e-5");
    os::SetX87ControlWord(0x027F);
    SendMessageW(HandleOf(*Form1->Button1), BM_CLICK, 0, 0);
    os::SetX87ControlWord(own);
    Pump();
    ASSERT_EQ(Form1->Series1->Count(), 1u);
    EXPECT_EQ(Form1->Series1->Points()[0].X, 0.1);
    EXPECT_EQ(Form1->Series1->Points()[0].Y, 1e-5);
    EXPECT_TRUE(seenBoxes.empty());
}

} // namespace

// The ownership tree, and how a form's window is made from its controls' state, through a
// recording backend that stands where Qt stands in the program.

#include "G1.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reader/CreateForm.h"
#include "forms/TBackend.h"

using namespace forms;
using namespace reader;

namespace {

// Counts its destruction into a shared log.
class TTracked final : public TComponent {
public:
    TTracked(TComponent* owner, std::vector<std::string>& log, std::string tag)
        : TComponent(owner), log_(log), tag_(std::move(tag)) {}
    ~TTracked() override { log_.push_back(tag_); }

private:
    std::vector<std::string>& log_;
    std::string tag_;
};

TEST(Ownership, AnOwnerDestroysWhatItOwnsLastCreatedFirst) {
    std::vector<std::string> log;
    {
        TComponent owner;
        auto* a = new TTracked(&owner, log, "a");
        new TTracked(a, log, "a.child");
        new TTracked(&owner, log, "b");
        EXPECT_EQ(owner.ComponentCount(), 2u);
    }
    // A component's own destructor runs first, then it destroys what it owns.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "a.child"}));
}

TEST(Ownership, AComponentDestroyedAloneLeavesItsOwner) {
    std::vector<std::string> log;
    TComponent owner;
    auto* a = new TTracked(&owner, log, "a");
    delete a;
    EXPECT_EQ(owner.ComponentCount(), 0u);
}

TEST(Ownership, NamesAreUniqueUnderAnOwnerIgnoringCase) {
    TComponent owner;
    TButton one(&owner), two(&owner);
    one.SetName("Button1");
    EXPECT_THROW(two.SetName("BUTTON1"), rtl::Exception);
    EXPECT_THROW(two.SetName("1Button"), rtl::Exception);
    two.SetName("Button2");
    EXPECT_EQ(owner.FindComponent("button2"), &two);
}

// Of a pasted text a field takes what stands before the first line break of either kind.
TEST(Controls, AFieldTakesAPastedTextUpToItsFirstLineBreak) {
    struct Case {
        std::u16string_view pasted;
        std::u16string_view taken;
    };
    const Case cases[] = {
        {u"12", u"12"},     {u"1\n2", u"1"},     {u"1\r\n2", u"1"},  {u"1\r2", u"1"},
        {u"\n2", u""},     {u"1\t2 3", u"1\t2 3"}, {u"", u""},        {u"\u0416\u20AC\n", u"\u0416\u20AC"},
    };
    for (const Case& c : cases) EXPECT_EQ(forms::TEdit::PastedLine(c.pasted), c.taken);
}

TEST(Controls, AControlCannotBePlacedInsideItself) {
    TForm form;
    TControl inner(nullptr);
    inner.SetParent(&form);
    EXPECT_THROW(form.SetParent(&inner), rtl::Exception);
    EXPECT_EQ(inner.ParentForm(), &form);
}

// The backend's side of the story: every call a peer receives, and whether it is still alive.
struct TLog {
    std::vector<std::string> calls;
    int alive = 0;
};

class TRecordingPeer : public TFormPeer {
public:
    TRecordingPeer(TLog& log, std::string name) : log_(log), name_(std::move(name)) { ++log_.alive; }
    ~TRecordingPeer() override {
        --log_.alive;
        log_.calls.push_back(name_ + " destroyed");
    }
    void SetBounds(int l, int t, int w, int h) override {
        log_.calls.push_back(name_ + " bounds " + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(w) +
                             "," + std::to_string(h));
    }
    void SetText(const rtl::AnsiString& text) override { log_.calls.push_back(name_ + " text " + text.Bytes()); }
    void SetFocus() override { log_.calls.push_back(name_ + " focus"); }
    void SetColor(TColor) override {}
    void SetFont(const TFont&) override {}
    void SetTabOrder(const std::vector<TControlPeer*>& order) override {
        std::string names;
        for (auto* p : order) names += static_cast<TRecordingPeer*>(p)->name_ + " ";
        log_.calls.push_back("tab order " + names);
    }
    void Show(TWindowState state) override { log_.calls.push_back("show " + std::to_string(state)); }
    void SetWindowState(TWindowState state) override { log_.calls.push_back("state " + std::to_string(state)); }
    void Hide() override { log_.calls.push_back("hide"); }

private:
    TLog& log_;
    std::string name_;
};

class TRecordingFactory final : public TPeerFactory {
public:
    explicit TRecordingFactory(TLog& log) : log_(log) {}
    std::unique_ptr<TFormPeer> CreateFormPeer(TForm& f) override { return Make(f); }
    std::unique_ptr<TControlPeer> CreateButtonPeer(TButton& b, TControlPeer&) override { return Make(b); }
    std::unique_ptr<TControlPeer> CreateEditPeer(TEdit& e, TControlPeer&) override {
        if (failOnEdit) throw rtl::Exception("no more windows");
        return Make(e);
    }
    std::unique_ptr<TControlPeer> CreateStaticTextPeer(TStaticText& s, TControlPeer&) override { return Make(s); }
    std::unique_ptr<TControlPeer> CreatePanelPeer(TControl& c, TControlPeer&) override { return Make(c); }
    bool failOnEdit = false;

private:
    std::unique_ptr<TRecordingPeer> Make(TComponent& c) { return std::make_unique<TRecordingPeer>(log_, c.Name().Bytes()); }
    TLog& log_;
};

bool Has(const TLog& log, const std::string& call) {
    return std::find(log.calls.begin(), log.calls.end(), call) != log.calls.end();
}

class Window : public testing::Test {
protected:
    TLog log_;
    TRecordingFactory factory_{log_};
    TBackendScope backend_{{&factory_, nullptr, nullptr}};
    std::unique_ptr<TForm1> form_{CreateForm<TForm1>(nullptr)};
};

TEST_F(Window, ShowingMakesPeersThatMirrorTheControls) {
    EXPECT_EQ(form_->Peer(), nullptr);
    form_->Show();
    EXPECT_TRUE(form_->Visible());
    EXPECT_EQ(log_.alive, 8) << "the form and its seven controls; the series have no window";
    EXPECT_TRUE(Has(log_, "Form1 bounds 201,224,544,375"));
    EXPECT_TRUE(Has(log_, "Form1 text Form1"));
    EXPECT_TRUE(Has(log_, "Chart1 bounds 72,8,400,250"));
    EXPECT_TRUE(Has(log_, "Button2 bounds 400,304,75,25"));
    EXPECT_TRUE(Has(log_, "Button1 text " + form_->Button1->Caption().Bytes()));
    EXPECT_TRUE(Has(log_, "tab order Button1 Button2 Edit1 Edit2 Button3 "));
    EXPECT_EQ(log_.calls.back(), "show 0");
}

TEST_F(Window, StateChangesAfterShowingReachThePeer) {
    form_->Show();
    form_->SetWindowState(wsMaximized);
    EXPECT_EQ(log_.calls.back(), "state 2");
    form_->SetCaption("Plot");
    EXPECT_EQ(log_.calls.back(), "Form1 text Plot");
    form_->Button2->SetCaption("&Two");
    EXPECT_EQ(log_.calls.back(), "Button2 text &Two");
    form_->StaticText1->SetCaption("X -- Y");
    EXPECT_EQ(log_.calls.back(), "StaticText1 text X -- Y");
    form_->Button3->SetBounds(1, 2, 3, 4);
    EXPECT_EQ(log_.calls.back(), "Button3 bounds 1,2,3,4");
    form_->Edit1->SetText("12");
    EXPECT_EQ(log_.calls.back(), "Edit1 text 12");
    form_->Edit2->PeerTextChanged("typed");
    EXPECT_EQ(form_->Edit2->Text(), "typed");
    EXPECT_NE(log_.calls.back(), "Edit2 text typed") << "what the peer reports is not sent back to it";
}

TEST_F(Window, FirstActivationFocusesTheFirstTabStopOnce) {
    form_->Show();
    form_->PeerActivated();
    EXPECT_EQ(form_->ActiveControl(), form_->Button1);
    EXPECT_EQ(log_.calls.back(), "Button1 focus");
    form_->Edit2->PeerFocused();
    form_->PeerActivated();
    EXPECT_EQ(form_->ActiveControl(), form_->Edit2) << "a later activation keeps the focus where it was";
}

// What the window tells the form, in order, and the controls whose windows the form focuses in
// return. A window can be the active one while minimized (a start minimized activates its
// icon); its controls get the focus once it is restored.
struct ActivationCase {
    const char* name;
    // "activate", "deactivate", a window state ("minimized", "normal", "maximized"), or the name
    // of a control whose window took the focus.
    std::vector<std::string> events;
    std::vector<std::string> focused;
};

void PrintTo(const ActivationCase& c, std::ostream* out) { *out << c.name; }

class Activation : public Window, public testing::WithParamInterface<ActivationCase> {};

TEST_P(Activation, FocusesTheActiveControlWheneverTheWindowIsActiveAndNotAnIcon) {
    form_->Show();
    log_.calls.clear();
    for (const std::string& event : GetParam().events) {
        if (event == "activate") {
            form_->PeerActivated();
        } else if (event == "deactivate") {
            form_->PeerDeactivated();
        } else if (event == "minimized" || event == "normal" || event == "maximized") {
            form_->PeerWindowStateChanged(event == "minimized" ? wsMinimized : event == "normal" ? wsNormal : wsMaximized);
        } else {
            dynamic_cast<TControl&>(*form_->FindComponent(event)).PeerFocused();
        }
    }
    std::vector<std::string> focused;
    for (const std::string& call : log_.calls) {
        if (call.ends_with(" focus")) focused.push_back(call.substr(0, call.size() - 6));
    }
    EXPECT_EQ(focused, GetParam().focused);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Activation,
    testing::Values(
        ActivationCase{"EveryActivation", {"activate", "Edit2", "deactivate", "activate"}, {"Button1", "Edit2"}},
        ActivationCase{"AnActiveIconRestored", {"minimized", "activate", "normal"}, {"Button1"}},
        ActivationCase{"AnActiveIconMaximized", {"activate", "Button3", "minimized", "activate", "maximized"},
                       {"Button1", "Button3"}},
        ActivationCase{"AnInactiveIconRestored", {"minimized", "normal"}, {}},
        ActivationCase{"AnIconActivatedAfterItsRestore", {"activate", "deactivate", "minimized", "normal", "activate"},
                       {"Button1", "Button1"}},
        ActivationCase{"MaximizedWhileActive", {"activate", "Edit1", "maximized", "normal"}, {"Button1"}}),
    [](const testing::TestParamInfo<ActivationCase>& info) { return std::string(info.param.name); });

TEST_F(Window, ResizingTheWindowMovesNoControl) {
    form_->Show();
    form_->PeerBoundsChanged(201, 224, 900, 700);
    EXPECT_EQ(form_->Width(), 900);
    EXPECT_EQ(form_->Button2->Left(), 400);
    EXPECT_EQ(form_->Button2->Top(), 304);
    EXPECT_EQ(form_->Chart1->Width(), 400);
}

TEST_F(Window, ClosingHidesAndNotifiesOnce) {
    struct TListener : rtl::TObject {
        int closed = 0;
        void Closed(rtl::TObject*) { ++closed; }
    } listener;
    form_->OnClose = TNotifyEvent(&listener, &TListener::Closed);
    form_->Show();
    form_->PeerClosed(); // the user closed the window
    form_->Close();      // already closed: nothing more
    EXPECT_EQ(listener.closed, 1);
    EXPECT_FALSE(form_->Visible());
    form_->Show();
    form_->Close();
    EXPECT_EQ(log_.calls.back(), "hide");
    EXPECT_EQ(listener.closed, 2);
}

TEST_F(Window, AWindowThatCannotBeMadeCompletelyIsNotMadeAtAll) {
    factory_.failOnEdit = true;
    EXPECT_THROW(form_->Show(), rtl::Exception);
    EXPECT_EQ(log_.alive, 0);
    EXPECT_EQ(form_->Peer(), nullptr);
    EXPECT_EQ(form_->Button1->Peer(), nullptr);
    EXPECT_FALSE(form_->Visible());
}

TEST_F(Window, ChildWindowsGoBeforeTheFormsWindow) {
    form_->Show();
    form_.reset();
    EXPECT_EQ(log_.alive, 0);
    EXPECT_EQ(log_.calls.back(), "Form1 destroyed");
}

TEST(WindowWithoutBackend, CannotBeShown) {
    std::unique_ptr<TForm1> form(CreateForm<TForm1>(nullptr));
    EXPECT_THROW(form->Show(), rtl::Exception);
    EXPECT_FALSE(form->Visible());
}

} // namespace

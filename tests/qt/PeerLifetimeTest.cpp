// Destroying the components of Form1 while its real Qt window is shown: each component alone
// before its owner, and all of them with their owner. A native window must go while its control
// is still whole, and with it; the sanitizer build catches a widget that still calls into a
// control that is partly destroyed.

#include "G1.h"

#include <gtest/gtest.h>

#include "QtTestApplication.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "reader/CreateForm.h"
#include "forms/TBackend.h"
#include "qt/TQtPeerFactory.h"

using namespace forms;
using namespace reader;

namespace {

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new TQtTestApplication("peer_lifetime_tests"));

// The component deleted on its own before the form's owner is, or nullptr: the owner goes first
// and takes the form with every component.
struct Deletion {
    const char* component;
};

void PrintTo(const Deletion& d, std::ostream* os) {
    *os << (d.component != nullptr ? d.component : "the owner first");
}

class PeerLifetime : public testing::TestWithParam<Deletion> {
protected:
    qt::TQtPeerFactory peers_;
    TBackendScope backend_{{&peers_, nullptr, nullptr}};
};

QWidget* WidgetOf(const TControl* control) { return dynamic_cast<QWidget*>(control->Peer()); }

TEST_P(PeerLifetime, DeletingAComponentOfAShownFormTakesItsWindowWithIt) {
    const Deletion& d = GetParam();
    auto owner = std::make_unique<TComponent>();
    TForm1* form = CreateForm<TForm1>(owner.get());
    form->Edit1->SetText("2");
    form->Edit2->SetText("3");
    form->Button1->Click(); // a point to draw, so that the chart is painted with its series
    form->Show();
    QPointer<QWidget> window = WidgetOf(form);
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    if (d.component != nullptr) {
        TComponent* component = form->FindComponent(d.component);
        ASSERT_NE(component, nullptr);
        auto* control = dynamic_cast<TControl*>(component);
        QPointer<QWidget> widget = control != nullptr ? WidgetOf(control) : nullptr;
        ASSERT_EQ(control != nullptr, !widget.isNull()) << "every control of a shown form has its window";
        delete component;
        EXPECT_TRUE(widget.isNull()) << "the control's window goes with it";
        EXPECT_EQ(form->FindComponent(d.component), nullptr);
        EXPECT_FALSE(window.isNull());
        window->repaint(); // what is left paints without the deleted part
        QApplication::processEvents();
    }
    owner.reset();
    EXPECT_TRUE(window.isNull()) << "the form's window goes with the form";
    QApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Form1, PeerLifetime,
                         testing::Values(Deletion{"Chart1"}, Deletion{"Series1"}, Deletion{"Series2"}, Deletion{"Button1"},
                                         Deletion{"Button2"}, Deletion{"Edit1"}, Deletion{"Edit2"},
                                         Deletion{"StaticText1"}, Deletion{"Button3"}, Deletion{nullptr}),
                         [](const testing::TestParamInfo<Deletion>& info) {
                             return std::string(info.param.component != nullptr ? info.param.component : "OwnerFirst");
                         });

} // namespace

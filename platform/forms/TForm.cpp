#include "TForm.h"

#include <algorithm>
#include <climits>

#include "MulDiv.h"
#include "TBackend.h"
#include "TFormHost.h"
#include "TComponentClassRegistry.h"
#include "TIntRange.h"
#include "TScreenPlacement.h"
#include "rtl/Exception.h"

namespace forms {
namespace {

void CollectTabStops(TControl& parent, std::vector<TControl*>& out) {
    std::vector<TControl*> children = parent.Controls();
    std::stable_sort(children.begin(), children.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TControl* child : children) {
        if (child->CanFocus() && child->TabStop()) out.push_back(child);
        CollectTabStops(*child, out);
    }
}

// A position or size scaled by m / d stays within what the window system honours, as the
// description's values are.
int ScaledPosition(int value, int m, int d) { return PositionRange.Clamp(MulDiv(value, m, d)); }
int ScaledSize(int value, int m, int d) { return SizeRange.Clamp(MulDiv(value, m, d)); }

void ScaleChildren(TControl& parent, int m, int d) {
    for (TControl* child : parent.Controls()) {
        child->SetBounds(ScaledPosition(child->Left(), m, d), ScaledPosition(child->Top(), m, d),
                         ScaledSize(child->Width(), m, d), ScaledSize(child->Height(), m, d));
        ScaleChildren(*child, m, d);
    }
}

} // namespace

TForm::TForm(TComponent* owner) : TControl(owner) {}

TForm::~TForm() = default;

void TForm::SetCaption(const rtl::AnsiString& caption) {
    caption_ = caption;
    if (FormPeer() != nullptr) FormPeer()->SetText(caption_);
}

void TForm::SetColor(TColor color) {
    color_ = color;
    if (FormPeer() != nullptr) FormPeer()->SetColor(color_);
}

void TForm::UserSettingsChanged(const TUserSettings& settings) {
    if (FormPeer() != nullptr) FormPeer()->SetColor(color_);
    TControl::UserSettingsChanged(settings);
}

void TForm::SetWindowState(TWindowState state) {
    windowState_ = state;
    if (FormPeer() != nullptr && visible_) FormPeer()->SetWindowState(state);
}

void TForm::CreateWindow(TPeerFactory& factory) {
    try {
        SetPeer(factory.CreateFormPeer(*this));
        TFormPeer& peer = *FormPeer();
        peer.SetText(caption_);
        peer.SetColor(color_);
        peer.SetFont(Font);
        peer.SetBounds(Left(), Top(), Width(), Height());
        CreateChildPeers(factory);
        std::vector<TControlPeer*> order;
        for (TControl* c : TabSequence()) order.push_back(c->Peer());
        peer.SetTabOrder(order);
    } catch (...) {
        DestroyPeer(); // no half-made window stays behind
        throw;
    }
}

void TForm::HandleNeeded() {
    if (Peer() != nullptr) return;
    TPeerFactory* factory = Backend().Peers;
    if (factory == nullptr) throw rtl::Exception("No window system to show " + Name() + " on");
    CreateWindow(*factory);
}

void TForm::Show() {
    HandleNeeded();
    visible_ = true;
    FormPeer()->Show(windowState_);
}

void TForm::Close() {
    if (!visible_) return;
    visible_ = false;
    if (FormPeer() != nullptr) FormPeer()->Hide();
    Closed();
}

void TForm::Closed() {
    OnClose(this);
    if (auto* host = dynamic_cast<TFormHost*>(Owner())) host->FormClosed(*this);
}

void TForm::SetActiveControl(TControl* control) {
    if (control != nullptr && (control->ParentForm() != this || !control->CanFocus()))
        throw rtl::Exception("Cannot focus a disabled or invisible window");
    activeControl_ = control;
    if (control != nullptr && control->Peer() != nullptr) control->Peer()->SetFocus();
}

std::vector<TControl*> TForm::TabSequence() {
    std::vector<TControl*> out;
    CollectTabStops(*this, out);
    return out;
}

namespace {

// What scaling to a screen of screenPpi does to a form: its font's new height and text height,
// and the factor m / d of every position and size (1 / 1 where the text height stays).
struct TTextScale {
    int FontHeight = 0;
    int TextHeight = 0;
    int M = 1;
    int D = 1;
};

TTextScale TextScaleOf(const TFont& font, int ppi, int textHeight, int screenPpi, const TFontMetrics& metrics) {
    TFont scaled = font;
    scaled.Height = FontHeightRange.Clamp(MulDiv(font.Height, screenPpi, ppi));
    TTextScale scale;
    scale.FontHeight = scaled.Height;
    scale.TextHeight = metrics.TextHeight(scaled);
    if (scale.TextHeight > 0 && textHeight > 0 && scale.TextHeight != textHeight) {
        scale.M = scale.TextHeight;
        scale.D = textHeight;
    }
    return scale;
}

} // namespace

void TForm::ScaleForScreen(int screenPpi, const TFontMetrics& metrics) {
    if (screenPpi <= 0 || pixelsPerInch_ <= 0 || screenPpi == pixelsPerInch_) return;
    const TTextScale scale = TextScaleOf(Font, pixelsPerInch_, textHeight_, screenPpi, metrics);
    const TSize size = ScaleContentsForScreen(screenPpi, metrics);
    // The window stays where it is on the screen; only its size follows the controls.
    if (scale.M != scale.D) SetBounds(Left(), Top(), size.Width, size.Height);
}

TForm::TSize TForm::ScaleContentsForScreen(int screenPpi, const TFontMetrics& metrics) {
    if (screenPpi <= 0 || pixelsPerInch_ <= 0 || screenPpi == pixelsPerInch_) return {Width(), Height()};
    const TTextScale scale = TextScaleOf(Font, pixelsPerInch_, textHeight_, screenPpi, metrics);
    Font.Height = scale.FontHeight;
    if (FormPeer() != nullptr) FormPeer()->SetFont(Font);
    // The controls first: the form's window, given its new size, makes room for them.
    if (scale.M != scale.D) ScaleChildren(*this, scale.M, scale.D);
    pixelsPerInch_ = screenPpi;
    if (scale.TextHeight > 0) textHeight_ = scale.TextHeight;
    return {ScaledSize(Width(), scale.M, scale.D), ScaledSize(Height(), scale.M, scale.D)};
}

TForm::TScreenScale TForm::ScaleForScreenOf(int screenPpi, const TFontMetrics& metrics) const {
    TScreenScale result{{Width(), Height()}, ControlsExtent()};
    if (screenPpi <= 0 || pixelsPerInch_ <= 0 || screenPpi == pixelsPerInch_) return result;
    const TTextScale scale = TextScaleOf(Font, pixelsPerInch_, textHeight_, screenPpi, metrics);
    if (scale.M == scale.D) return result;
    result.Size = {ScaledSize(Width(), scale.M, scale.D), ScaledSize(Height(), scale.M, scale.D)};
    result.M = scale.M;
    result.D = scale.D;
    // Each control's edge as ScaleChildren places it: its scaled start plus its scaled size.
    const auto edge = [&](int start, int size) {
        return static_cast<int>(std::min<long long>(
            INT_MAX, static_cast<long long>(ScaledPosition(start, scale.M, scale.D)) + ScaledSize(size, scale.M, scale.D)));
    };
    result.Controls = {};
    for (const TControl* control : Controls()) {
        result.Controls.Right = std::max(result.Controls.Right, edge(control->Left(), control->Width()));
        result.Controls.Bottom = std::max(result.Controls.Bottom, edge(control->Top(), control->Height()));
    }
    return result;
}

void TForm::ScaleBy(int m, int d) {
    // The controls first: the form's window, given its new size, makes room for them. The
    // window stays where it is on the screen; only its size follows the controls.
    ScaleChildren(*this, m, d);
    SetBounds(Left(), Top(), ScaledSize(Width(), m, d), ScaledSize(Height(), m, d));
}

void TForm::KeepInside(const TScreenArea& area) {
    if (area.Width <= 0 || area.Height <= 0) return;
    SetBounds(KeptInside(Left(), Width(), area.Left, area.Width), KeptInside(Top(), Height(), area.Top, area.Height),
              Width(), Height());
}

TForm::TExtent TForm::ControlsExtent() const {
    // An edge beyond what an int holds (code may place a control anywhere) counts as INT_MAX.
    const auto edge = [](int start, int size) {
        return static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(start) + size));
    };
    TExtent extent;
    for (const TControl* control : Controls()) {
        extent.Right = std::max(extent.Right, edge(control->Left(), control->Width()));
        extent.Bottom = std::max(extent.Bottom, edge(control->Top(), control->Height()));
    }
    return extent;
}

void TForm::PeerActivated() {
    active_ = true;
    FocusActiveControl();
}

void TForm::PeerDeactivated() { active_ = false; }

void TForm::FocusActiveControl() {
    // An icon's controls take no keys; the focus goes in when the window is restored.
    if (windowState_ == wsMinimized) return;
    if (activeControl_ == nullptr) {
        const auto sequence = TabSequence();
        if (!sequence.empty()) activeControl_ = sequence.front();
    }
    if (activeControl_ != nullptr && activeControl_->Peer() != nullptr) activeControl_->Peer()->SetFocus();
}

void TForm::PeerClosed() {
    if (!visible_) return;
    visible_ = false;
    Closed();
}

void TForm::PeerBoundsChanged(int left, int top, int width, int height) {
    // The peer already shows these; only the state follows. Controls stay where they are: they
    // are anchored to the left and top.
    SetBoundsState(left, top, width, height);
}

void TForm::PeerWindowStateChanged(TWindowState state) {
    const bool restored = windowState_ == wsMinimized && state != wsMinimized;
    windowState_ = state;
    // A window may stay the active one while minimized (a start minimized activates its icon):
    // restored, it gets no new activation, and the focus goes back in here.
    if (restored && active_) FocusActiveControl();
}

void TForm::ControlRemoved(TControl& control) {
    if (activeControl_ == &control) activeControl_ = nullptr;
}

void RegisterForm(TComponentClassRegistry& registry) {
    TComponentClass& form = registry.Register<TForm, TControl>("TForm");
    form.Create = nullptr; // a form is created through its own class (CreateForm), never by name
    TPropertiesOf<TForm, TComponent>(form.Properties)
        .String("Caption", &TForm::SetCaption)
        .Color("Color", &TForm::SetColor)
        .Sub("Font", &TForm::Font, FontProperties())
        .Bool("OldCreateOrder", &TForm::OldCreateOrder)
        .Int("PixelsPerInch", &TForm::SetPixelsPerInch, PixelsPerInchRange)
        .Int("TextHeight", &TForm::SetTextHeight, TextHeightRange)
        .Enum<TWindowState>("WindowState", &TForm::SetWindowState,
                            {{"wsNormal", wsNormal}, {"wsMinimized", wsMinimized}, {"wsMaximized", wsMaximized}});
}

} // namespace forms

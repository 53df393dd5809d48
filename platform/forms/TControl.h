#pragma once

#include <memory>
#include <vector>

#include "TComponent.h"
#include "TPeer.h"
#include "TUserSettings.h"

namespace forms {

class TComponentClassRegistry;

class TForm;

// The edges a control keeps its distance to when its parent is resized; as bits of TAnchors.
using TAnchors = unsigned;
inline constexpr TAnchors akLeft = 1;
inline constexpr TAnchors akTop = 2;
inline constexpr TAnchors akRight = 4;
inline constexpr TAnchors akBottom = 8;

// A visible component: a rectangle in its parent's client area with a place in the tab order.
// The control keeps its state itself; once its form is shown, a native peer mirrors it.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner = nullptr);
    // Destroys the peers of the children and its own, then leaves its parent.
    ~TControl() override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    void SetBounds(int left, int top, int width, int height);

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }
    // Whether Tab stops at the control (only controls that can take the focus ever do).
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
    // Whether the control can hold the keyboard focus at all.
    virtual bool CanFocus() const { return false; }

    // Anchored to the left and top, a control keeps its place when its parent is resized.
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors) { anchors_ = anchors; }

    TControl* Parent() const { return parent_; }
    // Places the control in parent's client area (nullptr takes it out). A control can be no
    // parent of its own ancestors.
    void SetParent(TControl* parent);
    // The children, in the order they were placed.
    const std::vector<TControl*>& Controls() const { return controls_; }
    // The form the control is placed on (itself for a form), or nullptr.
    TForm* ParentForm();

    // Gives the control the keyboard focus, or marks it to get the focus when its form is shown.
    void SetFocus();
    bool Focused();

    TControlPeer* Peer() const { return peer_.get(); }

    // Called by the peer (through the exception barrier) when its window has received the keyboard focus.
    void PeerFocused();

    // The user's settings are these now (the application read them again after the system
    // announced a change, or gives them to a form it has just made): the control shows itself in
    // them and tells its children.
    virtual void UserSettingsChanged(const TUserSettings& settings);

protected:
    // Creates the native peer inside the parent's peer; by default an empty panel.
    virtual std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory, TControlPeer& parent);
    // Brings a newly created peer up to the control's state.
    virtual void InitPeer(TControlPeer& peer);
    void SetPeer(std::unique_ptr<TControlPeer> peer) { peer_ = std::move(peer); }
    // Creates the peers of the children (recursively), in the order they were placed.
    void CreateChildPeers(TPeerFactory& factory);
    // Destroys the peers of the children, then the control's own. ~TControl does this, but by
    // then a derived control's own members are gone: a control whose peer reads them (a chart's
    // widget reads the chart) calls this first thing in its own destructor.
    void DestroyPeer();
    // Records bounds that the peer already shows, without telling the peer.
    void SetBoundsState(int left, int top, int width, int height);

private:
    // Takes the control out of its parent's children, if it has a parent.
    void LeaveParent();

    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int tabOrder_ = 0;
    bool tabStop_ = true;
    TAnchors anchors_ = akLeft | akTop;
    TControl* parent_ = nullptr;
    std::vector<TControl*> controls_;
    std::unique_ptr<TControlPeer> peer_;
};

// Registers TControl with its published properties (position, size, tab order, anchors) and
// its placing inside a parent control.
void RegisterControl(TComponentClassRegistry& registry);

} // namespace forms

/*
 * Builds the native window object for each kind of control and hands it over as a unique_ptr to
 * the portable peer interface, so the caller alone owns it. The factory keeps no state. Every peer
 * but the form's is made inside a parent peer, which therefore has to exist first.
 */
#include "TWin32PeerFactory.h"

#include "TWin32ChartPeer.h"
#include "TWin32ControlPeers.h"
#include "TWin32FormPeer.h"

namespace win32 {

// The peer keeps form by reference and reads its colour while being constructed, so form must
// outlive it.
std::unique_ptr<forms::TFormPeer> TWin32PeerFactory::CreateFormPeer(forms::TForm& form) {
    return std::make_unique<TWin32FormPeer>(form);
}

std::unique_ptr<forms::TControlPeer> TWin32PeerFactory::CreateButtonPeer(forms::TButton& button, forms::TControlPeer& parent) {
    return std::make_unique<TWin32ButtonPeer>(button, parent);
}

std::unique_ptr<forms::TControlPeer> TWin32PeerFactory::CreateEditPeer(forms::TEdit& edit, forms::TControlPeer& parent) {
    return std::make_unique<TWin32EditPeer>(edit, parent);
}

std::unique_ptr<forms::TControlPeer> TWin32PeerFactory::CreateStaticTextPeer(forms::TStaticText& text,
                                                                              forms::TControlPeer& parent) {
    return std::make_unique<TWin32StaticTextPeer>(text, parent);
}

// The control goes unused: the panel's window is made from its parent alone.
std::unique_ptr<forms::TControlPeer> TWin32PeerFactory::CreatePanelPeer(forms::TControl&, forms::TControlPeer& parent) {
    return std::make_unique<TWin32PanelPeer>(parent);
}

std::unique_ptr<forms::TControlPeer> TWin32PeerFactory::CreateChartPeer(chart::TChart& chart, forms::TControlPeer& parent) {
    return std::make_unique<TWin32ChartPeer>(chart, parent);
}

} // namespace win32

/*
 * Lets tests drive the forms and application layers and then look at what was asked of the system.
 * The factory owns one log, and the form peers it makes write their show, state and hide calls
 * there, so the order of calls can be checked across forms. The native application counts calls or
 * keeps their arguments, answers with values the test sets beforehand, and throws on request to
 * play a failing error box or a refused icon.
 */
#pragma once

// A backend without a window system: peers that record what the layer asks of them, and a
// native application whose event loop runs a scripted turn.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "application/TNativeApplication.h"
#include "forms/TPeer.h"
#include "rtl/Exception.h"

// Accepts calls and records nothing: tests can create controls without adding entries to the log.
class TFakeControlPeer : public forms::TControlPeer {
public:
    void SetBounds(int, int, int, int) override {}
    void SetText(const rtl::AnsiString&) override {}
    void SetFocus() override {}
};

class TFakeFormPeer final : public forms::TFormPeer {
public:
    explicit TFakeFormPeer(std::vector<std::string>& log) : log_(log) {}
    void SetBounds(int, int, int, int) override {}
    void SetText(const rtl::AnsiString&) override {}
    void SetFocus() override {}
    void SetColor(forms::TColor) override {}
    void SetFont(const forms::TFont&) override {}
    void SetTabOrder(const std::vector<forms::TControlPeer*>&) override {}
    void Show(forms::TWindowState state) override { log_.push_back("show " + Name(state)); }
    void SetWindowState(forms::TWindowState state) override { log_.push_back("state " + Name(state)); }
    void Hide() override { log_.push_back("hide"); }

private:
    // A state other than maximized or minimized is logged as normal.
    static std::string Name(forms::TWindowState state) {
        return state == forms::wsMaximized ? "maximized" : state == forms::wsMinimized ? "minimized" : "normal";
    }
    // Refers to the factory's log, so the TFakePeers must outlive the form peers it created.
    std::vector<std::string>& log_;
};

class TFakePeers : public forms::TPeerFactory {
public:
    std::unique_ptr<forms::TFormPeer> CreateFormPeer(forms::TForm&) override {
        // Logged before the peer exists, so this entry comes ahead of the window's first show.
        // Entries do not say which form they belong to.
        log.push_back("create window");
        return std::make_unique<TFakeFormPeer>(log);
    }
    std::unique_ptr<forms::TControlPeer> CreateButtonPeer(forms::TButton&, forms::TControlPeer&) override { return Peer(); }
    std::unique_ptr<forms::TControlPeer> CreateEditPeer(forms::TEdit&, forms::TControlPeer&) override { return Peer(); }
    std::unique_ptr<forms::TControlPeer> CreateStaticTextPeer(forms::TStaticText&, forms::TControlPeer&) override {
        return Peer();
    }
    std::unique_ptr<forms::TControlPeer> CreatePanelPeer(forms::TControl&, forms::TControlPeer&) override { return Peer(); }

    std::vector<std::string> log;

private:
    static std::unique_ptr<forms::TControlPeer> Peer() { return std::make_unique<TFakeControlPeer>(); }
};

class TFakeNative final : public application::TNativeApplication {
public:
    void RunLoop() override {
        // Counted before the turn runs, so onTurn reads 1 in the first loop, and a turn that
        // throws is counted too. The loop ends when onTurn returns, whether or not Quit was
        // called.
        ++loops;
        if (onTurn) onTurn();
    }
    // Only counts; a running turn is not interrupted.
    void Quit() override { ++quits; }
    void ShowErrorBox(const rtl::AnsiString& caption, const rtl::AnsiString& text) override {
        // Stored before the throw, so a test with boxFails set can still see which box was
        // attempted.
        boxes.emplace_back(caption.Bytes(), text.Bytes());
        if (boxFails) throw std::runtime_error("no box today");
    }
    void ReleaseMouseCapture() override { ++captureReleases; }
    std::optional<int> StartupShowCommand() const override { return showCommand; }
    std::string ExecutablePath() const override { return exePath; }
    void SetTitle(const rtl::AnsiString& title) override { titles.push_back(title.Bytes()); }
    void SetLanguage(rtl::TLanguage language) override { languages.push_back(language); }
    void SetHost(application::TNativeApplicationHost* h) override { host = h; }
    // Takes the icon's bytes as a toolkit would, or refuses them with iconRefusal as its reason.
    void SetIcon(std::string_view file) override {
        // Refusing comes first, so icons holds only the files that were accepted, each as its own
        // copy of the bytes.
        if (iconRefusal) throw rtl::Exception(rtl::AnsiString(*iconRefusal));
        icons.emplace_back(file);
    }

    std::function<void()> onTurn;
    // Who hears the system: through it a test announces what a system would.
    application::TNativeApplicationHost* host = nullptr;
    int loops = 0;
    int quits = 0;
    int captureReleases = 0;
    bool boxFails = false;
    std::vector<std::pair<std::string, std::string>> boxes;
    std::vector<std::string> titles;
    std::vector<rtl::TLanguage> languages;
    // Empty unless a test sets it, which stands for a start without a show command.
    std::optional<int> showCommand;
    std::string exePath = "/usr/local/bin/plot";
    std::optional<std::string> iconRefusal;
    std::vector<std::string> icons;
};

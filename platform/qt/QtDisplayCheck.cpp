#include "QtDisplayCheck.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "application/ApplicationTitle.h"
#include "os/Process.h"
#include "os/StandardError.h"
#include "rtl/Exception.h"

namespace qt {
namespace {

bool Set(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

// A message Qt gave while the watch was on, kept whole to be passed on later.
struct THeldMessage {
    QtMsgType Type;
    std::string File;
    int Line;
    std::string Function;
    std::string Category;
    QString Text;
};

std::mutex heldLock;
std::vector<THeldMessage> held;
QtMessageHandler passedOnTo = nullptr;

// What Qt said of the platforms it tried, on one line: each warning's text, joined by "; ".
std::string NoPlatformLine(const QString& fatal) {
    std::string line = "no display: ";
    bool first = true;
    for (const THeldMessage& message : held) {
        if (message.Type == QtDebugMsg || message.Type == QtInfoMsg) continue;
        if (!first) line += "; ";
        line += message.Text.simplified().toStdString();
        first = false;
    }
    // Qt's own last words advise reinstalling, which would not help: only when it said nothing
    // before them.
    if (first) line += fatal.simplified().toStdString();
    return line;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(heldLock);
    if (type == QtFatalMsg) {
        // Qt ends the process when this returns: the program ends it with its own report.
        std::string title;
        try {
            title = application::TitleFromExeName(os::ExecutablePath()).ToUtf8();
        } catch (...) {
        }
        const std::string line = NoPlatformLine(text);
        os::WriteErrorLine(title.empty() ? line : title + ": " + line);
        std::_Exit(1);
    }
    held.push_back({type, context.file != nullptr ? context.file : "", context.line,
                    context.function != nullptr ? context.function : "",
                    context.category != nullptr ? context.category : "", text});
}

} // namespace

void CheckForDisplay() {
    if (Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return;
    if (qgetenv("XDG_SESSION_TYPE") == "wayland") return; // Qt connects to the session's default
    throw rtl::Exception(rtl::AnsiString("no display: neither DISPLAY nor WAYLAND_DISPLAY is set"));
}

TPlatformStartWatch::TPlatformStartWatch() { passedOnTo = qInstallMessageHandler(HoldMessage); }

TPlatformStartWatch::~TPlatformStartWatch() { Stop(); }

void TPlatformStartWatch::Stop() noexcept {
    if (!watching_) return;
    watching_ = false;
    qInstallMessageHandler(passedOnTo);
    std::vector<THeldMessage> messages;
    {
        const std::lock_guard lock(heldLock);
        messages.swap(held);
    }
    for (const THeldMessage& message : messages) {
        const QMessageLogContext context(message.File.c_str(), message.Line, message.Function.c_str(),
                                         message.Category.c_str());
        passedOnTo(message.Type, context, message.Text);
    }
}

} // namespace qt

// Start-up of the program against a bare Qt window with the same seven widgets built in code, in
// alternating runs: each iteration starts this program once as the program and once as the bare
// window, each a fresh process, and measures the time from before the process starts until its
// window has been shown and painted once, and the process's peak resident memory. The
// benchmark's time is the program's; the counters give the medians of both and their ratios.
// Both children run on the display of the environment, or on Qt's offscreen platform where there
// is none.

#include "AlternatingStarts.h"


#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "Program.h"
#include "application/TApplication.h"

namespace {

long long NowNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Reports the moment the first top-level window has been painted, then ends the process the
// way its kind ends: closing the main form, or quitting the bare application.
class TFirstPaint final : public QObject {
public:
    explicit TFirstPaint(bool program) : program_(program) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!done_ && event->type() == QEvent::Paint && widget != nullptr && widget->isWindow()) {
            done_ = true;
            // After this paint and those of the children in the same pass.
            QTimer::singleShot(0, [this] {
                std::printf("%lld\n", NowNanoseconds());
                std::fflush(stdout);
                if (program_ && application::Application != nullptr && application::Application->MainForm() != nullptr) {
                    application::Application->MainForm()->Close();
                } else {
                    QApplication::quit();
                }
            });
        }
        return false;
    }

private:
    bool program_;
    bool done_ = false;
};

int RunBareWindow() {
    int argc = 1;
    char name[] = "bare";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    TFirstPaint firstPaint(false);
    application.installEventFilter(&firstPaint);
    QWidget window;
    window.setWindowTitle("Form1");
    window.setGeometry(201, 224, 544, 375);
    auto* chart = new QWidget(&window);
    chart->setGeometry(72, 8, 400, 250);
    (new QPushButton(QString::fromUtf8("График&1"), &window))->setGeometry(72, 304, 75, 25);
    (new QPushButton(QString::fromUtf8("График&2"), &window))->setGeometry(400, 304, 75, 25);
    (new QLineEdit(&window))->setGeometry(72, 264, 121, 24);
    (new QLineEdit(&window))->setGeometry(352, 264, 121, 24);
    (new QLabel(QString::fromUtf8("X --    координата    -- Y"), &window))->setGeometry(200, 272, 149, 20);
    (new QPushButton(QString::fromUtf8("&Очистиь"), &window))->setGeometry(232, 304, 75, 25);
    window.show();
    return QApplication::exec();
}

int RunPlot() {
    TFirstPaint* firstPaint = nullptr;
    const int code = RunProgram([&] {
        firstPaint = new TFirstPaint(true);
        qApp->installEventFilter(firstPaint);
    });
    delete firstPaint;
    return code;
}

std::string self;

// Starts this program in a child role; returns false when the child failed.
bool StartChild(bool program, TStart& start) {
    int out[2];
    if (pipe(out) != 0) return false;
    const char* role = program ? "--child-plot" : "--child-bare";
    const long long begin = NowNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(self.c_str(), self.c_str(), role, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char text[64] = {};
    const ssize_t got = read(out[0], text, sizeof text - 1);
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    start.Seconds = static_cast<double>(std::atoll(text) - begin) / 1e9;
    start.PeakKilobytes = static_cast<double>(usage.ru_maxrss);
    return true;
}

void StartupAgainstBareWindow(benchmark::State& state) { RunAlternatingStarts(state, StartChild, "a child process failed"); }

// Seven pairs: the figures are their medians.
BENCHMARK(StartupAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--child-plot") == 0) return RunPlot();
    if (argc == 2 && std::strcmp(argv[1], "--child-bare") == 0) return RunBareWindow();
    self = "/proc/self/exe";
    char path[4096] = {};
    if (const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1); length > 0) self = path;
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

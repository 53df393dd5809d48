// Start-up of the program against a bare Qt window with the same seven widgets built in code,
// side by side in one run. Each iteration starts a fresh process (this program again, in one of
// its child roles) and measures the time from before the process starts until its window has
// been shown and painted once, and the process's peak resident memory. Both children run on the
// display of the environment, or on Qt's offscreen platform where there is none.

#include <benchmark/benchmark.h>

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
                if (program_ && forms::Application != nullptr && forms::Application->MainForm() != nullptr) {
                    forms::Application->MainForm()->Close();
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
bool StartChild(const char* role, double& seconds, long& peakKilobytes) {
    int out[2];
    if (pipe(out) != 0) return false;
    const long long start = NowNanoseconds();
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
    seconds = static_cast<double>(std::atoll(text) - start) / 1e9;
    peakKilobytes = usage.ru_maxrss;
    return true;
}

void Startup(benchmark::State& state, const char* role) {
    long peak = 0;
    for (auto _ : state) {
        double seconds = 0;
        if (!StartChild(role, seconds, peak)) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["peak_rss_kB"] = static_cast<double>(peak);
}

BENCHMARK_CAPTURE(Startup, plot, "--child-plot")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(Startup, bare_qt_window, "--child-bare")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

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

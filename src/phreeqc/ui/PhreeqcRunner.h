#pragma once
// A run of PHREEQC as a child process: started with the plan's program and arguments (never
// through a shell), followed while it runs (elapsed seconds and its last console line), stopped
// on request (terminated, killed after a short grace), and judged at its end. No time limit:
// long runs are legitimate.
#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QTimer>
#include <functional>
#include <string>

#include "phreeqc/PhreeqcRun.h"

namespace tembrel {

class PhreeqcRunner final : public QObject {
public:
    explicit PhreeqcRunner(QObject* parent = nullptr);
    // A run still going is stopped and waited for.
    ~PhreeqcRunner() override;

    // Called about once a second while the run goes on, with the status-bar text.
    std::function<void(const std::string& progress)> OnProgress;
    // Called once at the end of a started run, with what the window shows.
    std::function<void(const RunVerdict& verdict)> OnFinished;

    // Starts the plan; false when a run is already going.
    bool Start(const RunPlan& plan);
    bool Running() const { return process_.state() != QProcess::NotRunning; }
    // The process id of the run going on (0 when none).
    qint64 ProcessId() const { return process_.processId(); }
    // Ends the run; OnFinished tells of it with the stopped message.
    void Stop();
    // Ends the run and waits for it, telling nobody (the window or the program is closing).
    void StopAndWait();
    // How long Stop waits after asking the program to end before it kills it.
    static constexpr int GraceMs = 2000;

private:
    void finish(const RunOutcome& outcome);

    QProcess process_;
    QTimer ticker_;
    QElapsedTimer clock_;
    RunPlan plan_;
    ConsoleTail console_;
    bool stopped_ = false;
};

}  // namespace tembrel

/*
 * Runs one child process at a time and turns its end into a verdict. Start launches the plan,
 * output collects in console_ as it arrives, and ticker_ passes on the progress. A normal end, a
 * crash, a stop and a failed start all go through finish(), which judges the outcome against
 * plan_; Start therefore sets plan_, console_ and stopped_ anew before it launches.
 */
#include "phreeqc/ui/PhreeqcRunner.h"

#include <QStringList>

#include "platform/ui/QtText.h"

namespace tembrel {

PhreeqcRunner::PhreeqcRunner(QObject* parent) : QObject(parent) {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setInputChannelMode(QProcess::ManagedInputChannel);
    ticker_.setInterval(1000);
    connect(&process_, &QProcess::readyRead, this, [this] {
        const QByteArray bytes = process_.readAll();
        console_.Append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    });
    connect(&ticker_, &QTimer::timeout, this, [this] {
        if (OnProgress) OnProgress(RunProgressText(clock_.elapsed() / 1000, console_.LastLine()));
    });
    connect(&process_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        // Takes the output still buffered at the end, so that the outcome's console text is
        // complete.
        const QByteArray rest = process_.readAll();
        console_.Append(std::string_view(rest.constData(), static_cast<std::size_t>(rest.size())));
        RunOutcome outcome;
        // stopped_ is tested first, because a killed process also reports CrashExit.
        outcome.End = stopped_ ? run_end::Stopped : status == QProcess::CrashExit ? run_end::Crashed : run_end::Exited;
        outcome.ExitCode = exitCode;
        outcome.Console = console_.Text();
        finish(outcome);
    });
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A crash also brings finished() and is reported there; a failed start does not.
        if (error != QProcess::FailedToStart) return;
        RunOutcome outcome;
        outcome.End = run_end::NotStarted;
        outcome.StartError = FromQt(process_.errorString());
        finish(outcome);
    });
}

PhreeqcRunner::~PhreeqcRunner() { StopAndWait(); }

bool PhreeqcRunner::Start(const RunPlan& plan) {
    if (Running()) return false;
    plan_ = plan;
    console_ = ConsoleTail();
    stopped_ = false;
    QStringList arguments;
    for (const std::string& argument : plan.Arguments) arguments << PathToQt(argument);
    process_.setProgram(PathToQt(plan.Program));
    process_.setArguments(arguments);
    process_.setWorkingDirectory(PathToQt(plan.WorkingFolder));
    clock_.start();
    // The ticker runs before start(), so that finish() can stop it even when the start fails at
    // once.
    ticker_.start();
    if (OnProgress) OnProgress(RunProgressText(0, ""));
    process_.start(QIODevice::ReadOnly);
    return true;
}

void PhreeqcRunner::Stop() {
    if (!Running()) return;
    stopped_ = true;
    process_.terminate();
    QTimer::singleShot(GraceMs, this, [this] {
        if (Running()) process_.kill();
    });
}

void PhreeqcRunner::StopAndWait() {
    if (!Running()) return;
    stopped_ = true;
    // The callbacks go first, because waitForFinished() emits finished(). They must be set again
    // before another run.
    OnFinished = nullptr;
    OnProgress = nullptr;
    process_.terminate();
    if (!process_.waitForFinished(GraceMs)) {
        process_.kill();
        process_.waitForFinished(-1);
    }
    ticker_.stop();
}

void PhreeqcRunner::finish(const RunOutcome& outcome) {
    ticker_.stop();
    const RunVerdict verdict = JudgeRun(plan_, outcome);
    if (OnFinished) OnFinished(verdict);
}

}  // namespace tembrel

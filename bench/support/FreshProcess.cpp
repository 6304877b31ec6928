#include "FreshProcess.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace tembrel::bench {
namespace {

constexpr const char* FreshFlag = "--fresh";
// Starts a figure's line, so that whatever else the task prints is passed over.
constexpr const char* FigureMark = "@figure";

double statusMB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::strtod(line.c_str() + std::strlen(key), nullptr) / 1024;
    return 0;
}

}  // namespace

void ReportFigure(const std::string& name, double value) {
    std::printf("%s %s %.17g\n", FigureMark, name.c_str(), value);
    std::fflush(stdout);
}

std::optional<Figures> RunFresh(const std::string& task, const std::vector<std::string>& args) {
    std::vector<std::string> words = {"/proc/self/exe", FreshFlag, task};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t child = 0;
    int spawned = ::posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::string output;
    char block[4096];
    ssize_t got = 0;
    while (spawned == 0 && (got = ::read(pipeFds[0], block, sizeof block)) > 0)
        output.append(block, static_cast<std::size_t>(got));
    ::close(pipeFds[0]);
    if (spawned != 0) return std::nullopt;

    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    Figures figures;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string mark, name;
        double value = 0;
        if (words >> mark >> name >> value && mark == FigureMark) figures[name] = value;
    }
    return figures;
}

std::optional<Figures> TimeFreshRuns(benchmark::State& state, const std::string& task,
                                     const std::vector<std::string>& args) {
    std::optional<Figures> figures;
    for (auto _ : state) {
        figures = RunFresh(task, args);
        if (!figures) {
            state.SkipWithError("the fresh process failed");
            return std::nullopt;
        }
        state.SetIterationTime((*figures)["ms"] / 1000);
    }
    return figures;
}

int BenchmarkMain(int argc, char** argv, const FreshTasks& tasks) {
    if (argc >= 3 && std::strcmp(argv[1], FreshFlag) == 0) {
        auto task = tasks.find(argv[2]);
        if (task == tasks.end()) return 2;
        int result = task->second(std::vector<std::string>(argv + 3, argv + argc));
        // The child's own high-water mark: the resource usage that wait4 reports also counts
        // what the parent held when it started the child.
        ReportFigure("peak_MB", PeakResidentMB());
        return result;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ResidentMB() { return statusMB("VmRSS:"); }
double PeakResidentMB() { return statusMB("VmHWM:"); }

}  // namespace tembrel::bench

#pragma once
// A run of PHREEQC on the builder's input file, without the process: which program is started
// (a per-user setting, looked up on PATH at each run), with which arguments and in which folder
// (the plan), and what its end means (the verdict). The window starts the plan through its
// process layer and shows the verdict: the output window, or one message.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "phreeqc/InputFile.h"
#include "platform/ShownText.h"

namespace tembrel {

// The per-user setting of the PHREEQC program: a path, or a bare name looked up on PATH.
inline constexpr std::string_view ProgramSection = "PHREEQC", ProgramKey = "Program";
inline constexpr std::string_view DefaultProgram = "phreeqc";
std::string PhreeqcProgramSetting();
void SavePhreeqcProgramSetting(std::string_view program);

// The program a setting names: a setting with a "/" is taken as it stands; a bare name is looked
// up in the folders of pathVariable (PATH's form: folders separated by ":"). Either the absolute
// path of an executable file, or why there is none.
struct ProgramLookup {
    std::string Path;
    ShownText Problem;  // empty when Path is usable
};
ProgramLookup ResolveProgram(std::string_view setting, std::string_view pathVariable);
// The same with the process's own PATH.
ProgramLookup ResolveProgram(std::string_view setting);

// Whether a file is there, and its time and size, to tell a file written by this run from an
// older one.
struct FileState {
    bool Exists = false;
    std::filesystem::file_time_type Time{};
    std::uintmax_t Size = 0;
    bool operator==(const FileState&) const = default;
};
FileState FileStateOf(const std::string& path);

// The start of a run: the program and exactly three arguments (input, output, thermodynamic
// database) passed as they are, never through a shell, in the input file's folder, so that the
// selected-output file named without folder lands beside the input.
struct RunPlan {
    std::string Program;
    std::vector<std::string> Arguments;
    std::string WorkingFolder;
    std::string Output;
    std::string SelectedOutput;  // where the input's SELECTED_OUTPUT "-file" puts it; "" for none
    FileState OutputBefore;
};

// The plan, or the message that says why nothing can start: the input file missing or holding
// no keyword block, the thermodynamic database missing, the program not found, a folder, or not
// executable (naming it and where to set it).
struct PlannedRun {
    std::optional<RunPlan> Plan;
    ShownText Refusal;
};
PlannedRun PlanRun(const std::string& input, const OutputFiles& outputs, const std::string& thermoDatabase,
                   std::string_view programSetting, std::string_view pathVariable);

// Where a SELECTED_OUTPUT block of the input text sends its file ("-file name", relative to
// folder unless absolute); "" when the input asks for none.
std::string SelectedOutputOf(std::string_view inputText, const std::string& folder);

// How a run ended, as the process layer saw it.
namespace run_end {
inline constexpr int Exited = 0, NotStarted = 1, Crashed = 2, Stopped = 3;
}
struct RunOutcome {
    int End = run_end::Exited;
    int ExitCode = 0;
    std::string StartError;  // why it did not start (NotStarted)
    std::string Console;     // the last part of what it printed
};

// What the window does at the end: the output window, or exactly one message and no window.
struct RunVerdict {
    bool ShowOutput = false;
    ShownText Message;
};
RunVerdict JudgeRun(const RunPlan& plan, const RunOutcome& outcome);

// The message of a stopped run.
inline constexpr std::string_view StoppedMessage = "PHREEQC was stopped; its output is incomplete";

// What PHREEQC printed, kept to its last bytes so that a chatty run cannot fill memory; the last
// complete or partial line is what the status bar shows.
class ConsoleTail {
public:
    void Append(std::string_view bytes);
    const std::string& Text() const { return text_; }
    std::string LastLine() const;

private:
    std::string text_;
};

// The status-bar text while a run goes on.
std::string RunProgressText(long long elapsedSeconds, std::string_view lastLine);

}  // namespace tembrel

#pragma once
// An environment variable set for as long as the object lives and put back as it was afterwards
// (unset again when it was unset). The program folder follows XDG_DATA_HOME and HOME, so a test
// points them at a folder of its choosing with this.
#include <optional>
#include <string>

namespace tembrel::testing {

class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(std::string name, const std::string& value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace tembrel::testing

#pragma once
// The program's log (Tembrel.LOG in the program folder): opened for appending at start-up and
// kept open until the program ends. The ASCII import writes its date errors into it.
#include <string>
#include <string_view>

namespace tembrel {

class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(LogFile&& other) noexcept;
    LogFile& operator=(LogFile&& other) noexcept;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Opens path for appending, creating it when missing; false when it cannot be opened.
    bool Open(const std::string& path);
    bool IsOpen() const { return fd_ >= 0; }
    // Appends text and a line end (CR LF, as the program's text files have); false when the
    // log is not open or the write failed.
    bool WriteLine(std::string_view text);

private:
    void close();
    int fd_ = -1;
};

}  // namespace tembrel

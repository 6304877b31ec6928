#include "LifecycleTestSupport.h"

#include "ProgramTables.h"

namespace tembrel::testing {
namespace {

class NotingWindows final : public NoMainWindow {
public:
    explicit NotingWindows(std::vector<std::string>& calls) : calls_(calls) {}
    void UnloadDataWindows() override { calls_.push_back("UnloadDataWindows"); }
    void UnloadDatabaseDialogs() override { calls_.push_back("UnloadDatabaseDialogs"); }
    void EmptyWindowTables() override { calls_.push_back("EmptyWindowTables"); }
    void SetMainCaption(const ShownText& caption) override { calls_.push_back("caption:" + caption.Bytes()); }

private:
    std::vector<std::string>& calls_;
};

class NotingGraphWindow final : public DetachedGraphWindow {
public:
    explicit NotingGraphWindow(std::vector<std::string>& calls) : calls_(calls) {}
    void Close() override {
        calls_.push_back("close graph " + std::to_string(GraphStateID()));
        DetachedGraphWindow::Close();
    }

private:
    std::vector<std::string>& calls_;
};

class NotingGraphs final : public DetachedGraphWindows {
public:
    explicit NotingGraphs(std::vector<std::string>& calls) : calls_(calls) {}
    std::unique_ptr<GraphWindow> NewGraphWindow() override { return std::make_unique<NotingGraphWindow>(calls_); }

private:
    std::vector<std::string>& calls_;
};

class NotingPhreeqc final : public PhreeqcLink {
public:
    NotingPhreeqc(std::vector<std::string>& calls, const std::vector<std::string>& species,
                  const std::vector<std::string>& phases)
        : calls_(calls), species_(species), phases_(phases) {}
    void EmptyPhreeqcTables() override {
        calls_.push_back("EmptyPhreeqcTables");
        read_ = false;
    }
    void ReadPhreeqcDatabase() override {
        calls_.push_back("ReadPhreeqcDatabase");
        read_ = true;
    }
    bool TablesEmpty() const override { return !read_; }
    std::vector<std::string> SolutionSpecies() const override { return read_ ? species_ : std::vector<std::string>{}; }
    std::vector<std::string> Phases() const override { return read_ ? phases_ : std::vector<std::string>{}; }

private:
    std::vector<std::string>& calls_;
    const std::vector<std::string>& species_;
    const std::vector<std::string>& phases_;
    bool read_ = false;
};

}  // namespace

std::unique_ptr<MainWindowLink> NotingMainWindow(std::vector<std::string>& calls) {
    return std::make_unique<NotingWindows>(calls);
}

std::unique_ptr<GraphWindowFactory> NotingGraphWindows(std::vector<std::string>& calls) {
    return std::make_unique<NotingGraphs>(calls);
}

std::unique_ptr<PhreeqcLink> NotingPhreeqcTables(std::vector<std::string>& calls,
                                                 const std::vector<std::string>& species,
                                                 const std::vector<std::string>& phases) {
    return std::make_unique<NotingPhreeqc>(calls, species, phases);
}

void LifecycleFixture::SetUp() {
    ResetProgramTables();
    calls.clear();  // what the reset itself asked of the links
}

void LifecycleFixture::TearDown() { ResetProgramTables(); }

std::vector<std::string> LifecycleFixture::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& call : calls)
        if (call.rfind(prefix, 0) == 0) out.push_back(call);
    return out;
}

}  // namespace tembrel::testing

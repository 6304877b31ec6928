#include "LifecycleTestSupport.h"

#include "ProgramTables.h"

namespace tembrel::testing {
namespace {

class NotingWindows final : public WindowLink {
public:
    explicit NotingWindows(std::vector<std::string>& calls) : calls_(calls) {}
    void CloseGraphScreens() override { calls_.push_back("CloseGraphScreens"); }
    void UnloadDataWindows() override { calls_.push_back("UnloadDataWindows"); }
    void UnloadDatabaseDialogs() override { calls_.push_back("UnloadDatabaseDialogs"); }
    void EmptyWindowTables() override { calls_.push_back("EmptyWindowTables"); }
    void SetMainCaption(const std::string& caption) override { calls_.push_back("caption:" + caption); }

private:
    std::vector<std::string>& calls_;
};

class NotingRecordList final : public RecordListLink {
public:
    explicit NotingRecordList(std::vector<std::string>& calls) : calls_(calls) {}
    void BuildRecListTitle() override { calls_.push_back("BuildRecListTitle"); }
    void FillRecListArr() override { calls_.push_back("FillRecListArr"); }
    void BuildRecList() override { calls_.push_back("BuildRecList"); }
    std::vector<int> SelectedRecords() override { return {}; }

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

void LifecycleFixture::SetUp() {
    ResetProgramTables();
    previousPhreeqc_ = InstallPhreeqcLink(std::make_unique<NotingPhreeqc>(calls, species, phases));
    previousWindows_ = InstallWindowLink(std::make_unique<NotingWindows>(calls));
    previousList_ = InstallRecordListLink(std::make_unique<NotingRecordList>(calls));
}

void LifecycleFixture::TearDown() {
    ResetProgramTables();
    InstallRecordListLink(std::move(previousList_));
    InstallPhreeqcLink(std::move(previousPhreeqc_));
    InstallWindowLink(std::move(previousWindows_));
}

std::vector<std::string> LifecycleFixture::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& call : calls)
        if (call.rfind(prefix, 0) == 0) out.push_back(call);
    return out;
}

}  // namespace tembrel::testing

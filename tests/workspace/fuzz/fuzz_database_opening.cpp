// A database opened as the program opens it, its template and its database file both of any
// bytes: the template read (a damaged one refused, the choice of another one cancelled), an old
// format declined, the records checked, the settings made, the list built, and every record and
// value read with the calculated quantities. Nothing crashes, the template and the database file
// are never written, and an opening that fails says why.
//
// Input: two bytes give the template's length (little-endian, cut to what follows), then the
// template, then the database file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "chemistry/ParameterCodeHooks.h"
#include "chemistry/WaterChemistry.h"
#include "database/ChemistryHooks.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "platform/UserInterface.h"
#include "workspace/LoadDatabase.h"
#include "workspace/OpenDatabaseReset.h"

namespace {

using namespace tembrel;

// Every question answered so that nothing is written: No, Cancel, no file chosen.
class AnswersNothing final : public SilentUserInterface {
public:
    int MsgBox(const ShownText&, int style, const std::string&) override {
        ++messages;
        switch (style & mb::ButtonMask) {
        case mb::YesNo: return vbNo;
        case mb::OKCancel:
        case mb::RetryCancel:
        case mb::YesNoCancel: return vbCancel;
        default: return vbOK;
        }
    }
    int messages = 0;
};

void check(bool holds) {
    if (!holds) std::abort();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The folder of the database, made once per process on a RAM file system where there is one, and
// the program folder inside it, so that a failed opening's untitled database goes there too.
const std::string& folder() {
    static const std::string path = [] {
        std::string pattern = tembrel::testing::FuzzFilePattern("fuzz-opening");
        if (!mkdtemp(pattern.data())) std::abort();
        setenv("XDG_DATA_HOME", (pattern + "/data").c_str(), 1);
        return pattern;
    }();
    return path;
}

void emptyFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    static ChemistryHooksSlot::Scope<> codes(MakeParameterCodeHooks());
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t split = std::min<std::size_t>(data[0] | (data[1] << 8), rest.size());
    const std::string_view mask = rest.substr(0, split), records = rest.substr(split);

    UserInterfaceSlot::Scope<AnswersNothing> ui(std::make_unique<AnswersNothing>());
    emptyFolder();
    const std::string base = folder() + "/FUZZ";
    writeFile(base + ".MSK", mask);
    writeFile(base + ".QX3", records);
    ResetOpenDatabase();
    Database() = DatabaseState{};
    Database().DatabasePath = base + ".QX3";
    const LoadResult opened = LoadDatabase();
    if (opened == LoadResult::Loaded) {
        const int count = static_cast<int>(RecordCount());
        for (int n = 1; n <= count; ++n) {
            SampleHeader header;
            GetHeader(n, header);
            for (int code = 1; code <= Database().ParameterCount; ++code) Element(n, code);
            CalcIonBalance(n);
            CalcTDS(n);
        }
    } else {
        check(ui->messages >= 1);
    }
    CloseDatabaseFile();
    check(readFile(base + ".MSK") == mask);
    check(readFile(base + ".QX3") == records);
    ResetOpenDatabase();
    Database() = DatabaseState{};
    return 0;
}

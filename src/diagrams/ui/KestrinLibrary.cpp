#include "diagrams/ui/KestrinLibrary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <cstdint>

namespace tembrel {
namespace {

using DxfToBin = std::int32_t (*)(const char*);

class KestrinLibrary final : public DxfConverter {
public:
    explicit KestrinLibrary(std::vector<std::string> candidates) : candidates_(std::move(candidates)) {}

    DxfConversionResult Convert(const std::string& path) override {
        if (!convert_ && !Load()) return {DxfConversionResult::Outcome::NotLoaded, reason_};
        const bool converted = convert_(path.c_str()) == 1;
        return {converted ? DxfConversionResult::Outcome::Converted : DxfConversionResult::Outcome::Failed, ""};
    }

private:
    bool Load() {
        reason_ = "the DXF conversion library " + std::string(KestrinLibraryName) + " was not found";
        if (!candidates_.empty()) reason_ += " at " + ShownPath(candidates_.front());
        for (const std::string& candidate : candidates_) {
            const QString file = QString::fromStdString(candidate);
            // Only an absolute path to an existing file: QLibrary would otherwise search.
            if (!QFileInfo(file).isAbsolute() || !QFileInfo(file).isFile()) continue;
            library_.setFileName(file);
            if (!library_.load()) {
                reason_ = ShownPath(library_.errorString().toStdString());
                continue;
            }
            convert_ = reinterpret_cast<DxfToBin>(library_.resolve("dxf_2_bin"));
            if (convert_) return true;
            reason_ = ShownPath(library_.errorString().toStdString());
            library_.unload();
        }
        return false;
    }

    std::vector<std::string> candidates_;
    QLibrary library_;
    DxfToBin convert_ = nullptr;
    ShownText reason_;
};

}  // namespace

std::unique_ptr<DxfConverter> MakeKestrinLibrary(std::vector<std::string> candidates) {
    return std::make_unique<KestrinLibrary>(std::move(candidates));
}

std::unique_ptr<DxfConverter> MakeProgramKestrinLibrary() {
    return MakeKestrinLibrary(KestrinLibraryCandidates(QCoreApplication::applicationDirPath().toStdString()));
}

}  // namespace tembrel

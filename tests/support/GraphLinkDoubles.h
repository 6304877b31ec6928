#pragma once
// Stand-ins for the windows the graph engine reaches through its links: option dialogs that note
// what is done to them, and a print options link that counts its calls.
#include <string>
#include <utility>
#include <vector>

#include "database/ProgramMode.h"
#include "graph/OptionDialogs.h"
#include "graph/PrintOptionsLink.h"

namespace tembrel::testing {

// Notes "open <form> <graph id> <mode word>" and "close <form>".
class NotedDialog final : public OptionDialog {
public:
    NotedDialog(std::string form, std::vector<std::string>& log) : form_(std::move(form)), log_(log) {}
    bool Loaded() const override { return loaded_; }
    void Close() override {
        log_.push_back("close " + form_);
        loaded_ = false;
    }
    void Open(int graph) override {
        log_.push_back("open " + form_ + " " + std::to_string(graph) + " " + GraphMode());
        loaded_ = true;
    }

private:
    std::string form_;
    std::vector<std::string>& log_;
    bool loaded_ = false;
};

class CountedPrintOptions final : public PrintOptionsLink {
public:
    void FillAvailablePlots() override { ++fills; }
    void ClosePreview() override { ++previewCloses; }
    void ClosePrintOptions() override { ++optionsCloses; }
    int fills = 0;
    int previewCloses = 0;
    int optionsCloses = 0;
};

}  // namespace tembrel::testing

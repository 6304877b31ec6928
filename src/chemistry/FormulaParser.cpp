#include "chemistry/FormulaParser.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "base/TextHelpers.h"

namespace tembrel {
namespace {

bool IsCountChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// Reads one formula without hydrate separators, character by character. The pending token is an
// element symbol, a count, or nothing to add (right after a closing bracket); a count multiplies
// what was added last, which after ")" is the whole group.
class FormulaReader {
public:
    explicit FormulaReader(const elements::colElement& table) : table_(table) {}

    std::optional<double> Read(std::string_view text) {
        for (char c : text)
            if (!Take(c)) return std::nullopt;
        if (sums_.size() != 1 || !Flush()) return std::nullopt;
        return sums_.front();
    }

private:
    enum class Mode { Element, Count, AfterGroup };

    bool Take(char c) {
        if (IsUpperChar(c)) return StartSymbol(c);
        if (IsLowerChar(c)) return ContinueSymbol(c);
        if (c == '(') return OpenGroup();
        if (c == ')') return CloseGroup();
        if (IsCountChar(c)) return TakeCountChar(c);
        return false;  // blanks, charges, other brackets
    }

    bool StartSymbol(char c) {
        if (!token_.empty() && !Flush()) return false;
        token_.assign(1, c);
        mode_ = Mode::Element;
        return true;
    }

    // A lower-case letter only continues a symbol: after a count or a group it is no element.
    bool ContinueSymbol(char c) {
        if (mode_ != Mode::Element) return false;
        token_ += c;
        return true;
    }

    bool OpenGroup() {
        // Nothing is pending at the start or right after another "(".
        if (!(mode_ == Mode::Element && token_.empty()) && !Flush()) return false;
        token_.clear();
        mode_ = Mode::Element;
        sums_.push_back(0);
        return true;
    }

    bool CloseGroup() {
        if (!Flush() || sums_.size() < 2) return false;
        last_ = sums_.back();
        sums_.pop_back();
        sums_.back() += last_;
        token_.clear();
        mode_ = Mode::AfterGroup;
        return true;
    }

    bool TakeCountChar(char c) {
        if (mode_ == Mode::Count) {
            token_ += c;
            return true;
        }
        if (mode_ == Mode::Element && !Flush()) return false;  // also a count right after "("
        token_.assign(1, c);
        mode_ = Mode::Count;
        return true;
    }

    bool Flush() {
        double& sum = sums_.back();
        switch (mode_) {
        case Mode::Element: {
            const elements::Element* element = FindSymbol(token_);
            if (element == nullptr) return false;
            last_ = element->Mass;
            sum += last_;
            return true;
        }
        case Mode::Count:
            sum -= last_;
            last_ *= Val(token_);
            sum += last_;
            return true;
        case Mode::AfterGroup: return true;
        }
        return false;
    }

    // Symbols are matched exactly: "co" is no element, although keys compare without case.
    const elements::Element* FindSymbol(std::string_view symbol) const {
        if (symbol.empty()) return nullptr;
        for (const elements::Element& element : table_)
            if (element.Symbol == symbol) return &element;
        return nullptr;
    }

    const elements::colElement& table_;
    std::string token_;
    Mode mode_ = Mode::Element;
    std::vector<double> sums_{0.0};  // the total, then one sum per open bracket
    double last_ = 0;
};

// A hydrate part such as "2H2O": its leading count (1 when none) times the weight of the rest.
std::optional<double> WeighHydratePart(std::string_view part, const elements::colElement& table) {
    std::size_t digits = 0;
    while (digits < part.size() && IsCountChar(part[digits])) ++digits;
    double multiplier = 1;
    if (digits > 0) {
        const std::optional<double> count = ParseNumber(part.substr(0, digits));
        if (!count) return std::nullopt;
        multiplier = *count;
    }
    const std::optional<double> weight = FormulaReader(table).Read(part.substr(digits));
    if (!weight) return std::nullopt;
    return multiplier * *weight;
}

}  // namespace

bool IsUpperChar(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLowerChar(char c) { return c >= 'a' && c <= 'z'; }

FormulaParser::FormulaParser() : elements_(elements::StandardElementTable()) {}

float FormulaParser::WeighFormula(std::string_view formula) const {
    // The text before the first ":" is the formula; each part after a ":" is a hydrate part.
    double total = 0;
    std::size_t start = 0;
    for (bool hydrate = false;; hydrate = true) {
        const std::size_t colon = formula.find(':', start);
        const std::string_view part = formula.substr(start, colon == std::string_view::npos ? colon : colon - start);
        const std::optional<double> weight =
            hydrate ? WeighHydratePart(part, elements_) : FormulaReader(elements_).Read(part);
        if (!weight) return 0;
        total += *weight;
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    if (!std::isfinite(total) || total < 0 || total > std::numeric_limits<float>::max()) return 0;
    return static_cast<float>(total);
}

float FormulaParser::Weight(std::string_view formula) const {
    const std::string text = TrimBlanks(formula);
    const std::size_t phase = PhasePosition(text);
    return WeighFormula(phase == 0 ? text : TrimBlanks(phases_->PhaseFormula(phase)));
}

std::size_t FormulaParser::PhasePosition(std::string_view name) const {
    if (phases_ == nullptr) return 0;
    for (std::size_t i = 1; i <= phases_->PhaseCount(); ++i)
        if (EqualsNoCase(phases_->PhaseName(i), name)) return i;
    return 0;
}

std::string FormulaParser::FindPhase(std::string_view name) const {
    const std::size_t phase = PhasePosition(name);
    return phase == 0 ? "" : PlainNumberText(static_cast<long long>(phase));
}

}  // namespace tembrel

#include "ListLineTexts.h"

namespace tembrel::bench {

const std::vector<std::string>& ListLineTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        out.reserve(ListLines);
        for (int n = 1; n <= ListLines; ++n) {
            std::string number = std::to_string(n);
            number.insert(0, number.size() < 4 ? 4 - number.size() : 0, '0');
            std::string site = "Well " + std::to_string(n * 7919 % ListLines);
            site.resize(12, ' ');
            out.push_back(" " + site + " 2001.03." + std::to_string(10 + n % 18) + "  " + std::to_string(n % 977) +
                          ".25    " + " " + number + "     " + " ");
        }
        return out;
    }();
    return texts;
}

}  // namespace tembrel::bench

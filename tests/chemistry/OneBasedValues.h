#pragma once
// Value lists as the statistics helpers take them: the values from index 1 on, and at index 0 a
// value that would spoil any result if it were read.
#include <initializer_list>
#include <vector>

namespace tembrel {

inline std::vector<double> OneBased(std::initializer_list<double> values) {
    std::vector<double> array{5e6};
    array.insert(array.end(), values);
    return array;
}

}  // namespace tembrel

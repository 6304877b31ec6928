#pragma once
// Arithmetic on the graph's Single values and indexes into its tables that fail as the platform's
// did: a division by 0, a result beyond the Single range and an index outside a table throw, with
// the platform's descriptions, so that the procedure that met them shows its message.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace tembrel {

// a / b; "Division by zero" for b = 0, or "Overflow" for 0 / 0.
inline double Divide(double a, double b) {
    if (b == 0) throw std::domain_error(a == 0 ? "Overflow" : "Division by zero");
    return a / b;
}

// v stored into a Single; "Overflow" when it does not fit.
inline float ToSingle(double v) {
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) throw std::overflow_error("Overflow");
    return static_cast<float>(v);
}

// table[index]; "Subscript out of range" when the table has no such entry.
template <class T>
T& At(std::vector<T>& table, long long index) {
    if (index < 0 || static_cast<unsigned long long>(index) >= table.size())
        throw std::out_of_range("Subscript out of range");
    return table[static_cast<std::size_t>(index)];
}
template <class T>
const T& At(const std::vector<T>& table, long long index) {
    if (index < 0 || static_cast<unsigned long long>(index) >= table.size())
        throw std::out_of_range("Subscript out of range");
    return table[static_cast<std::size_t>(index)];
}

}  // namespace tembrel

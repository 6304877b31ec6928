#include "chemistry/Thermometers.h"

#include "base/TextHelpers.h"
#include "chemistry/DefaultThermometers.h"

namespace tembrel {

cThermometer cThermometers::Add(bool active, int type, std::string_view shortName, std::string_view name,
                                std::string_view range, std::string_view reference, float X, float Y, int plus,
                                std::string_view par1, std::string_view par2, float N1, float N2,
                                std::string_view key) {
    cThermometer t;
    t.mActive = active;
    t.mType = type;
    t.mName = name;
    t.mShortName = shortName;
    t.mRange = range;
    t.mRef = reference;
    t.mX = X;
    t.mY = Y;
    t.mPlus = plus;
    t.SetPar1(par1);
    t.SetPar2(par2);
    t.mN1 = N1;
    t.mN2 = N2;
    if (key.empty() || !find(key)) entries_.push_back({std::string(key), t});
    return t;
}

std::optional<size_t> cThermometers::find(std::string_view key) const {
    if (key.empty()) return std::nullopt;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].key.empty() && EqualsNoCase(entries_[i].key, key)) return i;
    return std::nullopt;
}

cThermometer* cThermometers::Item(int position) {
    return const_cast<cThermometer*>(static_cast<const cThermometers*>(this)->Item(position));
}

const cThermometer* cThermometers::Item(int position) const {
    if (position < 1 || position > Count()) return nullptr;
    return &entries_[static_cast<size_t>(position - 1)].thermometer;
}

cThermometer* cThermometers::Item(std::string_view key) {
    return const_cast<cThermometer*>(static_cast<const cThermometers*>(this)->Item(key));
}

const cThermometer* cThermometers::Item(std::string_view key) const {
    std::optional<size_t> i = find(key);
    return i ? &entries_[*i].thermometer : nullptr;
}

bool cThermometers::Rename(int position, std::string_view shortName) {
    if (position < 1 || position > Count()) return false;
    const auto index = static_cast<size_t>(position - 1);
    if (std::optional<size_t> other = find(shortName); other && *other != index) return false;
    entries_[index].key = shortName;
    entries_[index].thermometer.mShortName = shortName;
    return true;
}

bool cThermometers::Remove(int position) {
    if (position < 1 || position > Count()) return false;
    entries_.erase(entries_.begin() + (position - 1));
    return true;
}

bool cThermometers::Remove(std::string_view key) {
    std::optional<size_t> i = find(key);
    if (!i) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(*i));
    return true;
}

void cThermometers::Init() {
    Clear();
    for (const DefaultThermometer& d : DefaultThermometerTable())
        Add(true, d.type, d.shortName, d.name, d.range, d.reference, d.X, d.Y, d.plus, d.par1, d.par2, d.N1, d.N2,
            d.shortName);
}

}  // namespace tembrel

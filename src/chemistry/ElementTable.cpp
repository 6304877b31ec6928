#include "chemistry/ElementTable.h"

#include <array>

#include "base/TextHelpers.h"

namespace tembrel::elements {
namespace {

struct ElementRow {
    const char* name;
    const char* symbol;
    std::int16_t AN;
    float mass;
};

// Standard atomic weights (IUPAC); for an element without a stable isotope and without a
// characteristic terrestrial composition, the mass number of its longest-lived isotope. The
// spellings of a few names ("Astatin", "Xeon", "Praeseodymium", "Medelevium") are the table's own.
constexpr std::array<ElementRow, 103> Rows{{
    {"Actinium", "Ac", 89, 227.0f},      {"Aluminium", "Al", 13, 26.981539f},
    {"Americium", "Am", 95, 243.0f},     {"Antimony", "Sb", 51, 121.757f},
    {"Argon", "Ar", 18, 39.948f},        {"Arsenic", "As", 33, 74.92159f},
    {"Astatin", "At", 85, 210.0f},       {"Barium", "Ba", 56, 137.327f},
    {"Berkelium", "Bk", 97, 247.0f},     {"Beryllium", "Be", 4, 9.012182f},
    {"Bismuth", "Bi", 83, 208.98037f},   {"Boron", "B", 5, 10.811f},
    {"Bromine", "Br", 35, 79.904f},      {"Cadmium", "Cd", 48, 112.411f},
    {"Calcium", "Ca", 20, 40.078f},      {"Californium", "Cf", 98, 251.0f},
    {"Carbon", "C", 6, 12.011f},         {"Cerium", "Ce", 58, 140.115f},
    {"Cesium", "Cs", 55, 132.90543f},    {"Chlorine", "Cl", 17, 35.4527f},
    {"Chromium", "Cr", 24, 51.9961f},    {"Cobalt", "Co", 27, 58.9332f},
    {"Copper", "Cu", 29, 63.546f},       {"Curium", "Cm", 96, 247.0f},
    {"Dysprosium", "Dy", 66, 162.5f},    {"Einsteinium", "Es", 99, 252.0f},
    {"Erbium", "Er", 68, 167.26f},       {"Europium", "Eu", 63, 151.965f},
    {"Fermium", "Fm", 100, 257.0f},      {"Fluorine", "F", 9, 18.9984032f},
    {"Francium", "Fr", 87, 223.0f},      {"Gadolinium", "Gd", 64, 157.25f},
    {"Gallium", "Ga", 31, 69.723f},      {"Germanium", "Ge", 32, 72.630f},
    {"Gold", "Au", 79, 196.96654f},      {"Hafnium", "Hf", 72, 178.49f},
    {"Helium", "He", 2, 4.002602f},      {"Holmium", "Ho", 67, 164.93032f},
    {"Hydrogen", "H", 1, 1.00794f},      {"Indium", "In", 49, 114.82f},
    {"Iodine", "I", 53, 126.90447f},     {"Iridium", "Ir", 77, 192.22f},
    {"Iron", "Fe", 26, 55.847f},         {"Krypton", "Kr", 36, 83.8f},
    {"Lanthanum", "La", 57, 138.9055f},  {"Lawrencium", "Lr", 103, 266.0f},
    {"Lead", "Pb", 82, 207.2f},          {"Lithium", "Li", 3, 6.941f},
    {"Lutetium", "Lu", 71, 174.967f},    {"Magnesium", "Mg", 12, 24.305f},
    {"Manganese", "Mn", 25, 54.93805f},  {"Medelevium", "Md", 101, 258.0f},
    {"Mercury", "Hg", 80, 200.59f},      {"Molybdenum", "Mo", 42, 95.94f},
    {"Neodymium", "Nd", 60, 144.24f},    {"Neon", "Ne", 10, 20.1797f},
    {"Neptunium", "Np", 93, 237.0f},     {"Nickel", "Ni", 28, 58.6934f},
    {"Niobium", "Nb", 41, 92.90638f},    {"Nitrogen", "N", 7, 14.00674f},
    {"Nobelium", "No", 102, 259.0f},     {"Osmium", "Os", 76, 190.2f},
    {"Oxygen", "O", 8, 15.9994f},        {"Palladium", "Pd", 46, 106.42f},
    {"Phosphorus", "P", 15, 30.973762f}, {"Platinum", "Pt", 78, 195.08f},
    {"Plutonium", "Pu", 94, 244.0f},     {"Polonium", "Po", 84, 209.0f},
    {"Potassium", "K", 19, 39.0983f},    {"Praeseodymium", "Pr", 59, 140.90765f},
    {"Promethium", "Pm", 61, 145.0f},    {"Protactinium", "Pa", 91, 231.03588f},
    {"Radium", "Ra", 88, 226.0f},        {"Radon", "Rn", 86, 222.0f},
    {"Rhenium", "Re", 75, 186.207f},     {"Rhodium", "Rh", 45, 102.9055f},
    {"Rubidium", "Rb", 37, 85.4678f},    {"Ruthenium", "Ru", 44, 101.07f},
    {"Samarium", "Sm", 62, 150.36f},     {"Scandium", "Sc", 21, 44.95591f},
    {"Selenium", "Se", 34, 78.971f},     {"Silicon", "Si", 14, 28.0855f},
    {"Silver", "Ag", 47, 107.8682f},     {"Sodium", "Na", 11, 22.989768f},
    {"Strontium", "Sr", 38, 87.62f},     {"Sulfur", "S", 16, 32.066f},
    {"Tantalum", "Ta", 73, 180.9479f},   {"Technetium", "Tc", 43, 98.0f},
    {"Tellurium", "Te", 52, 127.6f},     {"Terbium", "Tb", 65, 158.92534f},
    {"Thallium", "Tl", 81, 204.3833f},   {"Thorium", "Th", 90, 232.0381f},
    {"Thulium", "Tm", 69, 168.93421f},   {"Tin", "Sn", 50, 118.7f},
    {"Titanium", "Ti", 22, 47.867f},     {"Tungsten", "W", 74, 183.85f},
    {"Uranium", "U", 92, 238.0289f},     {"Vanadium", "V", 23, 50.9415f},
    {"Xeon", "Xe", 54, 131.29f},         {"Ytterbium", "Yb", 70, 173.04f},
    {"Yttrium", "Y", 39, 88.90585f},     {"Zinc", "Zn", 30, 65.39f},
    {"Zirconium", "Zr", 40, 91.224f},
}};

}  // namespace

const Element* colElement::Add(std::string_view name, std::string_view symbol, std::int16_t AN, float mass,
                               std::string_view key) {
    if (Find(key) != 0) return nullptr;
    elements_.push_back(Element{mass, AN, std::string(symbol), std::string(name)});
    keys_.emplace_back(key);
    return &elements_.back();
}

std::size_t colElement::Find(std::string_view key) const {
    if (key.empty()) return 0;
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (tembrel::EqualsNoCase(keys_[i], key)) return i + 1;
    return 0;
}

const Element* colElement::Item(std::size_t position) const {
    if (position < 1 || position > elements_.size()) return nullptr;
    return &elements_[position - 1];
}

const Element* colElement::Item(std::string_view key) const {
    const std::size_t position = Find(key);
    return position == 0 ? nullptr : &elements_[position - 1];
}

bool colElement::Remove(std::size_t position) {
    if (position < 1 || position > elements_.size()) return false;
    elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(position - 1));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(position - 1));
    return true;
}

bool colElement::Remove(std::string_view key) { return Remove(Find(key)); }

colElement StandardElementTable() {
    colElement table;
    for (const ElementRow& row : Rows) table.Add(row.name, row.symbol, row.AN, row.mass, row.symbol);
    return table;
}

}  // namespace tembrel::elements

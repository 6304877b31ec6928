#include "chemistry/ElementTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace tembrel::elements {
namespace {

// IUPAC standard atomic weights 2021 (CIAAW), abridged to five significant figures, with the
// uncertainty IUPAC gives for each abridged value (the conventional value for the elements whose
// weight is an interval). Elements without a standard atomic weight carry the mass number of their
// longest-lived isotope (uncertainty 0).
struct Published {
    int AN;
    const char* symbol;
    double weight;
    double uncertainty;
};

constexpr Published Iupac[] = {
    {1, "H", 1.0080, 0.0002},  {2, "He", 4.0026, 0.0001}, {3, "Li", 6.94, 0.06},     {4, "Be", 9.0122, 0.0001},
    {5, "B", 10.81, 0.02},     {6, "C", 12.011, 0.002},   {7, "N", 14.007, 0.001},   {8, "O", 15.999, 0.001},
    {9, "F", 18.998, 0.001},   {10, "Ne", 20.180, 0.001}, {11, "Na", 22.990, 0.001}, {12, "Mg", 24.305, 0.002},
    {13, "Al", 26.982, 0.001}, {14, "Si", 28.085, 0.001}, {15, "P", 30.974, 0.001},  {16, "S", 32.06, 0.02},
    {17, "Cl", 35.45, 0.01},   {18, "Ar", 39.95, 0.16},   {19, "K", 39.098, 0.001},  {20, "Ca", 40.078, 0.004},
    {21, "Sc", 44.956, 0.001}, {22, "Ti", 47.867, 0.001}, {23, "V", 50.942, 0.001},  {24, "Cr", 51.996, 0.001},
    {25, "Mn", 54.938, 0.001}, {26, "Fe", 55.845, 0.002}, {27, "Co", 58.933, 0.001}, {28, "Ni", 58.693, 0.001},
    {29, "Cu", 63.546, 0.003}, {30, "Zn", 65.38, 0.02},   {31, "Ga", 69.723, 0.001}, {32, "Ge", 72.630, 0.008},
    {33, "As", 74.922, 0.001}, {34, "Se", 78.971, 0.008}, {35, "Br", 79.904, 0.003}, {36, "Kr", 83.798, 0.002},
    {37, "Rb", 85.468, 0.001}, {38, "Sr", 87.62, 0.01},   {39, "Y", 88.906, 0.001},  {40, "Zr", 91.224, 0.002},
    {41, "Nb", 92.906, 0.001}, {42, "Mo", 95.95, 0.01},   {43, "Tc", 98, 0},         {44, "Ru", 101.07, 0.02},
    {45, "Rh", 102.91, 0.01},  {46, "Pd", 106.42, 0.01},  {47, "Ag", 107.87, 0.01},  {48, "Cd", 112.41, 0.01},
    {49, "In", 114.82, 0.01},  {50, "Sn", 118.71, 0.01},  {51, "Sb", 121.76, 0.01},  {52, "Te", 127.60, 0.03},
    {53, "I", 126.90, 0.01},   {54, "Xe", 131.29, 0.01},  {55, "Cs", 132.91, 0.01},  {56, "Ba", 137.33, 0.01},
    {57, "La", 138.91, 0.01},  {58, "Ce", 140.12, 0.01},  {59, "Pr", 140.91, 0.01},  {60, "Nd", 144.24, 0.01},
    {61, "Pm", 145, 0},        {62, "Sm", 150.36, 0.02},  {63, "Eu", 151.96, 0.01},  {64, "Gd", 157.25, 0.03},
    {65, "Tb", 158.93, 0.01},  {66, "Dy", 162.50, 0.01},  {67, "Ho", 164.93, 0.01},  {68, "Er", 167.26, 0.01},
    {69, "Tm", 168.93, 0.01},  {70, "Yb", 173.05, 0.02},  {71, "Lu", 174.97, 0.01},  {72, "Hf", 178.49, 0.01},
    {73, "Ta", 180.95, 0.01},  {74, "W", 183.84, 0.01},   {75, "Re", 186.21, 0.01},  {76, "Os", 190.23, 0.03},
    {77, "Ir", 192.22, 0.01},  {78, "Pt", 195.08, 0.02},  {79, "Au", 196.97, 0.01},  {80, "Hg", 200.59, 0.01},
    {81, "Tl", 204.38, 0.01},  {82, "Pb", 207.2, 1.1},    {83, "Bi", 208.98, 0.01},  {84, "Po", 209, 0},
    {85, "At", 210, 0},        {86, "Rn", 222, 0},        {87, "Fr", 223, 0},        {88, "Ra", 226, 0},
    {89, "Ac", 227, 0},        {90, "Th", 232.04, 0.01},  {91, "Pa", 231.04, 0.01},  {92, "U", 238.03, 0.01},
    {93, "Np", 237, 0},        {94, "Pu", 244, 0},        {95, "Am", 243, 0},        {96, "Cm", 247, 0},
    {97, "Bk", 247, 0},        {98, "Cf", 251, 0},        {99, "Es", 252, 0},        {100, "Fm", 257, 0},
    {101, "Md", 258, 0},       {102, "No", 259, 0},       {103, "Lr", 266, 0},
};

TEST(ElementTable, AtomicNumbersAndWeightsAgreeWithIupac) {
    const colElement table = StandardElementTable();
    ASSERT_EQ(table.Count(), std::size(Iupac));
    for (const Published& p : Iupac) {
        const Element* element = table.Item(p.symbol);
        ASSERT_NE(element, nullptr) << p.symbol;
        EXPECT_EQ(element->Symbol, p.symbol);
        EXPECT_EQ(element->AN, p.AN) << p.symbol;
        // The stored Single may stand a rounding step off the edge of the uncertainty.
        EXPECT_LE(std::fabs(element->Mass - p.weight), p.uncertainty + 1e-6 * p.weight) << p.symbol;
    }
}

TEST(ElementTable, ListsTheElementsByNameUnderTheirSymbols) {
    const colElement table = StandardElementTable();
    EXPECT_TRUE(
        std::is_sorted(table.begin(), table.end(), [](const Element& a, const Element& b) { return a.Name < b.Name; }));
    EXPECT_EQ(table.Item(1)->Name, "Actinium");
    EXPECT_EQ(table.Item(103)->Name, "Zirconium");
    // The table's own spellings.
    for (const char* name : {"Aluminium", "Cesium", "Sulfur", "Astatin", "Xeon", "Praeseodymium", "Medelevium"})
        EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](const Element& e) { return e.Name == name; })) << name;
}

TEST(colElement, KeysCompareWithoutCaseAndMissingItemsGiveNothing) {
    colElement table = StandardElementTable();
    EXPECT_EQ(table.Item("na")->Name, "Sodium");
    EXPECT_EQ(table.Item("CL")->Symbol, "Cl");
    EXPECT_EQ(table.Item("Xx"), nullptr);
    EXPECT_EQ(table.Item(""), nullptr);
    EXPECT_EQ(table.Item(std::size_t{0}), nullptr);
    EXPECT_EQ(table.Item(104), nullptr);

    EXPECT_EQ(table.Add("Sodium again", "Na", 11, 23.0f, "NA"), nullptr);  // key taken
    ASSERT_NE(table.Add("Unkeyed", "Uk", 0, 1.0f, ""), nullptr);
    ASSERT_NE(table.Add("Unkeyed too", "Uk", 0, 1.0f, ""), nullptr);
    EXPECT_EQ(table.Count(), 105u);
    EXPECT_EQ(table.Item(105)->Name, "Unkeyed too");

    EXPECT_TRUE(table.Remove("fe"));
    EXPECT_FALSE(table.Remove("Fe"));
    EXPECT_EQ(table.Item("Fe"), nullptr);
    EXPECT_TRUE(table.Remove(1));
    EXPECT_EQ(table.Item(1)->Name, "Aluminium");
    EXPECT_FALSE(table.Remove(std::size_t{0}));
    EXPECT_EQ(table.Count(), 103u);
}

}  // namespace
}  // namespace tembrel::elements

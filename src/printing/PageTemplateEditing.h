#pragma once
// What the template designer does to a template, without its window: the elements "+" adds and
// "-" removes, the texts of its lists, and the names a template may be saved under.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph/DisplayList.h"
#include "printing/PageTemplates.h"

namespace tembrel {

enum class ElementKind { Line, Text, Textbox, Header, Bitmap };

long ElementCount(const Template& t, ElementKind kind);

// "+": a line from (0, 0) to (0, 0) 0.2 mm wide; a text or text box at (0, 0) without caption in
// font; a left-aligned page header without caption in font; a picture at (0, 0) of 1 by 1 cm
// without file. All black. The new number of elements.
long AddElement(Template& t, ElementKind kind, const FontSpec& font);
// "-": element index (1-based); false when there is none.
bool RemoveElement(Template& t, ElementKind kind, long index);

// The designer's list of the elements: "Line 1", "Line 2", ...; for the others the caption (the
// picture's file), or, while that is empty, the word of the kind and the element's number
// ("Text 3", "Header 1", "Bitmap 2"), so that a new element can be seen and chosen.
std::vector<std::string> ElementList(const Template& t, ElementKind kind);

// Why a template cannot be saved under name, or nothing when it can: the name must not be empty,
// must not be another template's (in any case), and must not hold "#END" or be "END", which
// would end its block in the file; no TAB or line break.
std::optional<std::string> TemplateNameProblem(const Templates& all, const Template& self, std::string_view name);

}  // namespace tembrel

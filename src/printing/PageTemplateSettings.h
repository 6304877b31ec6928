#pragma once
// The template settings file (.TPL): the values filled in for a template's fields, kept apart
// from the template so that a title block filled in once can be used again. Lines end in CR LF:
// the template's name, then one line per text box and then per header, each value between two
// blanks. One value a line: a line that starts with a double quote reads to the next one (or,
// when it also ends with one, to that last quote), any other line is its text without the blanks
// around it.
#include <string>
#include <string_view>
#include <vector>

#include "printing/PageTemplates.h"

namespace tembrel {

std::string TemplateSettingsText(const Template& t);

struct TemplateSettings {
    std::string name;  // empty for an empty file
    std::vector<std::string> values;
};
TemplateSettings ParseTemplateSettings(std::string_view bytes);

// Fills the template's text boxes and then its headers from the values in order. The number of
// fields that found no value (their values stay as they were); values beyond the fields are left.
long ApplyTemplateSettings(const TemplateSettings& settings, Template& t);

// The template whose name, without blanks around it and in upper case, is the name in the file;
// nothing when no template has it.
Template* TemplateNamed(Templates& all, std::string_view name);

// Asks for a file (proposed: the open database's name with ".TPL") and writes the chosen
// template's values there, adding ".TPL" to a name without that extension. False when cancelled
// or, after a message, when the file could not be written.
bool SaveConfig(const Template& chosen);

// Asks for a settings file and reads it: chosen becomes the template the file names when the list
// has it (the caller then applies that choice), and that template's fields take the file's
// values. False when cancelled or, after a message, when the file could not be read whole.
bool OpenConfig(Templates& all, Template*& chosen);

}  // namespace tembrel

#pragma once
// The reader of a PHREEQC thermodynamic database. It follows PHREEQC's own line rules in one pass
// over the bytes: lines end at LF, CR LF or CR; "#" starts a comment; ";" splits a line; a block
// runs to the next line whose first word is a keyword. From the blocks it takes:
//   SOLUTION_MASTER_SPECIES  element and master species; see below for which lines
//   SOLUTION_SPECIES, EXCHANGE_SPECIES, SURFACE_SPECIES
//                            the first word after "=" of each reaction
//   SURFACE_MASTER_SPECIES   the master species (binding site) of each line
//   PHASES                   a line in column 0 without "=" that is no option names a phase; its
//                            formula is the first word of the next reaction
// A master species line is annotated when a "#" after its master species is directly followed by
// a parameter name ("K K+ 0 K 39.102 #K"; the first word after "#" is the name). In a file with
// any annotation the annotated lines alone are kept, tied to the parameter named; a file without any (every published
// database) is tied through the built-in element mapping (ElementMapping.h), one line per mapped element.
#include <functional>
#include <string>
#include <string_view>

#include "phreeqc/PhreeqcTables.h"

namespace tembrel {

struct ThermoDatabaseContents {
    PhreeqcTableSet Tables;
    // False when the bytes hold neither a SOLUTION_MASTER_SPECIES nor a PHASES block: no
    // thermodynamic database at all.
    bool HasNameBlocks = false;
};

// The code of a parameter name or expression of the open database; 0 for none.
using ParameterCodeOf = std::function<int(std::string_view)>;

ThermoDatabaseContents ReadThermoDatabase(std::string_view bytes, const ParameterCodeOf& codeOf);

// ReadPhreeqcDatabase: reads the file at path into PhreeqcNames(), its parameters looked up in
// the open database. True when the tables were replaced. A missing file says so and leaves the
// tables as they were; an unreadable one too; a file without name blocks empties them, with one
// message.
bool ReadPhreeqcDatabase(const std::string& path);

}  // namespace tembrel

#pragma once
// Graph configuration files from the menus: File > "Save Configuration" writes the open graphs,
// the symbol groups and the record list with each record's group; "Open Configuration" puts a
// whole working set back. Opening reads and checks the whole file, and asks whether a file of
// another database is wanted, before it changes anything: a refused or damaged file leaves the
// graphs, the list, the selection and the groups as they were.
#include "graph/GraphFile.h"

namespace tembrel {

// The labels of a Schoeller graph's codes as the file stores them, and the codes of the stored
// names, through the open database's parameter codes.
SchoellerListText SchoellerListCodec();

// What reading a graph file needs of the open database.
GraphFileContext CurrentGraphFileContext();

// Asks for a file ("Save Graph...") and writes it; a cancelled dialog or a failed write leaves
// any old file as it was.
void SaveGraphProc();

// Asks for a file ("Open Graph..."), reads it and puts it in place (ApplyGraphFile).
void OpenGraphProc();

// Puts a read file in place. A table of more than 1,001 symbol groups is refused, and a file
// whose database name does not fit the open database is put in place only when the user says
// so; either way nothing changes then, and the result is false. Otherwise the graphs are closed,
// the file's graphs open with ids 1 to G in file order, the records it names (deleted ones
// passed over) are listed with its groups and every other record is unlisted, and the list and
// every graph are built anew. Fields whose range does not depend on the database are put right.
bool ApplyGraphFile(GraphFileContents& contents);

}  // namespace tembrel

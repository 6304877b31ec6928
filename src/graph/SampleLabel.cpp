/*
 * Produces the text that labels a record on a graph, chosen by the graph's LabelField and trimmed
 * of blanks.
 */
#include "graph/SampleLabel.h"

#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/SampleText.h"
#include "graph/Checked.h"
#include "graph/GraphTables.h"

namespace tembrel {

void getLabel(int record, std::string& label, int graph) {
    const int field = At(graphTables().GraphStates, graph).LabelField;
    SampleHeader header;
    std::string text;
    const bool read = GetHeader(record, header);
    // This field stands for the record number and needs no header. For other fields a header that
    // cannot be read leaves the label empty.
    if (field == Database().FirstValueParameter) text = PlainNumberText(static_cast<long long>(record));
    else if (read) GetHeaderParam(field, header, text);
    label = TrimBlanks(text);
}

}  // namespace tembrel

/*
 * Turns the settings of a database into the bytes of its settings file and back, working in memory
 * only; reading and replacing the file is left to the caller. Encoder and decoder go through the
 * sections in one fixed order, and nothing in the bytes marks where a section begins, so a change
 * on one side needs the same change on the other. The decoder stops at the first damage it meets
 * and describes it in words for the user. The caller gets either the complete contents or empty
 * ones with that description.
 */
#include "workspace/SettingsFileFormat.h"

#include <algorithm>
#include <limits>

#include "base/NumberText.h"
#include "chemistry/ThermometerRecord.h"
#include "graph/GraphConversions.h"
#include "graph/StoredGraphRecords.h"
#include "graph/SymbolGroupDefaults.h"

namespace tembrel {
namespace {

// Two Integers of two bytes each: the record number and its group.
constexpr std::size_t PairSize = 4;
constexpr int MaxInteger = std::numeric_limits<std::int16_t>::max();

std::string number(long long n) { return PlainNumberText(n); }

// Shared by both encoders, so that the start of a complete file and the part encoded on its own
// keep the same layout.
void writeNumberSections(ByteWriter& out, const SettingsFileContents& c) {
    Write(out, c.CurrentSettings);
    Write(out, c.CurrentGradient);
    Write(out, c.CurrentIsotopeSettings);
    Write(out, c.CurrentDefaultLists, c.UseApproximate);
}

class Decoder {
public:
    Decoder(std::string_view bytes, int recordCount) : in_(bytes), recordCount_(recordCount) {}

    // Damage empties the contents, so the sections read before it was found cannot be used by
    // mistake.
    SettingsFileReading Run() {
        SettingsFileReading r;
        r.Damage = decode(r.Contents, r.SkippedPairs);
        if (!r.ok()) r.Contents = {};
        return r;
    }

private:
    // The reader is asked ok() after a run of reads, not after each one, and the message then
    // names the stretch in which the bytes ran out.
    std::string decode(SettingsFileContents& out, int& skipped) {
        Read(in_, out.CurrentSettings);
        Read(in_, out.CurrentGradient);
        Read(in_, out.CurrentIsotopeSettings);
        Read(in_, out.CurrentDefaultLists, out.UseApproximate);
        if (!in_.ok()) return cutShort("in its first settings records");
        if (!AllFinite(out.CurrentGradient) || !AllFinite(out.CurrentIsotopeSettings))
            return "its geothermal gradient or isotope settings hold a number that is not finite";
        // The records stand in the file in FileOrder but are kept under the index of their diagram
        // type. EncodeSettingsFile walks the same list, which is what brings each record back to
        // its own type.
        for (int index : diagram_default::FileOrder) Read(in_, out.DiagramDefaults[static_cast<std::size_t>(index)]);
        if (!in_.ok()) return cutShort("inside the diagram defaults");
        if (std::string e = readThermometers(out.Thermometers); !e.empty()) return e;
        for (std::int16_t& active : out.ActiveSwitches) active = in_.Integer();
        if (!in_.ok()) return cutShort("inside the switches of the calculated quantities");
        if (std::string e = readGroups(out.SymbolGroups); !e.empty()) return e;
        if (std::string e = readPairs(out, skipped); !e.empty()) return e;
        const std::string word = in_.Fixed(SettingsEndWord.size());
        if (!in_.ok()) return cutShort("before its end word");
        if (word != SettingsEndWord) return "its end word is \"" + word + "\" instead of \"quendal\"";
        return {};
    }

    std::string readThermometers(cThermometers& list) {
        // The count is looked at through a copy of the reader, because ReadThermometerList gets no
        // count and must still find it unread in in_.
        ByteReader peek = in_;
        const int count = peek.Integer();
        if (!peek.ok()) return cutShort("before its geothermometers");
        if (count < 0 || count > MaxThermometerCount)
            return "it gives " + number(count) + " geothermometers (at most " + number(MaxThermometerCount) + ")";
        if (!ReadThermometerList(in_, list)) {
            if (!in_.ok()) return cutShort("inside the geothermometers");
            return "a geothermometer holds a constant that is not finite";
        }
        return {};
    }

    std::string readGroups(std::vector<SymbolGroup>& groups) {
        const int upper = in_.Integer();
        if (!in_.ok()) return cutShort("before its symbol groups");
        if (upper < 0 || upper > MaxSymbolGroupUpper)
            return "it gives " + number(upper) + " as its last symbol group (0 to " + number(MaxSymbolGroupUpper) + ")";
        // Asked before the resize, so that a short file with a large count costs no memory. An
        // upper of 50 needs the bytes of 51 records.
        if (in_.remaining() < static_cast<std::size_t>(upper + 1) * StoredSymbolGroup::RecordSize)
            return cutShort("inside the symbol groups");
        groups.resize(static_cast<std::size_t>(upper) + 1);
        for (SymbolGroup& group : groups) {
            StoredSymbolGroup stored;
            Read(in_, stored);
            group = RestoreSymbolGroup(stored);
        }
        return {};
    }

    std::string readPairs(SettingsFileContents& out, int& skipped) {
        const int count = in_.Integer();
        if (!in_.ok()) return cutShort("before its list of records");
        if (count < 0) return "it gives " + number(count) + " records";
        if (in_.remaining() < static_cast<std::size_t>(count) * PairSize) return cutShort("inside its list of records");
        // Group numbers are checked against the groups already read, so readGroups has to run
        // before this.
        const int upper = static_cast<int>(out.SymbolGroups.size()) - 1;
        for (int k = 0; k < count; ++k) {
            // Braces evaluate from left to right, so the record number is read first. Both numbers
            // are read even for a pair that is then skipped, which keeps the next pair in step.
            RecordGroup pair{in_.Integer(), in_.Integer()};
            // With 200 records and groups 0 to 50, the pair (201, 3) is skipped and counted, while
            // (7, 60) is kept as (7, 0).
            if (pair.Record < 1 || pair.Record > recordCount_) {
                ++skipped;
                continue;
            }
            if (pair.Group < 0 || pair.Group > upper) pair.Group = 0;
            out.Groups.push_back(pair);
        }
        return {};
    }

    static std::string cutShort(const std::string& where) { return "it ends " + where; }

    ByteReader in_;
    int recordCount_;
};

}  // namespace

// The result is 66 + 8 + 60 + 402 = 536 bytes, whatever the settings hold.
std::string EncodeNumberSections(const SettingsFileContents& c) {
    ByteWriter out(NumberSectionsSize);
    writeNumberSections(out, c);
    return out.take();
}

std::string EncodeSettingsFile(const SettingsFileContents& c) {
    ByteWriter out(NumberSectionsSize + diagram_default::Count * StoredGraphState::RecordSize + 4096);
    writeNumberSections(out, c);
    for (int index : diagram_default::FileOrder) Write(out, c.DiagramDefaults[static_cast<std::size_t>(index)]);
    WriteThermometerList(out, c.Thermometers);
    for (std::int16_t active : c.ActiveSwitches) out.Integer(active);

    // A file holds group 0 at least.
    const std::vector<SymbolGroup>& groups = c.SymbolGroups.empty() ? DefaultSymbolGroups() : c.SymbolGroups;
    const std::size_t stored = std::min<std::size_t>(groups.size(), MaxSymbolGroupUpper + 1);
    // The file gives the number of the last group, not how many there are: 51 groups are announced
    // as 50.
    out.Integer(static_cast<std::int16_t>(stored - 1));
    for (std::size_t g = 0; g < stored; ++g) Write(out, StoreSymbolGroup(groups[g]));

    // The count must fit an Integer. One that wrapped to a negative number would make the decoder
    // refuse the whole file.
    const std::size_t pairs = std::min<std::size_t>(c.Groups.size(), MaxInteger);
    out.Integer(static_cast<std::int16_t>(pairs));
    for (std::size_t k = 0; k < pairs; ++k) {
        out.Integer(c.Groups[k].Record);
        out.Integer(c.Groups[k].Group);
    }
    out.Raw(SettingsEndWord);
    return out.take();
}

SettingsFileReading DecodeSettingsFile(std::string_view bytes, int recordCount) {
    return Decoder(bytes, recordCount).Run();
}

}  // namespace tembrel

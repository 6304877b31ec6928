#include "DxfSections.h"

#include <memory>

#include "DxfEntityReaders.h"
#include "DxfNumbers.h"

namespace kestrin {
namespace {

void SkipSection(DxfConversion& c) {
    while (!c.eof() && c.ReadToken() != Keyword::EndSec) {
    }
}

// Group 10 sets x, group 20 sets y and ends the point; everything else is passed over line by
// line (group 30 and what follows belong to the header loop).
void ReadExtentPoint(DxfConversion& c, HeaderExtent& extent) {
    while (!c.eof()) {
        const Keyword code = c.ReadToken();
        if (code == Keyword::Code10) {
            extent.x = ParseReal(c.ReadValue());
            extent.xGiven = true;
        } else if (code == Keyword::Code20) {
            extent.y = ParseReal(c.ReadValue());
            extent.yGiven = true;
            return;
        }
    }
}

void ReadHeaderSection(DxfConversion& c) {
    while (!c.eof()) {
        switch (c.ReadToken()) {
        case Keyword::EndSec: return;
        case Keyword::Code0: break;
        case Keyword::Code9:
            switch (c.ReadToken()) {
            case Keyword::ExtMin: ReadExtentPoint(c, c.extMin); break;
            case Keyword::ExtMax: ReadExtentPoint(c, c.extMax); break;
            default:  // another variable: its first group code and value
                c.ReadValue();
                c.ReadValue();
                break;
            }
            break;
        default: c.ReadValue(); break;  // the value of that group
        }
    }
}

// One entry of the LAYER table, appended when the "0" that ends it is read; an entry cut off by
// the end of the file is dropped.
void ReadLayerEntry(DxfConversion& c) {
    auto layer = std::make_unique<DxfLayer>();
    while (!c.eof()) {
        switch (c.ReadToken()) {
        case Keyword::Code2: layer->layer = c.ReadValue(); break;
        case Keyword::Code62: layer->colour = ParseInteger(c.ReadValue()); break;  // negative: layer off
        case Keyword::Code70: layer->flags = ParseInteger(c.ReadValue()); break;
        case Keyword::Code6: layer->linetype = c.ReadValue(); break;
        case Keyword::Code0: c.layers.Add(std::move(layer)); return;
        default: break;
        }
    }
}

void ReadLayerTable(DxfConversion& c) {
    while (!c.eof()) {
        switch (c.ReadToken()) {
        case Keyword::EndTab: return;
        case Keyword::Layer: ReadLayerEntry(c); break;
        case Keyword::Code70: c.ReadValue(); break;  // the entry count, not trusted
        default: break;
        }
    }
}

void ReadTablesSection(DxfConversion& c) {
    while (!c.eof()) {
        const Keyword code = c.ReadToken();
        if (code == Keyword::EndSec) return;
        if (code == Keyword::Code2 && c.ReadToken() == Keyword::Layer) ReadLayerTable(c);
    }
}

}  // namespace

void ReadSection(DxfConversion& c) {
    while (!c.eof()) {
        if (c.ReadToken() != Keyword::Code2) {
            SkipSection(c);
            return;
        }
        switch (c.ReadToken()) {
        case Keyword::Header: ReadHeaderSection(c); return;
        case Keyword::Tables: ReadTablesSection(c); return;
        case Keyword::Blocks: SkipSection(c); return;
        case Keyword::Entities: ReadEntitiesSection(c); return;
        default: break;  // an unknown name: the next line decides again
        }
    }
}

void LayerTable::LowerCase(std::string_view name, std::string& out) {
    out.assign(name);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
}

void LayerTable::Add(std::unique_ptr<DxfLayer> layer) {
    LowerCase(layer->layer, key_);
    colourByName_.try_emplace(key_, layer->colour);  // a later layer of the same name is not found
    layers_.Append(std::move(layer));
}

std::int32_t LayerTable::ColourOf(std::string_view name) {
    LowerCase(name, key_);
    const auto found = colourByName_.find(key_);
    return found == colourByName_.end() ? 0 : found->second;
}

void ResolveLayerColor(DxfConversion& c, DxfEntity& entity) { entity.colour = c.layers.ColourOf(entity.layer); }

}  // namespace kestrin

// The parts of the library the conversion does not show through its files: the DXF text the
// entity classes write and the owning list that holds the layers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DxfEntities.h"
#include "DxfGroupWriter.h"
#include "ObjList.h"

namespace kestrin {
namespace {

TEST(DxfGroupWriter, CodeInThreeColumnsThenTheValueByItsRange) {
    std::string out;
    WriteDxfGroup(out, 8, "WALLS");
    WriteDxfGroup(out, 10, 2.5);
    WriteDxfGroup(out, 62, 3);
    WriteDxfGroup(out, 1000, 7);
    WriteDxfGroup(out, 20, -1e-7);
    EXPECT_EQ(out, "  8\nWALLS\n 10\n2.500000\n 62\n3\n1000\n7\n 20\n-0.000000\n");
}

TEST(DxfGroupWriter, EntitiesAndFramesWriteTheirGroups) {
    std::string out;
    WriteSectionStart(out, "TABLES");
    WriteLayerTableStart(out, 1);
    DxfLayer layer;
    layer.layer = DxfSafeName("Wells 2/b");
    layer.colour = -3;
    layer.writeDxf(out);
    WriteTableEnd(out);
    WriteSectionEnd(out);
    WriteSectionStart(out, "ENTITIES");
    DxfLine line;
    line.layer = layer.layer;
    line.x1 = 1;
    line.writeDxf(out);
    Dxf3DFace face;
    face.writeDxf(out);
    DxfText text;  // writes only the base groups
    text.colour = 4;
    text.writeDxf(out);
    WriteSectionEnd(out);
    WriteFileEnd(out);
    const std::string zero = "0.000000\n";
    EXPECT_EQ(out,
              "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n1\n"
              "  0\nLAYER\n  2\nWells_2_b\n 70\n1\n 62\n-3\n  6\nCONTINUOUS\n  0\nENDTAB\n  0\nENDSEC\n"
              "  0\nSECTION\n  2\nENTITIES\n"
              "  0\nLINE\n  8\nWells_2_b\n 62\n0\n 10\n1.000000\n 20\n-1.000000\n 30\n-1.000000\n"
              " 11\n-1.000000\n 21\n-1.000000\n 31\n-1.000000\n"
              "  0\n3DFACE\n  8\n0\n 62\n0\n 10\n" +
                  zero + " 20\n" + zero + " 30\n" + zero + " 11\n" + zero + " 21\n" + zero + " 31\n" + zero + " 12\n" +
                  zero + " 22\n" + zero + " 32\n" + zero + " 13\n" + zero + " 23\n" + zero + " 33\n" + zero +
                  " 70\n0\n"
                  "  8\n0\n 62\n4\n  0\nENDSEC\n  0\nEOF\n");
}

TEST(DxfGroupWriter, HeaderExtentIsTheVariableAndItsPoint) {
    std::string out;
    WriteHeaderExtent(out, "$EXTMIN", 1.5, -2);
    EXPECT_EQ(out, "  9\n$EXTMIN\n 10\n1.500000\n 20\n-2.000000\n");
}

TEST(DxfText, SettingTheTextTwiceKeepsTheSecondWithItsLength) {
    DxfText text;
    EXPECT_EQ(text.textLength(), 0);
    text.setText("Well 12");
    text.setText("W3");
    EXPECT_EQ(text.text(), std::optional<std::string>("W3"));
    EXPECT_EQ(text.textLength(), 3);
}

struct Counted {
    explicit Counted(int v, int& alive) : value(v), alive_(alive) { ++alive_; }
    ~Counted() { --alive_; }
    int value;
    int& alive_;
};

// The conversion appends the layers and walks them from the first; the list owns them.
TEST(ObjList, WalksItsObjectsInOrderAndDestroysThemWithIt) {
    int alive = 0;
    {
        ObjList<Counted> list;
        EXPECT_EQ(list.Rewind(), nullptr);
        for (int v = 1; v <= 3; ++v) list.Append(std::make_unique<Counted>(v, alive));
        EXPECT_EQ(alive, 3);
        EXPECT_EQ(list.Rewind()->value, 1);
        EXPECT_EQ(list.Advance()->value, 2);
        EXPECT_EQ(list.Advance()->value, 3);
        EXPECT_EQ(list.Advance(), nullptr);
        EXPECT_EQ(list.Advance(), nullptr);  // past the end it stays there
        EXPECT_EQ(list.Rewind()->value, 1);
    }
    EXPECT_EQ(alive, 0);  // destroying the list destroyed its objects
}

}  // namespace
}  // namespace kestrin

#include "graph/FillStylePicker.h"

namespace tembrel {
namespace {

constexpr float BoxWidth = 900, BoxHeight = 600, Gap = 150, MarkOffset = 10;

struct Box {
    float left, top, right, bottom;
};

Box boxOf(int i) {
    const float left = Gap + static_cast<float>(i % 4) * (BoxWidth + Gap);
    const float top = Gap + static_cast<float>(i / 4) * (BoxHeight + Gap);
    return {left, top, left + BoxWidth, top + BoxHeight};
}

}  // namespace

FillStyleChoice& FillStylePicker() {
    static FillStyleChoice choice;
    return choice;
}

int FillBoxAt(float x, float y) {
    for (int i = 0; i < 8; ++i) {
        const Box b = boxOf(i);
        if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) return i;
    }
    return -1;
}

DisplayList FillStyleSheet(int marked) {
    DisplayList list;
    for (int i = 0; i < 8; ++i) {
        DrawState state;
        state.fill = static_cast<FillPattern>(i);
        state.fillColor = i == 0 ? kWhite : kBlack;
        list.SetState(state);
        const Box b = boxOf(i);
        list.AddBox(b.left, b.top, b.right, b.bottom);
    }
    if (marked >= 0 && marked < 8) {
        DrawState dotted;
        dotted.lineStyle = 2;
        list.SetState(dotted);
        const Box b = boxOf(marked);
        list.AddBox(b.left - MarkOffset, b.top - MarkOffset, b.right + MarkOffset, b.bottom + MarkOffset,
                    kOutline);
    }
    return list;
}

bool ClickFillBox(float x, float y) {
    const int box = FillBoxAt(x, y);
    if (box < 0) return false;
    FillStylePicker().SelStyle = box;
    return true;
}

}  // namespace tembrel

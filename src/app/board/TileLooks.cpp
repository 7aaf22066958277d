#include "board/TileLooks.h"

namespace sortwhirl {

namespace {

// The fixed look of each item.
Look ItemLook(int n) {
    Look l;
    switch (n) {
    case item::Open: l.border = true; break;
    case item::Wall:
        l.fore = {0, 0, 0};
        l.back = {0, 0, 0};
        l.border = true;
        break;
    case item::FalseFloor:
        l.back = {128, 128, 128};
        l.border = true;
        break;
    case item::Box:
        l.back = {192, 64, 0};
        l.bump = true;
        break;
    case item::FragileBox:
        l.glyph = glyph::FilledSquare;
        l.fore = {255, 255, 255};
        l.back = {192, 64, 0};
        l.bump = true;
        break;
    case item::EmptyBox:
        l.fore = {255, 128, 0};
        l.back = {192, 64, 0};
        l.opaque = false;
        l.bump = true;
        break;
    case item::Reel:
        l.glyph = glyph::Reel;
        l.fore = {192, 64, 0};
        l.back = {192, 64, 0};
        l.opaque = false;
        l.border = true;
        l.bold = true;
        break;
    case item::UpElevator:
        l.glyph = glyph::UpArrow;
        l.fore = {255, 255, 0};
        l.back = {64, 0, 0};
        l.bump = true;
        l.bold = true;
        break;
    case item::DownElevator:
        l.glyph = glyph::DownArrow;
        l.fore = {255, 255, 0};
        l.back = {64, 0, 0};
        l.bump = true;
        l.bold = true;
        break;
    case item::Bomb:
        l.glyph = glyph::Bomb;
        l.fore = {192, 0, 0};
        l.back = {192, 64, 0};
        l.opaque = false;
        l.border = true;
        l.bold = true;
        break;
    case item::Carl:
        l.glyph = glyph::Smiley;
        l.fore = {192, 0, 192};
        l.back = kBackground;
        l.opaque = false;
        l.border = true;
        l.bold = true;
        break;
    case item::Letter:
        l.glyph = glyph::Envelope;
        l.fore = {255, 0, 0};
        l.back = kBackground;
        l.opaque = false;
        l.border = true;
        l.bold = true;
        break;
    default: break;
    }
    return l;
}

}  // namespace

Look LookOf(char code, char under, LookPlace place, Rgb background) {
    const int n = IsTileCode(code) ? ItemFromCode(code) : item::Open;
    Look l = ItemLook(n);
    if (n == item::Open) {
        l.back = background;
        return l;
    }
    if (under != 0) {
        l.bump = true;
        if (under != code::EmptyBox) {
            const Look lift = ItemLook(item::UpElevator);
            l.back = lift.back;
            l.fore = lift.fore;
            l.opaque = lift.opaque;
        }
    }
    if (place == LookPlace::Game && n == item::Carl) l.fore = l.back;
    return l;
}

}  // namespace sortwhirl

#pragma once

// Points, sizes and rectangles in integer device pixels: x to the right, y downward, (0, 0) the top-left
// pixel. Shared by the canvas and the computational cores, so it includes nothing but the language.

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// From corner to corner: the left and top edges inside, the right and bottom edges outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool operator==(const Rect&) const = default;
};

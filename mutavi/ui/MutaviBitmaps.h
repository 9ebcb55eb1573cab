#pragma once

#include <QIcon>
#include <QImage>

// The program's bitmaps and icons by resource number, compiled in from mutavi/res.
class MutaviBitmaps {
public:
    // Bench pieces 131 to 134, scheme 137, lamps 139 to 144, Earth 146, formulas 149, bench picture 152.
    static QImage Load(int id);
    // Icons 128 (program) and 129 (document type), 32 × 32 and 16 × 16.
    static QIcon Icon(int id);
    // Resource path of an icon's 32 × 32 image, for dialog templates.
    static QString IconPath(int id);
};
